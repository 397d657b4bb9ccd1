// The graphics run as users meet it: the built program with "-X" switches,
// its messages, questions and exit status, and the files it leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::TempDir;
using testsupport::with_sample_chart;

// Both lines go to the error stream. They follow any "Couldn't create" messages, because the file
// is opened before the chart is drawn.
const std::string NOTICES = "Creating graphics chart in memory.\nWriting chart bitmap to file.\n";

// What the independent reader says of the files: "width height bits" for
// each, or "invalid: " and its complaint.
std::string read_with_python(const TempDir& dir, const std::vector<std::string>& paths) {
  // One reader process takes all the paths and answers in their order. Its error output goes into
  // the same file, so a reader that fails to run shows up as unexpected text in the caller's
  // comparison. The paths stand in single quotes and must not contain one.
  std::string out = dir.file("reader.txt");
  std::string command = "python3 " ZDVN_TEST_DATA "/graphics/read_bmp.py";
  for (const std::string& path : paths) command += " '" + path + "'";
  command += " > '" + out + "' 2>&1";
  std::system(command.c_str());
  return testsupport::read_file(out);
}

std::string read_with_python(const TempDir& dir, const std::string& path) {
  return read_with_python(dir, std::vector<std::string>{path});
}

// A file counts as existing only if it can be opened for reading.
bool exists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file != nullptr) std::fclose(file);
  return file != nullptr;
}

TEST(GraphicsRun, WritesAChartBitmapThatReadersOpen) {
  struct Case {
    std::vector<std::string> switches;
    std::string reader;
  };
  // The plain chart is 160 columns wider than high; -v0 drops them, and -Xw 180 gives 180 + 160 =
  // 340. At width 2730 nothing is added. -XW at -Xs 400 has 4 pixels a degree: 360 x 4 by 180 x 4.
  const Case cases[] = {
      {{"-X", "-Xo", "chart.bmp"}, "640 480 4\n"},
      {{"-X", "-Xm", "-Xo", "chart.bmp"}, "640 480 1\n"},
      {{"-X", "-Xr", "-Xo", "chart.bmp", "-v0"}, "480 480 4\n"},
      {{"-X", "-Xo", "chart.bmp", "-g"}, "561 561 4\n"},
      {{"-X", "-Xo", "chart.bmp", "-Xw", "180"}, "340 180 4\n"},
      {{"-X", "-Xo", "chart.bmp", "-Xw", "2730", "-Xs", "400"}, "2730 2730 4\n"},
      {{"-X", "-Xo", "chart.bmp", "-XW", "-Xs", "400"}, "1440 720 4\n"},
      {{"-X", "-Xo", "chart.bmp", "-Xw", "0", "-Z"}, "480 480 4\n"},
  };
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  std::vector<std::string> files;
  std::string expected;
  for (const Case& c : cases) {
    // The runs share one folder, so each gets a numbered name in place of "chart.bmp". The files
    // and the expected lines are collected in the same order for a single reader call at the end.
    std::string name = "chart" + std::to_string(files.size()) + ".bmp";
    std::vector<std::string> switches = c.switches;
    for (std::string& word : switches)
      if (word == "chart.bmp") word = name;
    auto result = run_zodivane(with_sample_chart(switches), options);
    SCOPED_TRACE(name);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, NOTICES);
    files.push_back(dir.file(name));
    expected += c.reader;
  }
  EXPECT_EQ(read_with_python(dir, files), expected);
}

TEST(GraphicsRun, AsksForTheFileNameUntilOneCanBeCreated) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  // Two names fail, the one from the switch and the first one typed, so there are two messages and
  // two questions before asked.bmp is accepted. The relative names are resolved in the temporary
  // folder, the program's working directory.
  options.input = "no/such/folder/a.bmp\nasked.bmp\n";
  auto result = run_zodivane(with_sample_chart({"-X", "-Xo", dir.file("missing/chart.bmp")}), options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Enter name of file to write bitmap to > Enter name of file to write bitmap to > ");
  EXPECT_EQ(result.err, "Couldn't create output file.\nCouldn't create output file.\n" + NOTICES);
  EXPECT_EQ(read_with_python(dir, dir.file("asked.bmp")), "640 480 4\n");

  // Mode letter B without a name first advises the extension.
  options.input = "banded.bmp\n";
  result = run_zodivane(with_sample_chart({"-X", "-Xbb"}), options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(
      result.out,
      "(It is recommended to specify an extension of '.bmp'.)\nEnter name of file to write bitmap to > ");
  EXPECT_EQ(read_with_python(dir, dir.file("banded.bmp")), "640 480 4\n");

  // End of input at the question leaves the program.
  options.input = "";
  result = run_zodivane(with_sample_chart({"-X"}), options);
  EXPECT_EQ(result.status, 2);
}

TEST(GraphicsRun, ATypedNameServesTheLaterRunsOfThePromptLoop) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  std::string again;
  for (const std::string& word : with_sample_chart({"-X", "-v0"})) again += word + " ";
  // The first line answers the file question, the second is a whole command line for the prompt
  // loop, and "." leaves the loop with status 2.
  options.input = "typed.bmp\n" + again + "\n.\n";
  auto result = run_zodivane(with_sample_chart({"-X", "-Q"}), options);
  EXPECT_EQ(result.status, 2);
  std::string question = "Enter name of file to write bitmap to > ";
  std::size_t first = result.out.find(question);
  ASSERT_NE(first, std::string::npos);
  // The question may appear once only: the second run has no -Xo and must reuse the typed name.
  // Its -v0 makes the picture 480 wide, where the first run's would be 640, so the size shows
  // which run wrote last.
  EXPECT_EQ(result.out.find(question, first + 1), std::string::npos) << result.out;
  EXPECT_EQ(read_with_python(dir, dir.file("typed.bmp")), "480 480 4\n");  // the second run's picture
}

TEST(GraphicsRun, FileOutputRefused) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  // After -0o a chart without a file name is still drawn in memory, but no name is asked for and
  // the second notice is missing. Naming a file with -Xo is an error instead, with status 1.
  auto result = run_zodivane(with_sample_chart({"-0o", "-X"}), options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Creating graphics chart in memory.\n");

  result = run_zodivane(with_sample_chart({"-0o", "-X", "-Xo", "chart.bmp"}), options);
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(exists(dir.file("chart.bmp")));
}

}  // namespace

namespace {

// A picture that could not be written completely (a full disk) is an error:
// status 1 outside the prompt loop, the prompt again inside it.
TEST(GraphicsRun, APictureThatCannotBeWrittenIsAnError) {
  // Opening /dev/full succeeds and only writing to it fails, so the run gets past creating the
  // file and prints both notices before the error. Systems without the device skip the test.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  std::fclose(full);
  const std::string message = "Zodivane: File /dev/full can not be written completely.\n";
  auto once = run_zodivane(with_sample_chart({"-X", "-Xo", "/dev/full"}));
  EXPECT_EQ(once.err, NOTICES + message);
  EXPECT_EQ(once.status, 1);
  RunOptions options;
  // The chart comes from the program's own switches. After its error the loop asks for a command
  // line, and the "." typed there ends the program with status 2.
  options.input = ".\n";
  auto loop = run_zodivane(with_sample_chart({"-Q", "-X", "-Xo", "/dev/full"}), options);
  EXPECT_EQ(loop.err, NOTICES + message);
  EXPECT_NE(loop.out.find("Input command line"), std::string::npos);
  EXPECT_EQ(loop.status, 2);
}

}  // namespace
