// The switches as a user meets them: the built program with words and
// typed lines, comparing standard output, standard error and the status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using Words = std::vector<std::string>;

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct ErrorLine {
  Words words;
  const char* err;
};

// A rejected switch on the command line: its message on standard error,
// nothing on standard output, status 1, and no action.
TEST(SwitchErrorsEndToEnd, MessageAndStatusOne) {
  const ErrorLine cases[] = {
      {{"-v", "-n"}, "Zodivane: Unknown switch '-n'\n"},
      {{"-zl", "122W20"}, "Zodivane: Too few options to switch -zl\n"},
      {{"-qa", "8", "1", "1995", "18:30", "30", "122W20", "47N36"},
       "Zodivane: Value 30 passed to switch -a out of range.\n\n"},
      {{"-v", "-zt", "6.60"}, "Zodivane: Value 6 passed to switch -zt out of range.\n\n"},
      {{"-0o", "-os", "out.txt"}, "Zodivane: The switch -o is not allowed now.\n\n"},
      {{"-0X", "-XW"}, "Zodivane: The switch -X is not allowed now.\n\n"},
      {{"-Xs", "250"}, "Zodivane: Value 250 passed to switch -Xs out of range.\n\n"},
      {{"-YQ", "-1"}, "Zodivane: Value -1 passed to switch -YQ out of range.\n\n"},
      {{"-i"}, "Zodivane: Too few options to switch -i\n"},
  };
  for (const ErrorLine& c : cases) {
    auto result = run_zodivane(testsupport::with_unpaged_sample_chart(c.words));
    EXPECT_EQ(result.err, c.err) << c.words[0];
    EXPECT_EQ(result.out, "") << c.words[0];
    EXPECT_EQ(result.status, 1) << c.words[0];
  }
}

// Inside the prompt loop an error ends the cycle only: the prompt comes
// again after each rejected line, and "." leaves with status 2.
TEST(SwitchErrorsEndToEnd, PromptAgainInsideTheLoop) {
  testsupport::RunOptions options;
  options.input = "-n\n-zt 24\n-M0 3\n.\n";
  auto result = run_zodivane({"-Q0"}, options);
  EXPECT_EQ(result.err,
            "Zodivane: Unknown switch '-n'\n"
            "Zodivane: Value 24 passed to switch -zt out of range.\n\n"
            "Zodivane: Too few options to switch -M\n");
  EXPECT_EQ(count_of(result.out, "Input command line > "), 4);
  EXPECT_EQ(result.status, 2);
}

struct PromptCase {
  Words words;
  bool prompts;  // the prompt loop is on after the words
};

// The flag rule seen from outside: the prompt switch decides whether the
// program asks for another line after the action.
TEST(SwitchFlagRuleEndToEnd, PrefixesOfThePromptSwitch) {
  const PromptCase cases[] = {
      {{"-Q"}, true},        {{"-Q", "-Q"}, false}, {{"/Q", "Q"}, false}, {{"=Q", "=Q"}, true},
      {{"-Q", "_Q"}, false}, {{"-Q", ":Q"}, true},  {{":Q"}, false},      {{"Q"}, true},
  };
  for (const PromptCase& c : cases) {
    testsupport::TempDir dir;
    Words words = testsupport::with_unpaged_sample_chart(c.words);
    words.insert(words.end(), {"-os", dir.file("out.txt")});
    auto result = run_zodivane(words);
    EXPECT_EQ(result.err, "") << c.words[0];
    EXPECT_EQ(count_of(result.out, "Input command line > "), c.prompts ? 1 : 0) << c.words[0];
    EXPECT_EQ(result.status, c.prompts ? 2 : 0) << c.words[0];  // end of input at the prompt
    EXPECT_NE(dir.read("out.txt"), "") << c.words[0] << ": the chart went to the redirect file";
  }
}

// A macro defined on the command line is run from a typed line in a later
// cycle, and what it sets stays set.
TEST(SwitchMacrosEndToEnd, DefinedOnceRunLater) {
  testsupport::TempDir dir;
  testsupport::RunOptions options;
  options.input = "-M 3 -o " + dir.file("chart.dat") + "\n.\n";
  Words words = testsupport::with_unpaged_sample_chart({"-Q", "-M0", "3", "-0o", "-os", dir.file("out.txt")});
  auto result = run_zodivane(words, options);
  EXPECT_EQ(result.err, "Zodivane: The switch -o is not allowed now.\n\n");
  EXPECT_EQ(count_of(result.out, "Input command line > "), 2);
  EXPECT_EQ(result.status, 2);
}

struct HeaderCase {
  Words words;
  const char* header;  // the listing's first line, after "Zodivane 5.40 chart for "
};

// The chart switches as the listing shows them: date, time, zone, daylight
// and place of the cast chart.
TEST(SwitchChartDataEndToEnd, TheListingShowsWhatTheSwitchesSet) {
  testsupport::TempDir dir;
  dir.write("two.dat", "@0102\n-qa 3 4 1950 6:00 0 0E00 51N30\n-zi \"Second\" \"London\"\n");
  const std::string two = dir.file("two.dat");
  const HeaderCase cases[] = {
      {{"-qd", "7", "4", "1976"}, "Sun Jul  4, 1976 12:00pm (ST -8:00 GMT) 122:20W 47:36N"},
      {{"-qd", "1", "1", "2000", "-z"}, "Sat Jan  1, 2000 12:00pm (ST -7:00 GMT) 122:20W 47:36N"},
      {{"-z", "EST", "-qd", "1", "1", "2000"}, "Sat Jan  1, 2000 12:00pm (ST -5:00 GMT) 122:20W 47:36N"},
      {{"-qd", "1", "1", "2000", "-z0"}, "Sat Jan  1, 2000 12:00pm (DT -8:00 GMT) 122:20W 47:36N"},
      {{"-zl", "2E21", "48N52", "-qd", "1", "1", "2000"},
       "Sat Jan  1, 2000 12:00pm (ST -8:00 GMT)   2:21E 48:52N"},
      {{"-qj", "2451545.0"}, "Sat Jan  1, 2000 12:00pm (ST +0:00 GMT) 122:20W 47:36N"},
      {{"-qd", "1", "1", "2000", "-+", "40"}, "Thu Feb 10, 2000 12:00pm (ST -8:00 GMT) 122:20W 47:36N"},
      {testsupport::with_sample_chart({"-+m", "2"}),
       "Sat Sep 30, 1995  6:30pm (ST -5:00 GMT) 122:20W 47:36N"},
      {testsupport::with_sample_chart({"--y"}), "Mon Aug  1, 1994  6:30pm (ST -5:00 GMT) 122:20W 47:36N"},
      {{"-qm", "Feb", "2001", "-zd", "28", "-zt", "6:30pm"},
       "Wed Feb 28, 2001  6:30pm (ST -8:00 GMT) 122:20W 47:36N"},
      {{"-qd", "7", "4", "1976", "-i2", two}, "Sun Jul  4, 1976 12:00pm (ST -8:00 GMT) 122:20W 47:36N"},
      {{"-qd", "7", "4", "1976", "-i", two}, "Second"},
  };
  for (const HeaderCase& c : cases) {
    Words words = {"-YQ", "0"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    words.push_back("-v");
    auto result = run_zodivane(words);
    EXPECT_EQ(result.err, "") << c.words[0];
    EXPECT_EQ(result.status, 0) << c.words[0];
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), std::string("Zodivane 5.40 chart for ") + c.header)
        << c.words[0];
  }
}

// A chart file named on a typed line takes the words after its name as
// comment lines, as on the command line; later prompts reuse the line
// buffer without changing them.
TEST(SwitchChartFilesEndToEnd, CommentWordsFromATypedLine) {
  testsupport::TempDir dir;
  testsupport::RunOptions options;
  // The second cycle writes the file again, after its line has overwritten
  // the first one in the buffer.
  options.input = "-o " + dir.file("chart.dat") + " first words -os " + dir.file("1.txt") +
                  "\n-qa 8 1 1995 18:30 5 122W20 47N36 -os " + dir.file("2.txt") + "\n.\n";
  Words words = testsupport::with_unpaged_sample_chart({"-Q0"});
  auto result = run_zodivane(words, options);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(dir.read("chart.dat"),
            "@0102  ; Zodivane chart info.\n"
            "-qb Aug 1 1995  6:30pm ST +5:00 122:20W 47:36N\n"
            "-zi \"\" \"\"\n"
            "; first\n"
            "; words\n");
}

// "_." leaves at once with the exit message; with exits disabled it rings
// the bell and the line goes on.
TEST(SwitchLeaveEndToEnd, LeaveAndItsBell) {
  auto leave = run_zodivane({"-.", "-n"});
  EXPECT_EQ(leave.out, "\nZodivane 5.40 exited.\n");
  EXPECT_EQ(leave.err, "");
  EXPECT_EQ(leave.status, 2);

  auto bell = run_zodivane({"-0q", "-.", "-n"});
  EXPECT_EQ(bell.out.substr(0, 1), "\a");
  EXPECT_EQ(bell.err, "Zodivane: Unknown switch '-n'\n");
  EXPECT_EQ(bell.status, 2);  // then end of input at the prompt
}

// A macro that runs itself stops at the nesting limit instead of
// exhausting the stack; the line is still accepted.
TEST(SwitchMacrosEndToEnd, SelfRunningMacroIsStopped) {
  testsupport::TempDir dir;
  auto result = run_zodivane(
      testsupport::with_unpaged_sample_chart({"-M0", "1", "-M 1", "-M", "1", "-os", dir.file("out.txt")}));
  EXPECT_EQ(result.err, "Macros nested too deeply - macro ignored.\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
