// Chart info and position files as written by "-o" and "-o0", and read back
// with "-i".
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::read_file;
using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::RunResult;
using testsupport::TempDir;

const std::vector<std::string> EXAMPLE = {"-qa", "12", "21", "1998", "10:45", "8", "122W20", "47N36"};
const std::vector<std::string> SEATTLE = testsupport::with_unpaged_sample_chart();

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  return testsupport::joined(std::move(a), b);
}

RunResult run_in(const TempDir& dir, const std::vector<std::string>& words, const std::string& input = "") {
  RunOptions options;
  options.cwd = dir.path();
  options.input = input;
  return run_zodivane(words, options);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rows of a listing, after its header lines (which tell how the chart
// was given) and the column header.
std::string rows_of(const std::string& listing) {
  std::size_t start = listing.find("\nBody");
  if (start == std::string::npos) return listing;
  start = listing.find('\n', start + 1) + 1;
  if (listing.compare(start, 1, "\n") == 0) ++start;
  return listing.substr(start);
}

TEST(ChartInfoFile, CurrentAndOldStyleOfTheExampleChart) {
  TempDir dir;
  RunResult r = run_in(dir, EXAMPLE + std::vector<std::string>{"-o", "chart.dat", "first", "second"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("chart.dat"),
            "@0102  ; Zodivane chart info.\n"
            "-qb Dec 21 1998 10:45am ST +8:00 122:20W 47:36N\n"
            "-zi \"\" \"\"\n"
            "; first\n"
            "; second\n");
  run_in(dir, std::vector<std::string>{"-Yo"} + EXAMPLE + std::vector<std::string>{"-o", "old.dat", "note"});
  EXPECT_EQ(dir.read("old.dat"), "12\n21\n1998\n10.45\n8.00\n122.20\n47.36\nnote\n");
}

TEST(ChartInfoFile, DaylightZoneAndTimeTexts) {
  struct Case {
    std::vector<std::string> chart;
    const char* line;
  };
  const Case cases[] = {
      {{"-qb", "8", "1", "1995", "18:30", "1", "5", "122W20", "47N36"},
       "-qb Aug 1 1995  6:30pm DT +5:00 122:20W 47:36N"},
      {{"-qb", "8", "1", "1995", "18:30", "2", "5", "122W20", "47N36"},
       "-qb Aug 1 1995  6:30pm +2:00 +5:00 122:20W 47:36N"},
      {{"-qb", "8", "1", "1995", "9:05", "0", "-5:30", "2E21", "33S52"},
       "-qb Aug 1 1995  9:05am ST -5:30   2:21E 33:52S"},
      // Local mean time: the zone the cast worked out, 8 h 9 min 20 s, has
      // no whole minutes and is written as what gives it again.
      {{"-qb", "8", "1", "1995", "0:00", "0", "LMT", "122W20", "47N36"},
       "-qb Aug 1 1995 12:00am ST LMT 122:20W 47:36N"},
      // At Greenwich it has whole minutes and keeps the zone form.
      {{"-qb", "8", "1", "1995", "0:00", "0", "LMT", "0W00", "51N30"},
       "-qb Aug 1 1995 12:00am ST +0:00   0:00W 51:30N"},
      // A time before midnight is written on the day it falls in.
      {{"-qb", "1", "1", "2000", "-1:30", "0", "8", "122W20", "47N36"},
       "-qb Dec 31 1999 10:30pm ST +8:00 122:20W 47:36N"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    run_in(dir, c.chart + std::vector<std::string>{"-o", "c.dat"});
    std::vector<std::string> lines = lines_of(dir.read("c.dat"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.line);
  }
  // 24:00, which the questions accept, is midnight of the next day.
  TempDir dir;
  run_in(dir, {"-o", "c.dat"}, "2\n28\n2001\n24:00\nn\n8\n122W20\n47N36\n\n\n");
  EXPECT_EQ(lines_of(dir.read("c.dat"))[1], "-qb Mar 1 2001 12:00am ST +8:00 122:20W 47:36N");
}

TEST(ChartInfoFile, ReadsBackToTheSameListing) {
  TempDir dir;
  const std::vector<std::string> charts[] = {
      SEATTLE + std::vector<std::string>{"-zi", "Jane Doe", "Seattle, WA"},
      {"-qb", "1", "1", "2000", "-1:30", "1", "-5:30", "2E21", "33S52", "-zi",
       "\xC3\x96"
       "d\xC3\xB6n",
       ""},
      {"-qb", "7", "4", "-43", "23:59", "0.3", "LMT", "0W00", "0N00"},
      // Local mean time to the second, west and east. (With daylight saving
      // the old style cannot tell it from a zone, and keeps whole minutes.)
      {"-qb", "8", "1", "1995", "18:30", "0", "LMT", "122W20", "47N36"},
      {"-qb", "8", "1", "1995", "18:30", "0", "LMT", "2E21", "48N52"},
  };
  RunResult first = run_in(dir, charts[0] + std::vector<std::string>{"-o", "c.dat"});
  EXPECT_EQ(run_in(dir, {"-i", "c.dat"}).out, first.out);
  for (const auto& chart : charts) {
    RunResult first = run_in(dir, chart + std::vector<std::string>{"-o", "c.dat"});
    RunResult again = run_in(dir, {"-i", "c.dat"});
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(rows_of(again.out), rows_of(first.out)) << dir.read("c.dat");
    EXPECT_EQ(rows_of(run_in(dir, {"-Yo", "-i", "c.dat", "-o", "old.dat"}).out), rows_of(first.out));
    // The old style folds daylight saving into the zone, so it reads back
    // as the same moment and place.
    RunResult old = run_in(dir, {"-i", "old.dat"});
    EXPECT_EQ(rows_of(old.out), rows_of(first.out)) << dir.read("old.dat");
  }
}

TEST(ChartInfoFile, NamesAndPlacesReadBackAsExactlyTwoWords) {
  TempDir dir;
  // A quote in a name would end the quoted word and let the rest run as
  // switches that write files when the chart is read back.
  // (The line break in the place shows in the header: no pause for it.)
  RunResult r = run_in(dir, SEATTLE + std::vector<std::string>{"-YQ", "0", "-zi", "Ann \" -os evil.txt \"",
                                                               "a\nb\tc", "-o", "c.dat", "x\n-os evil2.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(lines_of(dir.read("c.dat"))[2], "-zi \"Ann ' -os evil.txt '\" \"a b c\"");
  RunResult back = run_in(dir, {"-i", "c.dat"});
  EXPECT_EQ(back.status, 0);
  EXPECT_EQ(back.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("evil.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("evil2.txt")));
  EXPECT_NE(back.out.find("chart for Ann ' -os evil.txt '\n"), std::string::npos) << back.out;

  // Overlong texts are shortened so that every line fits the reader's 255.
  const std::string name(300, 'N');
  const std::string place(40, 'P');
  run_in(dir,
         SEATTLE + std::vector<std::string>{"-zi", name, place, "-o", "long.dat", std::string(400, 'w')});
  for (const std::string& line : lines_of(dir.read("long.dat"))) EXPECT_LE(line.size(), 255u);
  EXPECT_EQ(lines_of(dir.read("long.dat"))[2], "-zi \"" + std::string(206, 'N') + "\" \"" + place + "\"");
  back = run_in(dir, {"-i", "long.dat"});
  EXPECT_EQ(back.status, 0);
  EXPECT_NE(back.out.find(std::string(206, 'N') + "\n"), std::string::npos);
}

// Whatever the writer has to shorten or change to keep a file readable is
// said once a file; a comment line may use the whole 255 characters the
// reader takes, and its quotes, which a comment ignores, stay.
TEST(ChartFiles, TextsChangedToFitAreReportedOncePerFile) {
  const std::string WARNING = "Some text was shortened or changed to fit the chart file.\n";
  struct Case {
    const char* what;
    std::vector<std::string> words;
    int line;  // the line shown, counted from 0; -1 for the last
    std::string text;
    bool warned;
  };
  const Case cases[] = {
      {"plain texts", {"-zi", "Jane", "Seattle", "-o", "c.dat", "note"}, -1, "; note", false},
      {"a quote in the name", {"-zi", "A \"B\"", "", "-o", "c.dat"}, 2, "-zi \"A 'B'\" \"\"", true},
      {"a tab in the place", {"-zi", "", "a\tb", "-o", "c.dat"}, 2, "-zi \"\" \"a b\"", true},
      {"a quote in a comment", {"-o", "c.dat", "say \"hi\""}, -1, "; say \"hi\"", false},
      {"a comment of 253", {"-o", "c.dat", std::string(253, 'w')}, -1, "; " + std::string(253, 'w'), false},
      {"a comment of 254", {"-o", "c.dat", std::string(254, 'w')}, -1, "; " + std::string(253, 'w'), true},
      {"three changes, one warning",
       {"-zi", "\"", "\n", "-o", "c.dat", "x\ny", std::string(300, 'z')},
       -1,
       "; " + std::string(253, 'z'),
       true},
      {"a position file", {"-zi", "\"", "", "-o0", "c.dat"}, 1, "-zi \"'\" \"\"", true},
      {"an old-style comment line", {"-Yo", "-o", "c.dat", "a\rb"}, -1, "a b", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    RunResult r = run_in(dir, SEATTLE + c.words);
    EXPECT_EQ(r.err, c.warned ? WARNING : "") << c.what;
    EXPECT_EQ(r.status, 0) << c.what;
    std::vector<std::string> lines = lines_of(dir.read("c.dat"));
    ASSERT_GT(lines.size(), 2u) << c.what;
    EXPECT_EQ(c.line < 0 ? lines.back() : lines[static_cast<std::size_t>(c.line)], c.text) << c.what;
    // Read back, every line is one line of the file: nothing runs over.
    RunResult back = run_in(dir, {"-YQ", "0", "-i", "c.dat"});
    EXPECT_EQ(back.err, "") << c.what;
    EXPECT_EQ(back.status, 0) << c.what;
  }
}

TEST(ChartInfoFile, RefusalsAndWriteErrors) {
  TempDir dir;
  // A chart of positions alone has no date: refused before the file is
  // opened, so that the file already there is kept.
  dir.write("keep.dat", "precious\n");
  run_in(dir, SEATTLE + std::vector<std::string>{"-o0", "pos.dat"});
  RunResult refused = run_in(dir, {"-i", "pos.dat", "-o", "keep.dat"});
  EXPECT_EQ(refused.err, "Zodivane: Can't output chart with no time/space to file.\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(dir.read("keep.dat"), "precious\n");

  RunResult uncreatable = run_in(dir, SEATTLE + std::vector<std::string>{"-o", "no/such/dir.dat"});
  EXPECT_EQ(uncreatable.err, "Zodivane: File no/such/dir.dat can not be created.\n");
  EXPECT_EQ(uncreatable.status, 1);

  // A full disk is reported, not taken for success.
  if (std::filesystem::exists("/dev/full")) {
    RunResult full = run_in(dir, SEATTLE + std::vector<std::string>{"-o", "/dev/full"});
    EXPECT_EQ(full.err, "Zodivane: File /dev/full can not be written completely.\n");
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

TEST(PositionFile, CurrentStyleLines) {
  TempDir dir;
  run_in(dir, SEATTLE + std::vector<std::string>{"-R", "Mars", "-zi", "A", "B", "-o0", "p.dat", "note"});
  std::vector<std::string> lines = lines_of(dir.read("p.dat"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "@0203  ; Zodivane chart positions.");
  EXPECT_EQ(lines[1], "-zi \"A\" \"B\"");
  EXPECT_EQ(lines.back(), "; note");
  // Objects 1 to 20 less the restricted Mars and the cusps, restricted or
  // not: 31 position lines.
  EXPECT_EQ(lines.size(), 3u + 31u);
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, 4), "-YF ");
    EXPECT_EQ(lines[i].size(), 75u) << lines[i];
    EXPECT_EQ(lines[i].find("Mar:"), std::string::npos);
  }
  // The Moon's line: its fixed distance without ephemeris files.
  EXPECT_EQ(lines[3].substr(0, 20), "-YF Moo: 12 Lib  6.4");
  EXPECT_EQ(lines[3].substr(61), "   0.002600000");
}

TEST(PositionFile, LatitudesJustSouthOfTheEclipticKeepTheirSign) {
  TempDir dir;
  // A Moon forced half a degree south.
  dir.write("m.dat", "@0203\n-YF Moo: 12 Lib  6.000000000,  -0 30.000000000,  12.5 0.0026\n");
  run_in(dir, {"-i", "m.dat", "-o0", "again.dat"});
  EXPECT_EQ(lines_of(dir.read("again.dat"))[3].substr(0, 46),
            "-YF Moo: 12 Lib  6.000000000,  -0 30.000000000");
  RunResult back = run_in(dir, {"-i", "again.dat"});
  EXPECT_NE(back.out.find("Moon: 12Lib06   - 0:30'"), std::string::npos) << back.out;
}

TEST(PositionFile, RoundTripsInBothStyles) {
  TempDir dir;
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, std::vector<std::string>{"-u"}, std::vector<std::string>{"-b0"}}) {
    RunResult first = run_in(dir, SEATTLE + extra + std::vector<std::string>{"-o0", "p.dat"});
    RunResult back = run_in(dir, extra + std::vector<std::string>{"-YQ", "0", "-i", "p.dat"});
    EXPECT_EQ(back.out.substr(0, back.out.find('\n') + 1), "Zodivane 5.40 chart (No time or space)\n");
    EXPECT_EQ(rows_of(back.out), rows_of(first.out));
  }
  // The old style keeps positions to the written precision and the motion
  // as direct or retrograde only, and has no East Point of its own.
  RunResult first = run_in(
      dir, std::vector<std::string>{"-Yo", "-u"} + SEATTLE + std::vector<std::string>{"-o0", "old.dat"});
  std::vector<std::string> lines = lines_of(dir.read("old.dat"));
  EXPECT_EQ(lines.size(), 28u * 2u + 6u);
  EXPECT_EQ(lines[0], "Sun:  9  5 14.2334172");
  EXPECT_EQ(lines[56], "H_a:  6  9 39.8977828");
  RunResult back = run_in(dir, {"-YQ", "0", "-u", "-i", "old.dat"});
  std::vector<std::string> a = lines_of(first.out), b = lines_of(back.out);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 3; i < a.size(); ++i) {
    if (a[i].rfind("East", 0) == 0) continue;
    // Name, position, retrograde mark and latitude agree.
    EXPECT_EQ(a[i].substr(0, 23), b[i].substr(0, 23)) << i;
  }
  run_in(dir, std::vector<std::string>{"-Yo"} + SEATTLE + std::vector<std::string>{"-o0", "old20.dat"});
  EXPECT_EQ(lines_of(dir.read("old20.dat")).size(), 20u * 2u + 6u);
}

}  // namespace
