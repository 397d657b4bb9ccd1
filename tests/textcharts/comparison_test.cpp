// The relationship displays as users meet them: two charts read from
// position files compared in a grid and in lists, their composite, the date
// difference, and the time-space midpoint. The expected texts come from
// data/comparison_model.py, which works them out from the row formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "textcharts/listing_fixture.h"

namespace {

using listingtest::expected;
using testsupport::joined;
using testsupport::run_zodivane;
using testsupport::RunResult;
using testsupport::TempDir;

std::string data_file(const char* name) {
  return std::string(ZDVN_TEST_DATA) + "/textcharts/data/" + name;
}

// "-R" leaves the planets and the Node; the two charts come from position
// files, so every position shown is one the model knows exactly.
std::vector<std::string> two_position_charts(const char* mode, const std::vector<std::string>& extra) {
  return joined(
      {"-YQ", "0", "-R", mode, data_file("comparison_first.dat"), data_file("comparison_second.dat")}, extra);
}

TEST(ComparisonDisplays, WholeDisplaysOfTwoPositionCharts) {
  struct Case {
    const char* mode;
    std::vector<std::string> extra;
    const char* file;
  };
  const Case cases[] = {
      // Both charts keep the positions of their files: the second chart is
      // read first and survives the reading of the first.
      {"-r0", {"-g"}, "comparison_grid.txt"},
      {"-r0", {"-g0"}, "comparison_grid_midpoints.txt"},
      // An exact Sun on Sun has the power 30.00 and heads the list; equal
      // powers follow the loop order.
      {"-r0", {"-a0"}, "comparison_aspects.txt"},
      {"-rt", {"-aa"}, "comparison_aspects_applying.txt"},
      {"-r0", {"-m0"}, "comparison_midpoints.txt"},
      // Composites across 0 Aries and of exact opposites, with cusps turned
      // back round the composite Midheaven; weights 1 and 1, then 1 and 3.
      {"-rc", {}, "composite_listing.txt"},
      {"-rc0", {"1", "3"}, "composite_listing_1_3.txt"},
      // The second chart's bodies in the first chart's houses.
      {"-r", {}, "synastry_listing.txt"},
  };
  for (const Case& c : cases) {
    RunResult r = run_zodivane(two_position_charts(c.mode, c.extra));
    EXPECT_EQ(r.out, expected(c.file)) << c.file;
    EXPECT_EQ(r.err, "") << c.file;
    EXPECT_EQ(r.status, 0) << c.file;
  }
}

TEST(ComparisonDisplays, ARelationshipChartIsWrittenAndKeptForTheNextCycle) {
  TempDir dir;
  // The composite's positions go into the position file "-o0" writes, and
  // read back they are the composite again.
  RunResult written = run_zodivane(two_position_charts("-rc", {"-o0", dir.file("composite.dat")}));
  ASSERT_EQ(written.status, 0);
  RunResult read = run_zodivane({"-YQ", "0", "-R", "-i", dir.file("composite.dat")});
  EXPECT_EQ(read.out, expected("composite_listing.txt"));
  // The next cycle finds the first chart as the chart of the last action.
  dir.write("a.dat", "@0102\n-qa 8 1 1995 18:30 24 122W20 47N36\n-zi \"Ann\" \"Here\"\n");
  dir.write("b.dat", "@0102\n-qa 3 20 1990 6:15 -1 2E21 48N52\n");
  testsupport::RunOptions typed;
  typed.input = "-i set\n.\n";
  RunResult next = run_zodivane({"-YQ", "0", "-Q", "-rc", dir.file("a.dat"), dir.file("b.dat")}, typed);
  const std::string first_alone = run_zodivane({"-YQ", "0", "-i", dir.file("a.dat")}).out;
  EXPECT_NE(next.out.find("chart (Composite)\n"), std::string::npos) << next.out;
  EXPECT_NE(next.out.find(first_alone), std::string::npos) << next.out;
  EXPECT_EQ(next.status, 2);
}

TEST(ComparisonDisplays, TheFirstPositionChartIsTheChartOfTheLastAction) {
  // After a relationship of position files the next cycle's "set" (and
  // "nul") is the first chart as its file gave it, with the harmonic in
  // force applied once, not the second chart's bodies the displays showed.
  const std::string first = data_file("comparison_first.dat");
  const std::string alone = run_zodivane({"-YQ", "0", "-x", "2", "-i", first}).out;
  for (const char* mode : {"-r0", "-rc", "-rt"}) {
    for (const char* name : {"set", "nul"}) {
      testsupport::RunOptions typed;
      typed.input = std::string("-i ") + name + "\n.\n";
      RunResult r = run_zodivane(
          {"-YQ", "0", "-x", "2", "-Q", mode, first, data_file("comparison_second.dat"), "-a"}, typed);
      const std::size_t prompt = r.out.find("Input command line > \n");
      ASSERT_NE(prompt, std::string::npos) << r.out;
      const std::string next = r.out.substr(prompt + 22);
      EXPECT_EQ(next.substr(0, alone.size()), alone) << mode << " " << name;
      EXPECT_EQ(r.status, 2);
    }
  }
}

TEST(ComparisonDisplays, OldStylePositionFileAsTheSecondChart) {
  // The old style keeps the longitudes, and the grid of aspects reads no more.
  TempDir dir;
  ASSERT_EQ(run_zodivane({"-R", "-i", data_file("comparison_second.dat"), "-Yo", "-o0", dir.file("old.dat")})
                .status,
            0);
  RunResult r =
      run_zodivane({"-YQ", "0", "-R", "-r0", data_file("comparison_first.dat"), dir.file("old.dat"), "-g"});
  EXPECT_EQ(r.out, expected("comparison_grid.txt"));
  EXPECT_EQ(r.status, 0);
}

TEST(ComparisonDisplays, ComparisonDisplaysOnlyForChartsKeptApart) {
  // In a synastry the lists are those of the one chart it shows.
  RunResult synastry = run_zodivane(two_position_charts("-r", {"-a"}));
  EXPECT_EQ(synastry.out.find(" with "), std::string::npos) << synastry.out;
  EXPECT_NE(synastry.out.find(" Con "), std::string::npos) << synastry.out;
  // The date difference shows only in its own mode, in place of the listing.
  RunResult listing = run_zodivane(two_position_charts("-r0", {"-v"}));
  EXPECT_EQ(listing.out.find("Differences"), std::string::npos);
  EXPECT_EQ(listing.out.substr(0, 39), "Zodivane 5.40 chart (No time or space)\n");
}

// A chart file of one moment at Greenwich's meridian and the equator.
std::string moment_file(const std::string& date_time_zone) {
  return "@0102\n-qa " + date_time_zone + " 0 0\n";
}

TEST(ComparisonDisplays, DateDifference) {
  // The pairs of comparison_model.py: the Julian 4 October 1582 and the
  // Gregorian 15 October, the next day; the Ides of March of 44 BC and
  // 1 January AD 14.
  struct Case {
    const char* first;
    const char* second;
    const char* file;
  };
  const Case cases[] = {
      {"10 4 1582 21:30 0", "10 15 1582 6:15 -1", "date_difference_reform.txt"},
      {"3 15 44BC 11:00 -2", "1 1 14 0:00 0", "date_difference_bc.txt"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    dir.write("one.dat", moment_file(c.first));
    dir.write("two.dat", moment_file(c.second));
    for (const auto& order :
         {std::vector<std::string>{"-rd", dir.file("one.dat"), dir.file("two.dat")},
          std::vector<std::string>{"-rd", dir.file("two.dat"), dir.file("one.dat"), "-v"}}) {
      RunResult r = run_zodivane(order);
      EXPECT_EQ(r.out, expected(c.file)) << c.file;
      EXPECT_EQ(r.status, 0);
    }
  }
  // A chart given by its positions has no date to count from.
  RunResult positions = run_zodivane({"-rd", data_file("comparison_first.dat"), dir.file("two.dat")});
  EXPECT_NE(positions.out.find("Days   : 0\n"), std::string::npos) << positions.out;
  EXPECT_NE(positions.err.find("A date difference needs two charts with a date."), std::string::npos);
  // A chart compared with itself is no time apart.
  dir.write("one.dat", moment_file("8 1 1995 18:30 5"));
  RunResult same = run_zodivane({"-rd", dir.file("one.dat"), dir.file("one.dat")});
  EXPECT_NE(same.out.find("Days   : 0\nHours  : 0\nMinutes: 0\nSeconds: 0\n"), std::string::npos) << same.out;
}

TEST(ComparisonDisplays, TimeSpaceMidpointIsTheChartOfTheMeanMoment) {
  struct Case {
    const char* first;
    const char* second;
    // The mean moment and place worked out by hand, as a single chart.
    std::vector<std::string> single;
    const char* written;  // the date line of the chart file "-o" writes
    // The weights of "-rm0", or none for "-rm".
    std::vector<std::string> weights = {};
  };
  const Case cases[] = {
      // Greenwich 20:00 and 22:00 on 1 January: the mean 21:00 is 2:00 the
      // next morning on a clock five hours ahead.
      {"1 2 2000 1:00 -5 75E00 20N00",
       "1 2 2000 3:00 -5 85E00 30N00",
       {"-qa", "1", "2", "2000", "2:00", "-5", "80E00", "25N00"},
       "-qb Jan 2 2000  2:00am ST -5:00  80:00E 25:00N\n"},
      // 175 W and 165 E meet across the date line at 175 E; Greenwich 7:00
      // and 21:00 on 11 June.
      {"6 10 2001 20:00 11 175W00 10S00",
       "6 12 2001 8:00 -11 165E00 30S00",
       {"-qa", "6", "11", "2001", "14:00", "0", "175E00", "20S00"},
       "-qb Jun 11 2001  2:00pm ST +0:00 175:00E 20:00S\n"},
      // West of Greenwich the mean clock time falls before local midnight.
      {"3 1 1990 18:00 8 122W20 47N36",
       "3 1 1990 20:00 8 122W20 47N36",
       {"-qa", "3", "1", "1990", "19:00", "8", "122W20", "47N36"},
       "-qb Mar 1 1990  7:00pm ST +8:00 122:20W 47:36N\n"},
      // Weights 1 and 3: the mean lies a quarter of the way from the first
      // chart to the second, Greenwich 20:00 and 24:00 giving 21:00.
      {"1 2 2000 1:00 -5 75E00 20N00",
       "1 2 2000 5:00 -5 95E00 40N00",
       {"-qa", "1", "2", "2000", "2:00", "-5", "80E00", "25N00"},
       "-qb Jan 2 2000  2:00am ST -5:00  80:00E 25:00N\n",
       {"1", "3"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    dir.write("a.dat", std::string("@0102\n-qa ") + c.first + "\n-zi \"Ann\" \"Here\"\n");
    dir.write("b.dat", std::string("@0102\n-qa ") + c.second + "\n-zi \"Ben\" \"There\"\n");
    RunResult midpoint =
        run_zodivane(joined({c.weights.empty() ? "-rm" : "-rm0", dir.file("a.dat"), dir.file("b.dat")},
                            joined(c.weights, {"-o", dir.file("out.dat")})));
    RunResult single = run_zodivane(joined(c.single, {"-zi", "Ann", "Here"}));
    EXPECT_EQ(midpoint.out, single.out) << c.first;
    EXPECT_EQ(midpoint.status, 0);
    std::string file = dir.read("out.dat");
    EXPECT_EQ(file.substr(file.find('\n') + 1, file.find("-zi") - file.find('\n') - 1), c.written) << file;
  }
}

TEST(ComparisonDisplays, SolarArcDirectionsToTheSecondChart) {
  // Day number 2449931 is 1 August 1995; 30 October 2056 at 8:30, five hours
  // west, is 2472302 and 13:30 Greenwich, 22371.5625 days or 61.25 years on.
  // So the directed Sun stands 61 degrees 15 minutes past the natal one
  // (Leo into Libra), a sextile 1:15 wide; its power is 30 x 0.6 x (1 -
  // 1.25 / 8), 8 being the sextile's 6 degrees and the Sun's 1 twice over.
  TempDir dir;
  dir.write("natal.dat", moment_file("8 1 1995 18:30 5"));
  dir.write("then.dat", moment_file("10 30 2056 8:30 5"));
  RunResult r = run_zodivane({"-rp0", dir.file("natal.dat"), dir.file("then.dat"), "-R0", "Sun", "-a0"});
  EXPECT_EQ(r.out,
            "  1:     Sun (Leo) Sex with (Lib) Sun       - orb: +1,15' - power: 15.19\n"
            "\n"
            "Sum power: 15.19 - Average power: 15.19\n"
            "Con:  0   Opp:  0   Squ:  0   Tri:  0   Sex:  1\n"
            "Sun:  2\n");
  EXPECT_EQ(r.status, 0);
}

TEST(ComparisonDisplays, HeadersOfRelationshipCharts) {
  TempDir dir;
  dir.write("a.dat", "@0102\n-qa 8 1 1995 18:30 24 122W20 47N36\n");
  dir.write("b.dat", "@0102\n-qa 3 20 1990 6:15 -1 2E21 48N52\n");
  RunResult composite = run_zodivane({"-rc", dir.file("a.dat"), dir.file("b.dat")});
  EXPECT_EQ(composite.out.substr(0, composite.out.find('\n') + 1), "Zodivane 5.40 chart (Composite)\n");
  // Local mean time in the first chart shows as the zone of its longitude.
  RunResult synastry = run_zodivane({"-r", dir.file("a.dat"), dir.file("b.dat")});
  EXPECT_EQ(synastry.out.substr(0, synastry.out.find('\n') + 1),
            "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (ST -8:09 GMT) 122:20W 47:36N\n");
}

TEST(ComparisonDisplays, BadChartFiles) {
  TempDir dir;
  dir.write("good.dat", moment_file("8 1 1995 18:30 5"));
  dir.write("binary.dat", std::string("\x01\x02\x03\x00\xff", 5));
  dir.write("truncated.dat", "12\n21\n1998\n10.45\n");
  dir.write("loop.dat", "@0102\n-r " + dir.file("loop.dat") + " " + dir.file("loop.dat") + "\n");
  const std::string good = dir.file("good.dat");
  const std::string out = dir.file("out.dat");
  struct Case {
    std::vector<std::string> words;
    std::string err;
    int status;
  };
  const Case cases[] = {
      {{"-r", good, dir.file("missing.dat")},
       "Zodivane: File '" + dir.file("missing.dat") + "' not found.\n",
       1},
      {{"-rc", dir.file("missing.dat"), good},
       "Zodivane: File '" + dir.file("missing.dat") + "' not found.\n",
       1},
      {{"-r0", good, dir.path()}, "Zodivane: File '" + dir.path() + "' not found.\n", 1},
      {{"-rm", dir.file("binary.dat"), good},
       "The chart info file is not in any valid format (character 1).\n",
       1},
      {{"-rd", good, dir.file("truncated.dat")},
       "Values in old style chart info file are out of range.\n",
       1},
  };
  for (const Case& c : cases) {
    RunResult r = run_zodivane(joined(c.words, {"-o", out}));
    EXPECT_EQ(r.out, "") << c.words[2];
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.status, c.status) << c.words[2];
    EXPECT_EQ(testsupport::read_file(out), "") << "nothing is written for " << c.words[2];
  }
  // A chart file that names itself ends, refused, at the nesting limit.
  RunResult loop = run_zodivane({"-r", dir.file("loop.dat"), good});
  EXPECT_EQ(loop.out, "");
  EXPECT_NE(loop.err.find("nested too deeply"), std::string::npos) << loop.err;
  // The same file twice is a chart and its own copy.
  RunResult twice = run_zodivane({"-YQ", "0", "-r0", good, good, "-a"});
  EXPECT_EQ(twice.status, 0);
  EXPECT_EQ(twice.out.substr(0, 5), "  1: ") << twice.out;
}

}  // namespace
