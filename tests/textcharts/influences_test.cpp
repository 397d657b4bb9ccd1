// The influence table: the fixture chart against the model of its rules,
// the standings, and the table of the program's sample chart.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/aspects.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/sample_chart.h"
#include "textcharts/influences.h"
#include "textcharts/words_fixture.h"

namespace {

using testsupport::printed_text;
using testsupport::WordsChart;

TEST(Influences, FixtureChartMatchesTheModel) {
  struct Case {
    bool signs, ephemeris;
    const char* expected;
  };
  for (const Case& c : {Case{false, false, "influences"}, Case{true, false, "influences_signs"},
                        Case{true, true, "influences_ephemeris"}}) {
    WordsChart chart;
    settings.influences_with_signs = c.signs;
    // With ephemeris files the node's opposite point adds to the signs.
    settings.use_ephemeris = c.ephemeris;
    EXPECT_EQ(printed_text(print_influences), WordsChart::expected(c.expected)) << c.expected;
    free_aspect_grid();
  }
}

TEST(Influences, SunInItsOwnSignInTheFirstHouse) {
  WordsChart chart;
  PositionSet& set = position_sets[SET_CURRENT];
  object_restricted.fill(true);
  object_restricted[OBJECT_SUN] = false;
  object_restricted[5] = false;       // Mars
  set.longitude[OBJECT_SUN] = 125.0;  // 5 Leo
  set.house[OBJECT_SUN] = 1;
  set.longitude[5] = 330.0;  // Pisces, in no aspect to the Sun
  set.house[5] = 9;
  // No cusp on a sign that Mars or the Sun rules.
  for (int h = 1; h <= SIGN_COUNT; ++h) set.cusp[h] = 90.0 + 1.0;
  const std::string table = printed_text(print_influences);
  // 30 own weight, 20 the first house, 20 its own sign, 5 the house numbered
  // like Aries, its exaltation.
  EXPECT_NE(table.find("     Sun:   75.0 ( 1) +   0.0 ( 1)"), std::string::npos) << table;
  // Mars: its weight 10, and half the Sun's weight for ruling sign 1.
  EXPECT_NE(table.find("    Mars:   25.0 ( 2)"), std::string::npos) << table;
  free_aspect_grid();
}

TEST(Influences, EqualValuesStandInIndexOrder) {
  testsupport::SavedChartState saved;
  std::array<double, 13> values = {0, 5, 7, 5, 7, 1, 1, 1, 1, 1, 1, 1, 9};
  std::array<int, 13> standings{};
  order_values(values.data(), standings.data(), 12);
  const std::array<int, 13> expected = {-1, 4, 2, 5, 3, 6, 7, 8, 9, 10, 11, 12, 1};
  EXPECT_EQ(standings, expected);

  // Among objects only those the table weighs take part: not the restricted
  // ones, the points and cusps, nor the centre of a heliocentric chart.
  object_restricted.fill(true);
  for (int o : {1, 2, 3, 20}) object_restricted[o] = false;
  settings.center_object = 1;
  std::array<double, 41> object_values{};
  object_values[1] = 50;
  object_values[2] = 10;
  object_values[3] = 10;
  object_values[20] = 99;
  std::array<int, 41> object_standings{};
  order_values(object_values.data(), object_standings.data(), 40);
  EXPECT_EQ(object_standings[2], 1);
  EXPECT_EQ(object_standings[3], 2);
  EXPECT_EQ(object_standings[1], -1);
  EXPECT_EQ(object_standings[20], -1);
}

// The percentage columns of the sign part of the sample chart's table.
std::vector<double> percentages(const std::string& table, std::size_t column) {
  std::vector<double> found;
  std::size_t at = table.find("       Sign:");
  for (std::size_t end; (end = table.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string row = table.substr(at, end - at);
    std::size_t slash = 0;
    for (std::size_t n = 0; n <= column; ++n) {
      slash = row.find('/', slash + 1);
      if (slash == std::string::npos) break;
    }
    if (slash != std::string::npos) found.push_back(std::stod(row.substr(slash + 1)));
  }
  return found;
}

TEST(Influences, SignsElementsAndModesShareTheWhole) {
  testsupport::RunResult r = testsupport::run_zodivane(testsupport::with_unpaged_sample_chart({"-j0"}));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(r.out.rfind("  Planet:    Position      Aspects    Total Rank  Percent\n", 0), 0u);
  const std::vector<double> signs = percentages(r.out, 0);
  ASSERT_EQ(signs.size(), 13u);  // and the total
  double sum = 0;
  for (std::size_t s = 0; s < 12; ++s) sum += signs[s];
  // Each printed percentage is rounded to a tenth.
  EXPECT_NEAR(sum, 100.0, 12 * 0.05);
  const std::vector<double> groups = percentages(r.out, 1);
  ASSERT_EQ(groups.size(), 7u);  // four elements, three modes
  EXPECT_NEAR(groups[0] + groups[1] + groups[2] + groups[3], 100.0, 4 * 0.05);
  EXPECT_NEAR(groups[4] + groups[5] + groups[6], 100.0, 3 * 0.05);
}

TEST(Influences, HeliocentricChartLeavesItsCentreOut) {
  const std::string table =
      testsupport::run_zodivane(testsupport::with_unpaged_sample_chart({"-j", "-h"})).out;
  EXPECT_EQ(table.find("     Sun:"), std::string::npos) << table;
  EXPECT_NE(table.find("    Moon:"), std::string::npos) << table;
}

}  // namespace

namespace {

TEST(Influences, ModesTakeTheColoursOfFireEarthAndWater) {
  WordsChart chart;
  settings.influences_with_signs = true;
  settings.ansi_color = true;
  const std::string table = printed_text(print_influences);
  free_aspect_grid();
  const std::string red = "\x1b[1;31m", gray = "\x1b[0;37m", blue = "\x1b[1;34m", plain = "\x1b[0m";
  EXPECT_NE(table.find("%" + plain + "  -      Mode  Power  Percent\n"), std::string::npos);
  EXPECT_NE(table.find("%" + red + "  - Cardinal:"), std::string::npos);
  EXPECT_NE(table.find("%" + gray + "  -    Fixed:"), std::string::npos);
  EXPECT_NE(table.find("%" + blue + "  - Mutuable:"), std::string::npos);
  // Elements keep the colour of their sign's row.
  EXPECT_NE(table.find(blue + "     Cancer: "), std::string::npos);
  const std::size_t cancer = table.find("     Cancer: ");
  EXPECT_EQ(table.find("%  -    Water:", cancer), table.find('%', cancer));
  EXPECT_NE(table.find(plain + "      Total:"), std::string::npos);
}

}  // namespace
