// The program as users meet it: the prompt loop and its exits, errors in and
// out of the loop, macros, command files and the data-file search, compared
// byte for byte on standard output and error, with the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::TempDir;
using Words = std::vector<std::string>;

const std::string BANNER =
    "** Zodivane version 5.40 (See '-Hc' switch for copyrights and credits.) **\n"
    "Enter all parameter options below. (Enter '-H' for help. Enter '.' to exit.)\n";
const std::string PROMPT = "Input command line > ";
const std::string EXITED = "\nZodivane 5.40 exited.\n";
// A prompt answered with a line; the cycle after it ends with a blank line.
const std::string ANSWERED = BANNER + PROMPT + "\n";
const std::string NEXT = "\n\n";
// The last prompt, met by end of input.
const std::string LAST = BANNER + PROMPT + EXITED;

const char* const UNKNOWN_N = "Zodivane: Unknown switch 'n'\n";
const char* const W_OUT_OF_RANGE = "Zodivane: Value 12 passed to switch -w out of range.\n\n";

struct ProgramCase {
  const char* what;
  std::vector<std::string> words;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void expect_runs(const std::vector<ProgramCase>& cases, const RunOptions& base = {}) {
  for (const ProgramCase& c : cases) {
    RunOptions options = base;
    options.input = c.input;
    const auto result = run_zodivane(c.words, options);
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.err, c.err) << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
  }
}

TEST(PromptLoop, NoSwitchesAskForTheChart) {
  // Chart entry meets end of input at its first question and leaves.
  const auto result = run_zodivane({});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "");
  ASSERT_GE(result.out.size(), EXITED.size());
  EXPECT_EQ(result.out.substr(result.out.size() - EXITED.size()), EXITED);
}

TEST(PromptLoop, ExitsAndErrors) {
  std::string thirty_one;
  for (int i = 0; i < 29; ++i) thirty_one += ":v ";
  thirty_one += "-M0 1 x\n";  // "-M0" is word 30; its arguments are cut off
  expect_runs({
      {"a dot leaves", {"-Q0"}, ".\n", ANSWERED + EXITED, "", 2},
      {"end of input leaves", {"-Q0"}, "", LAST, "", 2},
      {"an error outside the loop ends the run", {"n"}, "", "", UNKNOWN_N, 1},
      {"an error inside the loop prompts again",
       {"-Q0"},
       "n\n-w 12\n.\n",
       ANSWERED + NEXT + ANSWERED + NEXT + ANSWERED + EXITED,
       std::string(UNKNOWN_N) + W_OUT_OF_RANGE,
       2},
      {"an error after -Q on the command line prompts", {"-Q", "n"}, "", NEXT + LAST, UNKNOWN_N, 2},
      {"with exits disabled a dot rings the bell",
       {"-0q", "-Q0"},
       ". n\n",
       ANSWERED + "\a" + NEXT + LAST,
       UNKNOWN_N,
       2},
      {"with exits disabled an error prompts and end of input still leaves",
       {"-0q", "n"},
       "",
       NEXT + LAST,
       UNKNOWN_N,
       2},
      {"a typed line holds thirty words",
       {"-Q0"},
       thirty_one,
       ANSWERED + NEXT + LAST,
       "Too many items - rest of line ignored.\nZodivane: Too few options to switch -M\n",
       2},
  });
}

// The redirect file belongs to one cycle: the next cycle shows the same
// chart on the console.
TEST(PromptLoop, EachCycleRunsItsOwnAction) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.input = "-qa 8 1 1995 18:30 5 122W20 47N36\n.\n";
  const auto result = run_zodivane(
      {"-YQ", "0", "-Q", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36", "-os", "out.txt"},
      options);
  const std::string listing = dir.read("out.txt");
  EXPECT_FALSE(listing.empty());
  EXPECT_EQ(result.out, NEXT + ANSWERED + listing + NEXT + ANSWERED + EXITED);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 2);
}

// A listing longer than a page goes to the redirect file; the screen saw none
// of it, so the blank lines after the action bring up no scrolling prompt,
// and the "." typed next reaches the command prompt.
TEST(PromptLoop, RedirectedLinesDoNotFillTheScreenPage) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.input = ".\n";
  const auto result = run_zodivane(
      {"-Q", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36", "-v", "-a", "-os", "out.txt"},
      options);
  const std::string listing = dir.read("out.txt");
  EXPECT_GT(std::count(listing.begin(), listing.end(), '\n'), 24);
  EXPECT_EQ(result.out, NEXT + ANSWERED + EXITED);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 2);
}

TEST(PromptLoop, RedirectFileThatCannotBeCreated) {
  expect_runs({
      {"outside the loop",
       {"-os", "/nonexistent-dir/out.txt", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"},
       "",
       "",
       "Zodivane: File /nonexistent-dir/out.txt can not be created.\n",
       1},
  });
}

// A redirect file on a full disk loses the display: that is an error, not a
// normal end. In the prompt loop the user is asked again.
TEST(PromptLoop, RedirectFileThatCannotBeWritten) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  std::fclose(full);
  const char* const message = "Zodivane: File /dev/full can not be written completely.\n";
  expect_runs({
      {"outside the loop",
       {"-os", "/dev/full", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"},
       "",
       "",
       message,
       1},
      {"inside the loop",
       {"-Q", "-os", "/dev/full", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"},
       ".\n",
       NEXT + ANSWERED + EXITED,
       message,
       2},
  });
}

// Days added move the date of a chart; a chart read as positions has no date,
// so its positions are shown as they were read, with or without the offset.
TEST(DaysAdded, LeaveAChartGivenByPositionsAlone) {
  TempDir dir;
  const auto written = run_zodivane({"-YQ", "0", "-qd", "7", "4", "1976", "-o0", dir.file("positions.dat")});
  ASSERT_EQ(written.status, 0) << written.err;
  const auto plain = run_zodivane({"-YQ", "0", "-i", dir.file("positions.dat"), "-v"});
  ASSERT_EQ(plain.out.substr(0, plain.out.find('\n')), "Zodivane 5.40 chart (No time or space)");
  for (const Words& offset : {Words{"-+", "1"}, Words{"--y"}, Words{"-+m", "40"}}) {
    Words words = {"-YQ", "0", "-i", dir.file("positions.dat"), "-v"};
    words.insert(words.end(), offset.begin(), offset.end());
    const auto moved = run_zodivane(words);
    EXPECT_EQ(moved.out, plain.out) << offset[0];
    EXPECT_EQ(moved.err, "") << offset[0];
    EXPECT_EQ(moved.status, 0) << offset[0];
  }
}

// Standard output on a full disk loses the display just as a redirect file
// does: the run ends with an error status and says why, whatever ended it.
TEST(ProgramEnd, StandardOutputThatCannotBeWritten) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  std::fclose(full);
  struct EndCase {
    const char* switches;
    const char* output;
    int status;
    const char* err;
  };
  const char* const message = "Zodivane: Standard output can not be written completely.\n";
  const EndCase cases[] = {
      {"-YQ 0 -qd 1 1 2000 -v", "/dev/full", 1, message},
      {"-YQ 0 -qd 1 1 2000 -v", "/dev/null", 0, ""},
      {"-.", "/dev/full", 2, message},  // the user's leave keeps its status
      {"-n", "/dev/full", 1, "Zodivane: Unknown switch '-n'\n"},
  };
  TempDir dir;
  for (const EndCase& c : cases) {
    const std::string command = std::string(ZODIVANE_BINARY) + " " + c.switches + " </dev/null >" + c.output +
                                " 2>" + dir.file("err.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.switches;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.switches << " > " << c.output;
    EXPECT_EQ(dir.read("err.txt"), c.err) << c.switches << " > " << c.output;
  }
}

// The page prompt counts every line on the console since the last prompt:
// with three rows a page, the line end after the typed line completes it.
TEST(Paging, ThePromptAfterAFullPage) {
  const std::string PAUSE = "Press return to continue scrolling > ";
  expect_runs({
      {"q leaves", {"-YQ", "3", "-Q0"}, "n\nq\n", ANSWERED + PAUSE + EXITED, "", 2},
      {"end of input leaves", {"-YQ", "3", "-Q0"}, "n\n", ANSWERED + PAUSE + EXITED, "", 2},
      {"return goes on",
       {"-YQ", "3", "-Q0"},
       "n\n\n.\n",
       ANSWERED + PAUSE + NEXT + ANSWERED + PAUSE + EXITED,
       std::string(UNKNOWN_N),
       2},
      {"Q stops the pauses",
       {"-YQ", "3", "-Q0"},
       "n\nQ\nn\n.\n",
       ANSWERED + PAUSE + NEXT + ANSWERED + NEXT + ANSWERED + EXITED,
       std::string(UNKNOWN_N) + UNKNOWN_N,
       2},
  });
}

TEST(Macros, DefinedAndRun) {
  expect_runs({
      {"a macro runs its switches", {"-M0", "3", "-w 12", "-M", "3"}, "", "", W_OUT_OF_RANGE, 1},
      {"an undefined macro does nothing", {"-M", "4", "n"}, "", "", UNKNOWN_N, 1},
      {"macro numbers end at 48",
       {"-M", "49"},
       "",
       "",
       "Zodivane: Value 49 passed to switch -M out of range.\n\n",
       1},
      {"a macro needs its number", {"-M0"}, "", "", "Zodivane: Too few options to switch -M\n", 1},
      {"a macro that runs itself stops",
       {"-M0", "1", "-M 1", "-M", "1", "n"},
       "",
       "",
       std::string("Macros nested too deeply - macro ignored.\n") + UNKNOWN_N,
       1},
      // Each level would run the next twice: 2 to the power 48 runs without
      // the whole run stopping at the first macro past the limit.
      {"a macro that runs itself twice stops",
       {"-M0", "1", "-M 1 -M 1", "-M", "1", "n"},
       "",
       "",
       std::string("Macros nested too deeply - macro ignored.\n") + UNKNOWN_N,
       1},
      // The typed line is overwritten by the next one; the macro text is not.
      {"a macro typed at the prompt outlives its line",
       {"-Q0"},
       "-M0 1 \"-w 12\" n\n-M 1 n\n.\n",
       ANSWERED + NEXT + ANSWERED + NEXT + ANSWERED + EXITED,
       std::string(UNKNOWN_N) + W_OUT_OF_RANGE + UNKNOWN_N,
       2},
      {"the first typed line adds to the command line",
       {"-Q0", "-M0", "1", "-w 12"},
       "-M 1 n\n",
       ANSWERED + NEXT + LAST,
       std::string(W_OUT_OF_RANGE) + UNKNOWN_N,
       2},
  });
}

TEST(CommandFiles, LinesCommentsAndFailures) {
  TempDir dir;
  dir.write("crlf.txt", "@0102\r\n-Q ; -n\r\n; -n\r\n\r\n-M0 1 \"-w 12\"\r\n-M 1\r\n-n\r\n");
  dir.write("tab.txt", "@\n; comment\t-n\n");
  dir.write("second.txt", "@\n-M0 1 \"-w 12\"\n-n\n-M 1\n");
  dir.write("self.txt", "@\n-i self.txt\n");
  dir.write("long.txt", "@\n" + std::string(254, ' ') + "nn\n");  // the 256th character starts a line
  RunOptions options;
  options.cwd = dir.path();
  expect_runs(
      {
          {"line ends, comments and a failing last line",
           {"-i", "crlf.txt"},
           "",
           NEXT + LAST,
           std::string(W_OUT_OF_RANGE) + "Zodivane: Unknown switch '-n'\n",
           2},
          {"a tab ends a line", {"-i", "tab.txt"}, "", "", "Zodivane: Unknown switch '-n'\n", 1},
          // The file stops at its failing second line; its first line stays.
          {"a failing second line",
           {"-0q", "-i", "second.txt"},
           "-M 1 n\n",
           NEXT + ANSWERED + NEXT + LAST,
           "Zodivane: Unknown switch '-n'\n" + std::string(W_OUT_OF_RANGE) + UNKNOWN_N,
           2},
          {"a file that reads itself stops",
           {"-i", "self.txt"},
           "",
           "",
           "Command files nested too deeply - file 'self.txt' ignored.\n",
           1},
          {"the rest of a long line is a line of its own", {"-i", "long.txt"}, "", "", UNKNOWN_N, 1},
      },
      options);
}

TEST(CommandFiles, SearchThroughTheDataDirectories) {
  TempDir dir;
  for (const char* sub : {"cwd", "versioned", "program", "short", "home/zodivane"}) {
    ASSERT_EQ(std::system(("mkdir -p " + dir.file(sub)).c_str()), 0);
    dir.write(std::string(sub) + "/chart.txt", std::string("@\n-n_") + (sub[0] == 'h' ? "home" : sub) + "\n");
  }
  auto unknown = [](const char* where) {
    return std::string("Zodivane: Unknown switch '-n_") + where + "'\n";
  };
  const std::string home = dir.file("home");
  const std::string empty_dir = dir.file("cwd/none");
  struct SearchCase {
    const char* versioned;
    const char* program;
    const char* short_name;
    const char* in_cwd;
    std::string expected;
  };
  const SearchCase cases[] = {
      {nullptr, nullptr, nullptr, "nothing", unknown("home")},
      {nullptr, nullptr, "short", "nothing", unknown("short")},
      {nullptr, "program", "short", "nothing", unknown("program")},
      {"versioned", "program", "short", "nothing", unknown("versioned")},
      {"", "program", "short", "nothing", unknown("program")},  // set but empty: skipped
      {"versioned", "program", "short", "cwd", unknown("cwd")},
  };
  for (const SearchCase& c : cases) {
    RunOptions options;
    options.cwd = c.in_cwd == std::string("cwd") ? dir.file("cwd") : dir.path();
    options.env = {{"HOME", home}};
    auto directory = [&](const char* sub) -> std::optional<std::string> {
      if (sub == nullptr) return std::nullopt;
      return *sub == '\0' ? std::string() : dir.file(sub);
    };
    options.env.push_back({"ZDVN5.40", directory(c.versioned)});
    options.env.push_back({"ZODIVANE", directory(c.program)});
    options.env.push_back({"ZDVN", directory(c.short_name)});
    const auto result = run_zodivane({"-i", "chart.txt"}, options);
    EXPECT_EQ(result.err, c.expected);
    EXPECT_EQ(result.status, 1);
  }
  RunOptions no_home;
  no_home.cwd = dir.path();
  no_home.env = {{"HOME", std::nullopt}};
  const auto result = run_zodivane({"-i", "chart.txt"}, no_home);
  EXPECT_EQ(result.err, "Zodivane: File 'chart.txt' not found.\n");
  EXPECT_EQ(result.status, 1);
  (void)empty_dir;
}

}  // namespace
