// Charts written with "-o" and "-o0" and read back with "-i", in both file
// styles and with every group of objects, list as they did when written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunResult;
using testsupport::TempDir;

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

using testsupport::joined;

// The rows after the column header (and the blank line a chart without
// name and place has there): the header lines differ for a chart read from
// a position file ("(No time or space)") or from an old-style file (no name).
std::string rows_of(const std::string& listing) {
  size_t at = listing.find("Body  ");
  if (at == std::string::npos) return std::string();
  at = listing.find('\n', at) + 1;
  if (listing.compare(at, 1, "\n") == 0) ++at;
  return listing.substr(at);
}

struct Chart {
  const char* label;
  const char* chart;    // the chart switches
  const char* options;  // given both when writing and when listing the copy read back
};

// Charts at ordinary and polar places, east and south, BC and far years,
// a retrograde Mercury, a name and place, and the groups of extra objects.
const Chart CHARTS[] = {
    {"seattle", "-qa 8 1 1995 18:30 5 122W20 47N36 -zi Jane Seattle", ""},
    {"east_south", "-qb 3 15 44BC 11:05 0 -2:00 151E12 33S52", "-c 3"},
    {"polar", "-qa 12 21 2100 0:05 -1 25E30 78N10", "-c 12 -u"},
    {"groups", "-qa 2 29 1600 23:59 0 0E00 51N30", "-u -Uz -C"},
    {"star_orders", "-qa 10 15 1582 12:00 0 12E30 41N54", "-Ub -R Mars Venus Ceres"},
    {"retrograde", "-qb 4 1 2021 6:00 DT 5 74W00 40N43", "-Ul -c Koch"},
};

class ChartFileRoundTrip : public ::testing::TestWithParam<Chart> {};

TEST_P(ChartFileRoundTrip, ChartInfoFilesListTheSameChart) {
  const Chart& c = GetParam();
  TempDir dir;
  for (const char* style : {"", "-Yo"}) {
    SCOPED_TRACE(style);
    std::vector<std::string> base = joined(words_of(c.chart), words_of(std::string(c.options) + " -YQ 0"));
    RunResult written = run_zodivane(joined(base, words_of(std::string(style) + " -o " + dir.file("c.txt"))));
    ASSERT_EQ(written.status, 0) << written.err;
    RunResult read =
        run_zodivane(joined({"-i", dir.file("c.txt")}, words_of(std::string(c.options) + " -YQ 0")));
    ASSERT_EQ(read.status, 0) << read.err;
    if (std::string(style).empty()) {
      EXPECT_EQ(read.out, written.out);
    } else {
      // The old style keeps neither name nor place: only the rows agree.
      EXPECT_EQ(rows_of(read.out), rows_of(written.out));
    }
  }
}

TEST_P(ChartFileRoundTrip, CurrentStylePositionFilesKeepEveryPosition) {
  const Chart& c = GetParam();
  TempDir dir;
  std::vector<std::string> opts = words_of(std::string(c.options) + " -YQ 0");
  RunResult written = run_zodivane(joined(joined(words_of(c.chart), opts), {"-o0", dir.file("p.txt")}));
  ASSERT_EQ(written.status, 0) << written.err;
  // Written again from the chart read back, the file is the same byte for
  // byte: the fixed stars too, which keep the places the file gave them.
  RunResult again = run_zodivane(joined(joined({"-i", dir.file("p.txt")}, opts), {"-o0", dir.file("q.txt")}));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.read("q.txt"), dir.read("p.txt"));
  EXPECT_EQ(rows_of(again.out), rows_of(written.out));
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartFileRoundTrip, ::testing::ValuesIn(CHARTS),
                         [](const ::testing::TestParamInfo<Chart>& info) { return info.param.label; });

TEST(PositionFileStars, StarsReadBackAtThePlacesWrittenInEveryOrder) {
  TempDir dir;
  for (const char* order : {"-U", "-Uz", "-Ul", "-Un", "-Ub"}) {
    SCOPED_TRACE(order);
    RunResult written =
        run_zodivane(testsupport::with_sample_chart({order, "-YQ", "0", "-o0", dir.file("s.txt")}));
    ASSERT_EQ(written.status, 0);
    RunResult read = run_zodivane({"-i", dir.file("s.txt"), order, "-YQ", "0"});
    ASSERT_EQ(read.status, 0);
    EXPECT_EQ(rows_of(read.out), rows_of(written.out));
  }
}

}  // namespace
