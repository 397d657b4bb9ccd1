// The files a run writes (chart files, redirected text, pictures) are whole
// or not there: forty runs writing one name at once leave the output of one
// of them, and a run killed while it writes leaves the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::TempDir;
using Words = std::vector<std::string>;

constexpr int RUNS = 40;
constexpr int ROUNDS = 4;

// A name of its own length for each run, so that a file mixed from two
// outputs differs from both.
std::string run_name(int run) {
  return std::string(static_cast<std::size_t>(3 + 5 * run), static_cast<char>('a' + run % 26));
}

// Starts every run's words in dir at once, as a shell would, and waits for
// them all.
void run_all_at_once(const TempDir& dir, const std::vector<Words>& runs) {
  std::string script = "cd " + dir.path() + " || exit 1\n";
  for (const Words& words : runs) {
    script += ZODIVANE_BINARY;
    for (const std::string& word : words) script += " '" + word + "'";
    script += " </dev/null >/dev/null 2>&1 &\n";
  }
  script += "wait\n";
  dir.write("runs.sh", script);
  ASSERT_EQ(std::system(("sh " + dir.file("runs.sh")).c_str()), 0);
}

// Starts all the runs at once, ROUNDS times over, and returns what the file
// name held after each round. Nothing else may be left in the directory: no
// run leaves a temporary file behind.
std::vector<std::string> files_after_rounds(const std::vector<Words>& runs, const std::string& name) {
  TempDir dir;
  std::vector<std::string> files;
  for (int round = 0; round < ROUNDS; ++round) {
    run_all_at_once(dir, runs);
    files.push_back(dir.read(name));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename() != "runs.sh") left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{name}) << "round " << round;
  }
  return files;
}

bool one_of(const std::vector<std::string>& whole, const std::string& text) {
  return std::find(whole.begin(), whole.end(), text) != whole.end();
}

TEST(OutputFiles, ConcurrentChartFilesLeaveOneWholeFile) {
  std::vector<std::string> whole;
  std::vector<Words> runs;
  for (int run = 0; run < RUNS; ++run) {
    runs.push_back({"-qa", "12", "21", "1998", "10:45", "8", "122W20", "47N36", "-zi", run_name(run), "",
                    "-o", "chart.dat"});
    whole.push_back(
        "@0102  ; Zodivane chart info.\n"
        "-qb Dec 21 1998 10:45am ST +8:00 122:20W 47:36N\n"
        "-zi \"" +
        run_name(run) + "\" \"\"\n");
  }
  for (const std::string& text : files_after_rounds(runs, "chart.dat"))
    EXPECT_TRUE(one_of(whole, text)) << text;
}

TEST(OutputFiles, ConcurrentRedirectsLeaveOneWholeDisplay) {
  std::vector<std::string> whole;
  std::vector<Words> runs;
  for (int run = 0; run < RUNS; ++run) {
    const Words chart = testsupport::with_unpaged_sample_chart({"-v", "-zi", run_name(run), ""});
    // What the run shows on the screen is what it writes to the file.
    whole.push_back(run_zodivane(chart).out);
    runs.push_back(testsupport::joined(chart, {"-os", "out.txt"}));
  }
  for (const std::string& text : files_after_rounds(runs, "out.txt"))
    EXPECT_TRUE(one_of(whole, text)) << text;
}

std::uint32_t little_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(OutputFiles, ConcurrentPicturesLeaveOneWholeBitmap) {
  std::vector<Words> runs;
  for (int run = 0; run < RUNS; ++run) {
    // Pictures of as many widths as runs.
    runs.push_back(testsupport::with_sample_chart(
        {"-X", "-Xo", "chart.bmp", "-Xw", std::to_string(180 + 8 * run), "180", "-v0"}));
  }
  for (const std::string& bmp : files_after_rounds(runs, "chart.bmp")) {
    // A whole bitmap is as long as its header says, and its width is one of
    // the runs' widths (180 + 8k), with rows of 4 bits a pixel padded to 4
    // bytes.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(little_endian(bmp, 2), bmp.size());
    const std::uint32_t width = little_endian(bmp, 18);
    EXPECT_TRUE(width >= 180 && width < 180 + 8 * RUNS && width % 8 == 4) << width;
    EXPECT_EQ(little_endian(bmp, 22), 180u);
    const std::uint32_t row = (width + 7) / 8 * 4;
    EXPECT_EQ(little_endian(bmp, 10) + row * 180, bmp.size());
  }
}

// A run killed while its redirect file is open, asking for the chart it
// was not given, leaves the display of the last run in the file.
TEST(OutputFiles, ARunKilledWhileWritingLeavesTheFileAsItWas) {
  TempDir dir;
  dir.write("out.txt", "the last display\n");
  RunOptions options;
  options.cwd = dir.path();
  options.kill_at_output = "Enter month for chart";
  const auto killed = run_zodivane({"-v", "-os", "out.txt"}, options);
  EXPECT_EQ(killed.status, 128 + 9);
  EXPECT_EQ(dir.read("out.txt"), "the last display\n");

  // A run that ends at a question, as at end of input, keeps what it
  // wrote: here, nothing.
  options.kill_at_output.clear();
  const auto left = run_zodivane({"-v", "-os", "out.txt"}, options);
  EXPECT_EQ(left.status, 2);
  EXPECT_EQ(dir.read("out.txt"), "");
}

// Standard output named as a file is written through, not replaced.
TEST(OutputFiles, StandardOutputAsTheRedirectFile) {
  const Words chart = testsupport::with_unpaged_sample_chart({"-v"});
  const auto plain = run_zodivane(chart);
  const auto redirected = run_zodivane(testsupport::joined(chart, {"-os", "/dev/stdout"}));
  EXPECT_EQ(redirected.out, plain.out);
  EXPECT_EQ(redirected.err, "");
  EXPECT_EQ(redirected.status, 0);
}

}  // namespace
