// The Arabic parts: the fixture chart against the model of the table of
// parts in every order and form, and the rules that leave parts out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/sample_chart.h"
#include "textcharts/arabic_parts.h"
#include "textcharts/words_fixture.h"

namespace {

using testsupport::printed_text;
using testsupport::WordsChart;

TEST(ArabicParts, FixtureChartMatchesTheModel) {
  struct Case {
    int order;
    bool reversed;
    int night_mode;
    int restricted;  // an object to restrict, or 0
    const char* expected;
  };
  const Case cases[] = {
      {1, false, 0, 0, "parts"},
      // Sorted by position, name and formula; equal ones keep table order.
      {'z', false, 0, 0, "parts_z"},
      {'n', false, 0, 0, "parts_n"},
      {'f', false, 0, 0, "parts_f"},
      // "_P0": the terms written and compared as A + B - C.
      {'f', true, 0, 0, "parts_reversed"},
      // Night mode -1 turns every part marked "F", whatever the Sun's house.
      {1, false, -1, 0, "parts_night"},
      // The parts with Saturn in their formula are left out, and the
      // numbers close up.
      {1, false, 0, 7, "parts_saturn"},
  };
  for (const Case& c : cases) {
    WordsChart chart;
    settings.arabic_parts = c.order;
    settings.parts_reversed = c.reversed;
    settings.night_parts_mode = c.night_mode;
    if (c.restricted != 0) object_restricted[c.restricted] = true;
    EXPECT_EQ(printed_text(print_arabic_parts), WordsChart::expected(c.expected)) << c.expected;
  }
}

TEST(ArabicParts, FortuneAndTheRulesOfNight) {
  WordsChart chart;
  settings.arabic_parts = 1;
  settings.parts_count = 2;
  PositionSet& set = position_sets[SET_CURRENT];
  set.longitude[OBJECT_ASCENDANT] = 100.0;
  set.longitude[OBJECT_SUN] = 10.0;
  set.longitude[OBJECT_MOON] = 40.0;
  const auto fortune_and_spirit = [] {
    const std::string list = printed_text(print_arabic_parts);
    return list.substr(list.find('\n') + 1);
  };
  // By day Fortune is Ascendant + Moon - Sun, Spirit Ascendant + Sun - Moon.
  set.house[OBJECT_SUN] = 10;
  const std::string day = fortune_and_spirit();
  EXPECT_EQ(day.substr(0, 33), "  1:                 Fortune 10Le");
  EXPECT_NE(day.find("(Asc   - Sun   + Moo   Y) \n  2:                  Spirit 10Gem"), std::string::npos)
      << day;
  // By night (the Sun below the horizon) the two change places; mode 1
  // never turns them, mode -1 always.
  set.house[OBJECT_SUN] = 3;
  const std::string night = fortune_and_spirit();
  EXPECT_EQ(night.substr(0, 33), "  1:                 Fortune 10Ge");
  settings.night_parts_mode = 1;
  EXPECT_EQ(fortune_and_spirit(), day);
  settings.night_parts_mode = -1;
  set.house[OBJECT_SUN] = 10;
  EXPECT_EQ(fortune_and_spirit(), night);
  // Only rows below the count are computed.
  EXPECT_EQ(std::count(night.begin(), night.end(), '\n'), 2);
}

TEST(ArabicParts, PartsBuiltOnAPartNotComputedAreLeftOut) {
  WordsChart chart;
  settings.arabic_parts = 1;
  // Fortune needs the Moon; Valor & Bravery (row 3) is built on Fortune.
  object_restricted[OBJECT_MOON] = true;
  const std::string list = printed_text(print_arabic_parts);
  EXPECT_EQ(list.find("Fortune"), std::string::npos);
  EXPECT_EQ(list.find("Valor & Bravery"), std::string::npos);
  // Victory is built on Spirit, which needs the Moon too.
  EXPECT_EQ(list.find("Victory"), std::string::npos);
  EXPECT_NE(list.find("\n  1:   Mind & Administrators"), std::string::npos) << list.substr(0, 300);
}

TEST(ArabicParts, FormulasCompareInTheirWrittenOrder) {
  testsupport::SavedChartState saved;
  // Fortune "    02 01F " and Spirit "    01 02F " differ first in term C as
  // written (A, C, B), in term B as stored.
  settings.parts_reversed = false;
  EXPECT_EQ(compare_formulas(0, 1), '1' - '2');
  EXPECT_EQ(compare_formulas(1, 0), '2' - '1');
  settings.parts_reversed = true;
  EXPECT_EQ(compare_formulas(0, 1), '2' - '1');
  EXPECT_EQ(compare_formulas(5, 5), 0);
}

}  // namespace

namespace {

std::string run(const std::vector<std::string>& extra) {
  testsupport::RunResult r = testsupport::run_zodivane(testsupport::with_unpaged_sample_chart(extra));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  return r.out;
}

TEST(ArabicParts, InfluencesAndPartsTakeTheirPlacesAmongTheDisplays) {
  const std::string aspects = run({"-a"});
  const std::string influences = run({"-j"});
  const std::string parts = run({"-P"});
  ASSERT_EQ(parts.rfind("Num.                    Name Position House Formula              Flip Type\n", 0),
            0u);
  EXPECT_EQ(run({"-P", "-j", "-a"}), aspects + "\n\n" + influences + "\n\n" + parts);
  // The influences come after the space display and before the angle lines.
  EXPECT_EQ(run({"-L", "-j", "-S"}), run({"-S"}) + "\n\n" + influences + "\n\n" + run({"-L"}));
  // "-P" with a count lists that many rows of the table, here Fortune and
  // Spirit; "-P" twice switches the list off again.
  const std::string two = run({"-P", "2"});
  EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 3);
  EXPECT_EQ(run({"-P", "-P"}), run({"-v"}));
  // The letter forms sort the list, "-P0" writes the terms the other way.
  EXPECT_NE(run({"-Pz"}), parts);
  EXPECT_NE(run({"-P0"}).find("(Asc   + Moo   - Sun   Y) "), std::string::npos);
}

}  // namespace

namespace {

TEST(ArabicParts, TermsAndKindsTakeTheirColours) {
  WordsChart chart;
  settings.arabic_parts = 1;
  settings.ansi_color = true;
  const std::string list = printed_text(print_arabic_parts);
  const std::string red = "\x1b[1;31m", gray = "\x1b[0;37m", blue = "\x1b[1;34m", white = "\x1b[1;37m",
                    plain = "\x1b[0m";
  // Each line from its formula to its end.
  const auto formula_of = [&](const char* name) {
    const std::size_t row = list.find(name);
    if (row == std::string::npos) return std::string("(none)");
    const std::size_t open = list.find('(', row);
    return list.substr(open, list.find('\n', open) + 1 - open);
  };
  // Objects in the colour of the element of the sign they rule (the Ascendant
  // Aries, the Sun Leo, the Moon Cancer), a blank mark after each.
  EXPECT_EQ(formula_of("Fortune"), "(" + red + "Asc" + plain + "   - " + red + "Sun" + plain + "   + " +
                                       blue + "Moo" + plain + "   Y) " + plain + "\n");
  // Houses in the colour of their element, with their marks; "N" in white.
  EXPECT_EQ(formula_of("Property & Goods"), "(" + red + "Asc" + plain + "   - " + gray + "  2" + plain +
                                                " R + " + gray + "  2" + plain + "   Y) " + plain + "\n");
  EXPECT_EQ(formula_of("Siblings"), "(" + red + "Asc" + plain + "   - " + gray + "Sat" + plain + "   + " +
                                        red + "Jup" + plain + "   " + white + "N" + plain + ") " + plain +
                                        "\n");
  // A constant in the colour of its sign's element, written in five.
  EXPECT_NE(formula_of("Travel by Water").find(" + " + blue + "15Can" + plain + " Y) "), std::string::npos);
  // The kinds of part in their colours.
  EXPECT_NE(formula_of("Wheat").find(") " + blue + "Comm." + plain + "\n"), std::string::npos);
  EXPECT_NE(formula_of("Earth").find(") " + red + "Event" + plain + "\n"), std::string::npos);
  EXPECT_NE(formula_of("Lawsuit").find(") " + gray + "Hora." + plain + "\n"), std::string::npos);
}

}  // namespace
