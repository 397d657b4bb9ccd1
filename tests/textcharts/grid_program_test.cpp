// The grid display and configurations as users meet them: a chart read from
// a position file, the display switches, and the output of the program.
#include <string>
#include <vector>

#include "support/sample_chart.h"
#include "textcharts/aspect_lists_fixture.h"

namespace {

using testsupport::run_zodivane;

const std::initializer_list<GivenPosition> T_SQUARE = {
    {"Sun", 10, "Ari", 30.0}, {"Moo", 10, "Lib", 0.0}, {"Mar", 10, "Can", 15.0}};

TEST(GridProgram, GridAndTSquare) {
  auto result = run_chart(T_SQUARE, {"-R0", "Sun", "Moon", "Mars", "-g0"});
  EXPECT_EQ(result.out, T_SQUARE_GRID +
                            "\n"
                            "T-Square    from Mar: 10Can15 to  Sun: 10Ari30 and Moo: 10Lib00\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(GridProgram, SquaresSwitchedOffLeaveTheOpposition) {
  auto result = run_chart(T_SQUARE, {"-R0", "Sun", "Moon", "Mars", "-RA", "Squ", "-g0"});
  EXPECT_EQ(result.out,
            "Sun|Can|Tau\n"
            "10 |10 |25 \n"
            "Ari|15'|22'\n"
            "---|---|---\n"
            "Opp|Moo|Leo\n"
            "- 0|10 |25 \n"
            "30'|Lib|07'\n"
            "---|---|---\n"
            "   |   |Mar\n"
            "   |   |10 \n"
            "   |   |Can\n"
            "\n"
            "No major configurations in aspect grid.\n");
  EXPECT_EQ(result.status, 0);
}

TEST(GridProgram, MinorCuspAspectsShowInTheGridButNotInTheList) {
  // The 2nd house cusp squares the Sun: with "-YC" the grid still shows it,
  // while the aspect list, from a grid computed again, does not.
  auto result = run_chart({{"Sun", 0, "Ari", 0.0}, {"2nd", 0, "Can", 0.0}},
                          {"-C", "-R0", "Sun", "2nd", "-YC", "-g", "-a0"});
  EXPECT_EQ(result.out,
            "Sun|Tau\n"
            " 0 |15 \n"
            "Ari|00'\n"
            "---|---\n"
            "Squ|2nd\n"
            "+ 0| 0 \n"
            "00'|Can\n"
            "\n\n"
            "No aspects in list.\n");
  EXPECT_EQ(result.status, 0);
  // Without "-YC" the list has it.
  result = run_chart({{"Sun", 0, "Ari", 0.0}, {"2nd", 0, "Can", 0.0}}, {"-C", "-R0", "Sun", "2nd", "-a"});
  EXPECT_EQ(result.out, "  1:     Sun (Ari) Squ (Can) 2nd Cusp   - orb: +0:00' - power: 16.00\n");
}

// The configurations that follow the grid of "-g0", after its blank line.
std::string configurations(const std::string& out) {
  size_t gap = out.find("\n\n");
  return gap == std::string::npos ? "(no blank line) " + out : out.substr(gap + 2);
}

struct PatternRun {
  const char* name;
  std::initializer_list<GivenPosition> positions;
  std::vector<std::string> switches;
  const char* expected;
};

TEST(GridProgram, EachConfigurationThroughTheProgram) {
  const PatternRun runs[] = {
      {"stellium",
       {{"Sun", 1, "Ari", 0.0}, {"Mer", 3, "Ari", 0.0}, {"Ven", 5, "Ari", 0.0}},
       {"-R0", "Sun", "Mercury", "Venus", "-g0"},
       "Stellium    with Sun:  1Ari00 and Mer:  3Ari00 and Ven:  5Ari00\n"},
      {"grand trine",
       {{"Moo", 10, "Ari", 0.0}, {"Mar", 10, "Leo", 0.0}, {"Jup", 12, "Sag", 0.0}},
       {"-R0", "Moon", "Mars", "Jupiter", "-g0"},
       "Grand Trine with Moo: 10Ari00 and Mar: 10Leo00 and Jup: 12Sag00\n"},
      // The inconjunct is the sixth aspect: "-A 6" brings it in.
      {"yod",
       {{"Mer", 10, "Ari", 0.0}, {"Ven", 10, "Gem", 0.0}, {"Sat", 10, "Sco", 0.0}},
       {"-R0", "Mercury", "Venus", "Saturn", "-A", "6", "-g0"},
       "Yod         from Sat: 10Sco00 to  Mer: 10Ari00 and Ven: 10Gem00\n"},
      {"yod without the inconjunct",
       {{"Mer", 10, "Ari", 0.0}, {"Ven", 10, "Gem", 0.0}, {"Sat", 10, "Sco", 0.0}},
       {"-R0", "Mercury", "Venus", "Saturn", "-g0"},
       "No major configurations in aspect grid.\n"},
      // A grand cross holds four T-squares too, each with its own apex.
      {"grand cross",
       {{"Sun", 10, "Ari", 0.0}, {"Moo", 10, "Can", 0.0}, {"Mar", 10, "Lib", 0.0}, {"Jup", 10, "Cap", 0.0}},
       {"-R0", "Sun", "Moon", "Mars", "Jupiter", "-g0"},
       "Grand Cross with Sun: 10Ari00 to  Moo: 10Can00 to  Mar: 10Lib00 to Jup: 10Cap00\n"
       "T-Square    from Sun: 10Ari00 to  Moo: 10Can00 and Jup: 10Cap00\n"
       "T-Square    from Moo: 10Can00 to  Sun: 10Ari00 and Mar: 10Lib00\n"
       "T-Square    from Mar: 10Lib00 to  Moo: 10Can00 and Jup: 10Cap00\n"
       "T-Square    from Jup: 10Cap00 to  Sun: 10Ari00 and Mar: 10Lib00\n"},
      {"cradle",
       {{"Mer", 10, "Ari", 0.0}, {"Ven", 10, "Gem", 0.0}, {"Mar", 10, "Leo", 0.0}, {"Jup", 10, "Lib", 0.0}},
       {"-R0", "Mercury", "Venus", "Mars", "Jupiter", "-g0"},
       "Cradle      from Mer: 10Ari00 to  Ven: 10Gem00 to  Mar: 10Leo00 to Jup: 10Lib00\n"},
      // The 2nd house cusp as the apex of a T-square: the grid shows its
      // squares, but with "-YC" the configurations come from a grid computed
      // again without them.
      {"minor cusp apex",
       {{"Sun", 10, "Ari", 0.0}, {"Moo", 10, "Lib", 0.0}, {"2nd", 10, "Can", 0.0}},
       {"-C", "-R0", "Sun", "Moon", "2nd", "-g0"},
       "T-Square    from 2nd: 10Can00 to  Sun: 10Ari00 and Moo: 10Lib00\n"},
      {"minor cusp apex ignored",
       {{"Sun", 10, "Ari", 0.0}, {"Moo", 10, "Lib", 0.0}, {"2nd", 10, "Can", 0.0}},
       {"-C", "-R0", "Sun", "Moon", "2nd", "-YC", "-g0"},
       "No major configurations in aspect grid.\n"},
  };
  for (const PatternRun& run : runs) {
    auto result = run_chart(run.positions, run.switches);
    EXPECT_EQ(configurations(result.out), run.expected) << run.name;
    EXPECT_EQ(result.err, "") << run.name;
    EXPECT_EQ(result.status, 0) << run.name;
  }
  // The grid of the last run still shows the cusp's squares.
  auto result = run_chart(runs[7].positions, runs[7].switches);
  EXPECT_NE(result.out.find("Squ|Squ|2nd\n"), std::string::npos) << result.out;
}

TEST(GridProgram, TheKAnswerSwitchesToLineCharactersAtOnce) {
  // Three lines to a page: the "k" answer at the first pause turns on the
  // console character set for the rest of the grid, rule line and all.
  auto result = run_chart(T_SQUARE, {"-R0", "Sun", "Moon", "-g", "-YQ", "3"}, "k\n\n\n");
  EXPECT_EQ(result.out.substr(0, 24), "Sun|Can\n10 |10 \nAri|15'\n");
  std::string rest = after_first_pause(result.out);
  EXPECT_EQ(rest.substr(0, 8), "\xC4\xC4\xC4\xC5\xC4\xC4\xC4\n");
  EXPECT_EQ(rest.find('|'), std::string::npos) << rest;
  EXPECT_NE(rest.find("\xB3"), std::string::npos) << rest;
}

TEST(GridProgram, EveryObjectShownStaysWithinItsLines) {
  auto result = run_zodivane(testsupport::with_sample_chart({"-R1", "-YQ", "0", "-g0", "=ga"}));
  ASSERT_EQ(result.status, 0) << result.err;
  size_t start = 0;
  int lines = 0;
  // 87 objects: 4 x 87 - 1 lines of 4 x 87 - 1 characters, then the patterns.
  for (; lines < 4 * 87 - 1; lines++) {
    size_t end = result.out.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    ASSERT_EQ(end - start, 4u * 87 - 1) << lines;
    start = end + 1;
  }
  EXPECT_EQ(result.out[start], '\n');
}

TEST(GridProgram, TheCentreOfAHeliocentricChartHasNoRow) {
  auto result = run_zodivane(testsupport::with_sample_chart({"-h", "-YQ", "0", "-g"}));
  ASSERT_EQ(result.status, 0) << result.err;
  // Object 0, the Earth, never has a row: the grid starts with the Moon.
  EXPECT_EQ(result.out.substr(0, 4), "Moo|");
  EXPECT_EQ(result.out.find("Sun"), std::string::npos);
}

}  // namespace
