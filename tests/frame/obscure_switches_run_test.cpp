#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

// The "_Y" switches as a user meets them on the command line: each takes
// exactly its own arguments (a following bad switch is reported by its own
// word), and a refused one ends the run with status 1 and nothing on
// standard output.
TEST(ObscureSwitchRun, RefusedSwitchesAndWhatTheyConsume) {
  struct Case {
    std::vector<std::string> words;
    const char* err;
  };
  const std::vector<std::string> elements = {"-YE", "Moon", "1", "0", "0", "0", "0", "0", "0",
                                             "0",   "0",    "0", "0", "0", "0", "0", "0", "0"};
  const Case cases[] = {
      {{"-YQ", "-1"}, "Zodivane: Value -1 passed to switch -YQ out of range.\n\n"},
      {{"-Yl", "37"}, "Zodivane: Value 37 passed to switch -Yl out of range.\n\n"},
      {{"-YR", "3", "1"}, "Zodivane: Value 1 passed to switch -YR out of range.\n\n"},
      {{"-YR", "1", "3", "1", "0"}, "Zodivane: Too few options to switch -YR\n"},
      {{"-YXG", "2224"}, "Zodivane: Value 2224 passed to switch -YXG out of range.\n\n"},
      {{"-YXq"}, "Zodivane: Unknown switch '-YXq'\n"},
      {{"=Yw"}, "Zodivane: Unknown switch '=Yw'\n"},
      {elements, "Zodivane: Value 2 passed to switch -YE out of range.\n\n"},
      // Consumption: the word after the arguments is read as a switch.
      {{"-YQ", "5", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-YR", "1", "2", "0", "0", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-YAo", "Con", "Opp", "8", "8", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-YkC", "Red", "Orange", "Yellow", "Blue", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-YI", "Sun", "-Yw", "-Yw2"}, "Zodivane: Unknown switch '-Yw2'\n"},
      {{"-YX", "a", "b", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-Yn", "-Yd", "-Yt", "-YC", "-Y8", "-Yo", "-Yc", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
      {{"-YF", "Sun", "5", "Leo", "0", "0", "0", "1", "1", "-Yw"}, "Zodivane: Unknown switch '-Yw'\n"},
  };
  for (const Case& c : cases) {
    const testsupport::RunResult result = testsupport::run_zodivane(c.words);
    EXPECT_EQ(result.err, c.err) << c.words[0];
    EXPECT_EQ(result.out, "") << c.words[0];
    EXPECT_EQ(result.status, 1) << c.words[0];
  }
}

// Table edits and flags on an accepted line end the run normally; a position
// given directly makes a chart without time and space that the listing shows.
TEST(ObscureSwitchRun, AcceptedLineWithPositionsGivenDirectly) {
  const testsupport::RunResult result =
      testsupport::run_zodivane(testsupport::with_sample_chart({"-YQ",    "0",
                                                                "-YR",    "11",
                                                                "13",     "1",
                                                                "0",      "1",
                                                                "-YAo",   "Con",
                                                                "Opp",    "8",
                                                                "8",      "-Yj0",
                                                                "25",     "12",
                                                                "18",     "6",
                                                                "-YJ",    "Mars",
                                                                "Tau",    "0",
                                                                "-YkC",   "Red",
                                                                "Orange", "Yellow",
                                                                "Blue",   "-YI",
                                                                "Sun",    "the heart",
                                                                "-YXg",   "12",
                                                                "=Yn",    "_Yd",
                                                                "-YRZ",   "1",
                                                                "0",      "0",
                                                                "1",      "-YF",
                                                                "Sun:",   "5",
                                                                "Leo",    "30.000000000,",
                                                                "0",      "0.000000000,",
                                                                "1.0",    "1.0",
                                                                "-v"}));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("Zodivane 5.40 chart (No time or space)\n", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("\nSun :  5Leo30 "), std::string::npos) << result.out;
  // Chiron and Pallas are restricted, Ceres is not.
  EXPECT_EQ(result.out.find("\nChir:"), std::string::npos);
  EXPECT_NE(result.out.find("\nCere:"), std::string::npos);
  EXPECT_EQ(result.out.find("\nPall:"), std::string::npos);
}

// At the prompt a refused switch ends only its line: the next line is read,
// and the words after the refused switch are not looked at.
TEST(ObscureSwitchRun, RefusedAtThePromptAsksAgain) {
  testsupport::RunOptions options;
  options.input = "-YQ -1\n-Yl 37 -Yw\n";
  const testsupport::RunResult result = testsupport::run_zodivane({"-Q0"}, options);
  EXPECT_EQ(result.err,
            "Zodivane: Value -1 passed to switch -YQ out of range.\n\n"
            "Zodivane: Value 37 passed to switch -Yl out of range.\n\n");
  EXPECT_EQ(result.status, 2);
}

}  // namespace
