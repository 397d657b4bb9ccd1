// The reference tables as users meet them, byte for byte against the tables
// that reference_model.py builds from their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings.h"
#include "help/reference.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"

namespace {

using testsupport::read_file;
using testsupport::run_zodivane;

struct TableCase {
  std::vector<std::string> words;
  const char* expected;  // file in data/, made by reference_model.py
};

TEST(ReferenceTables, MatchTheModelOfTheirRows) {
  const std::vector<TableCase> cases = {
      {{"-HC"}, "signs.txt"},
      // Cusps and Uranians only when included; object 17 is the south node.
      {{"-HO"}, "objects.txt"},
      {{"-HO", "-C", "-u"}, "objects_all.txt"},
      // Every aspect whatever the count in use, orbs as now in force.
      {{"-HA", "-A", "3"}, "aspects.txt"},
      {{"-HA", "-Ao", "1", "2.5", "-RA", "Squ"}, "aspects_orb.txt"},
      {{"-HF"}, "constellations.txt"},
      {{"-HS"}, "planets.txt"},
  };
  for (const TableCase& c : cases) {
    std::vector<std::string> words = {"-YQ", "0"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    testsupport::RunResult r = run_zodivane(words);
    EXPECT_EQ(r.out, read_file(std::string(ZDVN_TEST_DATA) + "/help/data/" + c.expected)) << c.expected;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

// The star rows of the object table for the default chart of slot 0.
std::vector<std::string> star_rows(const std::vector<std::string>& extra) {
  std::vector<std::string> words = {"-YQ", "0", "-HO", "-U"};
  words.insert(words.end(), extra.begin(), extra.end());
  const std::string out = run_zodivane(words).out;
  std::vector<std::string> rows;
  for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string row = out.substr(at, end - at);
    if (row.find("Star #") != std::string::npos) rows.push_back(row);
  }
  return rows;
}

TEST(ReferenceTables, StarRowsFollowTheStarOrderAndLeaveOutRestrictedStars) {
  const std::vector<std::string> all = star_rows({});
  ASSERT_EQ(all.size(), 47u);
  // In catalogue order the number column is the star's object number.
  EXPECT_EQ(all[15].substr(0, 26), "56 Sirius      Star #16   ");
  EXPECT_EQ(all[0].substr(0, 16), "41 Achernar    S");

  const std::vector<std::string> without = star_rows({"-R", "Sirius"});
  ASSERT_EQ(without.size(), 46u);
  for (const std::string& row : without) EXPECT_EQ(row.find("Sirius"), std::string::npos);

  // Sorted by name the rows are counted; Achernar is still first, Acrux
  // (object 68) second.
  const std::vector<std::string> by_name = star_rows({"-Un"});
  ASSERT_EQ(by_name.size(), 47u);
  EXPECT_EQ(by_name[1].substr(0, 24), "42 Acrux       Star # 2 ");
}

// The lines of a coloured text without their escapes, each with the colour
// in force where its visible text begins.
struct ColouredLine {
  std::string colour, text;
};
std::vector<ColouredLine> coloured_lines(const std::string& printed) {
  std::vector<ColouredLine> lines(1);
  std::string colour;
  bool started = false;
  for (std::size_t at = 0; at < printed.size(); ++at) {
    if (printed[at] == '\x1b') {
      const std::size_t end = printed.find('m', at);
      colour = printed.substr(at + 2, end - at - 2);
      at = end;
    } else if (printed[at] == '\n') {
      lines.push_back({});
      started = false;
    } else {
      if (!started) lines.back().colour = colour;
      started = true;
      lines.back().text += printed[at];
    }
  }
  return lines;
}

TEST(ReferenceTables, RowsTakeTheColoursOfTheirElements) {
  testsupport::SavedChartState saved;
  settings.ansi_color = true;
  const std::vector<std::string> element = {"1;31", "0;37", "1;36", "1;34"};  // fire, earth, air, water
  // The signs go round the four elements.
  std::vector<std::string> signs;
  for (const ColouredLine& line : coloured_lines(testsupport::printed_text(show_sign_table))) {
    if (line.text.find("the ") == 12) signs.push_back(line.colour);
  }
  ASSERT_EQ(signs.size(), 12u);
  for (std::size_t i = 0; i < signs.size(); ++i) EXPECT_EQ(signs[i], element[i % 4]) << i + 1;
  // Constellations share a colour per initial letter, the letters taking
  // the elements in turn from fire.
  const std::string initials = "ABCDEFGHILMNOPRSTUV";
  int rows = 0;
  for (const ColouredLine& line : coloured_lines(testsupport::printed_text(show_constellation_table))) {
    if (line.text.size() < 5 || line.text[2] != ':') continue;
    ++rows;
    EXPECT_EQ(line.colour, element[initials.find(line.text[4]) % 4]) << line.text;
  }
  EXPECT_EQ(rows, 88);
}

TEST(ReferenceTables, LatinGenitives) {
  const std::vector<std::pair<int, const char*>> cases = {
      {7, "Arietis"},          {12, "Cancri"},
      {66, "Piscium"},         {34, "Draconis"},
      {38, "Geminorum"},       {67, "Piscis Austrini"},
      {84, "Ursae Minoris"},   {13, "Canum Venaticorum"},
      {47, "Leonis Minoris"},  {81, "Trianguli Australis"},
      {25, "Comae Berenices"}, {2, "Antliae"},
      {58, "Octantis"},        {76, "Serpentis"},
      {51, "Lyncis"},
  };
  for (const auto& [number, genitive] : cases) EXPECT_EQ(constellation_genitive(number), genitive) << number;
}

TEST(ReferenceTables, WordRulesHandOnTheRestOfTheRule) {
  std::string word = "Canes";
  EXPECT_STREQ(inflect_latin_word(word, "2um1orum"), "1orum");
  EXPECT_EQ(word, "Canum");
  word = "Canis";
  EXPECT_STREQ(inflect_latin_word(word, " is"), "is");
  EXPECT_EQ(word, "Canis");
  // A cut longer than the word leaves the appended letters alone.
  word = "Ab";
  inflect_latin_word(word, "5xy");
  EXPECT_EQ(word, "xy");
}

}  // namespace

namespace {

TEST(ReferenceTables, ShowTheValuesInForce) {
  const std::string signs = run_zodivane({"-YQ", "0", "-YJ", "Mars", "Tau", "0", "-HC", "-HO"}).out;
  EXPECT_NE(signs.find("\nTaurus      the Bull           2nd  House of Money                     Mars\n"),
            std::string::npos)
      << signs;
  EXPECT_NE(signs.find("\n 5 Mars        Tau          Sco          Cap   Can\n"), std::string::npos) << signs;
}

}  // namespace
