// The program as a whole, from outside: several displays asked for at once,
// the cycles of a run and the files an action writes, each compared with
// what the same request gives when it is made another way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::TempDir;
using testsupport::with_unpaged_sample_chart;
using Words = std::vector<std::string>;

// Every text display of one chart, in the order they are printed whatever
// order they are asked for in. (The horizon and the risings, and the month
// and the year calendar, share one selection each: one of each pair. The
// progressed forms of the searches are left out: a progressed search asked
// for once makes every later search of the run progressed. The searches
// share their month and year, so they are given the same one, January, as
// the month search "-dm" sets it.)
const std::vector<Words> ORDERED_DISPLAYS = {
    {"-v"},
    {"-w"},
    {"-g0"},
    {"-a"},
    {"-m"},
    {"-Zd"},
    {"-S"},
    {"-l"},
    {"-j"},
    {"-L"},
    {"-Ky"},
    {"-d"},
    {"-D"},
    {"-E"},
    {"-t", "9", "1995"},
    {"-T", "9", "1", "1995"},
    {"-P"},
};
const std::vector<Words> ORDERED_OTHER_FORMS = {
    {"-v"},
    {"-w"},
    {"-g"},
    {"-a"},
    {"-m"},
    {"-Z"},
    {"-S"},
    {"-l"},
    {"-j0"},
    {"-L"},
    {"-K"},
    {"-dm"},
    {"-D"},
    {"-Ey"},
    {"-t", "1", "1996"},
    {"-T", "1", "1", "1996"},
    {"-Pz"},
};

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Days added to a date are counted on the calendar as it was kept: the ten
// days dropped in October 1582 are not counted, on either side of the gap.
TEST(DaysAdded, CountAcrossTheCalendarReform) {
  struct ReformCase {
    Words date;    // month, day, year given
    Words offset;  // the days switch
    Words moved;   // month, day, year the days lead to
    std::string shown;
  };
  const std::vector<ReformCase> cases = {
      {{"10", "1", "1582"}, {"-+", "20"}, {"10", "31", "1582"}, "Sun Oct 31, 1582"},
      {{"10", "20", "1582"}, {"--", "10"}, {"9", "30", "1582"}, "Sun Sep 30, 1582"},
      {{"10", "15", "1582"}, {"--"}, {"10", "4", "1582"}, "Thu Oct  4, 1582"},
      {{"10", "4", "1582"}, {"-+"}, {"10", "15", "1582"}, "Fri Oct 15, 1582"},
      {{"12", "31", "1999"}, {"-+y"}, {"12", "30", "2000"}, "Sat Dec 30, 2000"},
  };
  const Words rest = {"12:00", "0", "0E", "0N"};
  for (const ReformCase& c : cases) {
    Words given = {"-YQ", "0", "-qa"};
    given.insert(given.end(), c.date.begin(), c.date.end());
    given.insert(given.end(), rest.begin(), rest.end());
    given.insert(given.end(), c.offset.begin(), c.offset.end());
    Words direct = {"-YQ", "0", "-qa"};
    direct.insert(direct.end(), c.moved.begin(), c.moved.end());
    direct.insert(direct.end(), rest.begin(), rest.end());
    const auto moved = run_zodivane(given);
    const auto expected = run_zodivane(direct);
    EXPECT_EQ(first_line(moved.out),
              "Zodivane 5.40 chart for " + c.shown + " 12:00pm (ST +0:00 GMT)   0:00W  0:00N")
        << c.date[0] << "/" << c.date[1] << " " << c.offset[0];
    EXPECT_EQ(moved.out, expected.out) << c.date[0] << "/" << c.date[1] << " " << c.offset[0];
    EXPECT_EQ(moved.status, 0);
  }
}

// All the displays at once, asked for last first: each comes out as it does
// alone, in its fixed place, one blank line after the one before it. The
// sectors bring the chart header only when they come first; the sample chart
// has neither name nor place, so its header is one line.
TEST(DisplaysTogether, EveryDisplayInItsPlace) {
  for (const Words& extra : {Words{}, Words{"-I"}}) {
    for (const std::vector<Words>* displays : {&ORDERED_DISPLAYS, &ORDERED_OTHER_FORMS}) {
      std::string expected;
      Words all = extra;
      for (const Words& display : *displays) {
        const auto alone = run_zodivane(with_unpaged_sample_chart(testsupport::joined(display, extra)));
        ASSERT_EQ(alone.status, 0) << display[0] << alone.err;
        std::string text = alone.out;
        if (display[0].rfind("-l", 0) == 0) {
          ASSERT_EQ(text.rfind("Zodivane 5.40 chart for ", 0), 0u);
          if (!expected.empty()) text = text.substr(text.find('\n') + 1);
        }
        expected += (expected.empty() ? "" : "\n\n") + text;
        all.insert(all.begin(), display.begin(), display.end());
      }
      const auto together = run_zodivane(with_unpaged_sample_chart(all));
      EXPECT_EQ(together.out, expected) << (*displays)[2][0] << " " << extra.size();
      EXPECT_EQ(together.err, "");
      EXPECT_EQ(together.status, 0);
    }
  }
}

// The chart file and the position file are written after the displays, and
// hold the chart given whatever the displays cast meanwhile: the searches
// borrow the chart being cast and the pictures draw from it.
TEST(ChartFiles, TheSameAfterEveryKindOfDisplay) {
  TempDir dir;
  const std::vector<Words> displays = {{"-v"},
                                       {"-g0"},
                                       {"-Zd"},
                                       {"-l"},
                                       {"-j"},
                                       {"-L"},
                                       {"-d"},
                                       {"-dp", "9", "1995"},
                                       {"-D"},
                                       {"-E"},
                                       {"-t", "9", "1995"},
                                       {"-tr", "9", "1995"},
                                       {"-T", "9", "1", "1995"},
                                       {"-P"},
                                       {"-I", "-a"},
                                       {"-X", "-Xo", dir.file("wheel.bmp")},
                                       {"-X", "-E", "-Xo", dir.file("graph.bmp")},
                                       {"-X", "-XG", "-Xo", dir.file("globe.bmp")}};
  for (const char* kind : {"-o", "-o0"}) {
    const auto plain = run_zodivane(with_unpaged_sample_chart({kind, dir.file("plain.dat")}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string expected = dir.read("plain.dat");
    for (const Words& display : displays) {
      const auto written = run_zodivane(
          with_unpaged_sample_chart(testsupport::joined(display, {kind, dir.file("after.dat")})));
      EXPECT_EQ(written.status, 0) << kind << " " << display[0];
      EXPECT_EQ(dir.read("after.dat"), expected) << kind << " " << display[0];
    }
  }
}

// The displays that cast other moments (the sectors, the risings, the event,
// ephemeris and transit searches) leave the chart on display as they found
// it: a comparison, a composite, or a chart given by its positions alone,
// which casting the first chart again would not give back.
TEST(DisplaysTogether, LaterDisplaysShowTheChartOnDisplay) {
  TempDir dir;
  const auto first =
      run_zodivane(with_unpaged_sample_chart({"-zi", "Pat", "Seattle", "-o", dir.file("a.dat")}));
  const auto second =
      run_zodivane({"-qb", "3", "15", "1980", "6:15", "0", "0", "0W10", "51N30", "-o", dir.file("b.dat")});
  const auto positions = run_zodivane(with_unpaged_sample_chart({"-o0", dir.file("p.dat")}));
  ASSERT_EQ(first.status + second.status + positions.status, 0);
  const std::vector<Words> charts = {{"-r", dir.file("a.dat"), dir.file("b.dat")},
                                     {"-rc", dir.file("a.dat"), dir.file("b.dat")},
                                     {"-r0", dir.file("a.dat"), dir.file("b.dat")},
                                     {"-i", dir.file("p.dat")}};
  const std::vector<Words> borrowing = {
      {"-Zd"}, {"-l"}, {"-d"}, {"-E"}, {"-t", "9", "1995"}, {"-T", "9", "1", "1995"}};
  for (const Words& chart : charts) {
    const Words unpaged = testsupport::joined({"-YQ", "0"}, chart);
    const auto parts = run_zodivane(testsupport::joined(unpaged, {"-P"}));
    for (const Words& display : borrowing) {
      const auto alone = run_zodivane(testsupport::joined(unpaged, display));
      const auto both = run_zodivane(testsupport::joined(testsupport::joined(unpaged, display), {"-P"}));
      EXPECT_EQ(both.out, alone.out + "\n\n" + parts.out) << chart[0] << " " << display[0];
      EXPECT_EQ(both.status, 0);
    }
  }
}

// A composite's position file holds the composite, also after a picture or
// a search that cast other moments.
TEST(ChartFiles, ACompositeAfterAPictureOrASearch) {
  TempDir dir;
  const auto first = run_zodivane(with_unpaged_sample_chart({"-o", dir.file("a.dat")}));
  const auto second =
      run_zodivane({"-qb", "3", "15", "1980", "6:15", "0", "0", "0W10", "51N30", "-o", dir.file("b.dat")});
  ASSERT_EQ(first.status + second.status, 0);
  const Words composite = {"-YQ", "0", "-rc", dir.file("a.dat"), dir.file("b.dat"), "-o0"};
  ASSERT_EQ(run_zodivane(testsupport::joined(composite, {dir.file("plain.dat")})).status, 0);
  const std::string expected = dir.read("plain.dat");
  const std::vector<Words> displays = {{"-X", "-E", "-Xo", dir.file("graph.bmp")},
                                       {"-X", "-l", "-Xo", dir.file("sectors.bmp")},
                                       {"-t", "9", "1995"},
                                       {"-Zd", "-d"}};
  for (const Words& display : displays) {
    const auto written =
        run_zodivane(testsupport::joined(testsupport::joined(composite, {dir.file("after.dat")}), display));
    EXPECT_EQ(written.status, 0) << display[1];
    EXPECT_EQ(dir.read("after.dat"), expected) << display[1];
  }
}

// A chart file is written after the action whose line asked for it: at the
// prompt each line names its own file and kind, and a later line that names
// none leaves the files of the earlier ones as they were.
TEST(ChartFiles, EachTypedLineWritesWhatItAsks) {
  TempDir dir;
  testsupport::RunOptions options;
  options.cwd = dir.path();
  options.input =
      "-qa 8 1 1995 18:30 5 122W20 47N36 -K -o a.dat\n"
      "-qa 3 15 1980 6:15 0 0W10 51N30 -K -o b.dat\n"
      "-qa 3 15 1980 6:15 0 0W10 51N30 -K -o0 p.dat\n"
      "-qa 7 4 1976 12:00 5 74W00 40N43 -K -o c.dat\n"
      "-qa 1 1 2000 0:00 0 0E00 0N00 -K\n"
      ".\n";
  const auto result = run_zodivane({"-YQ", "0", "-Q0"}, options);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 2);
  const std::string none = "-zi \"\" \"\"\n";
  EXPECT_EQ(dir.read("a.dat"),
            "@0102  ; Zodivane chart info.\n-qb Aug 1 1995  6:30pm ST +5:00 122:20W 47:36N\n" + none);
  EXPECT_EQ(dir.read("b.dat"),
            "@0102  ; Zodivane chart info.\n-qb Mar 15 1980  6:15am ST +0:00   0:10W 51:30N\n" + none);
  EXPECT_EQ(dir.read("p.dat").substr(0, 38), "@0203  ; Zodivane chart positions.\n-zi");
  EXPECT_EQ(dir.read("c.dat"),
            "@0102  ; Zodivane chart info.\n-qb Jul 4 1976 12:00pm ST +5:00  74:00W 40:43N\n" + none);
}

}  // namespace
