// The time searches, the ephemeris table and the calendars as users meet
// them: whole displays of the built program, byte for byte, against texts
// worked out by search_model.py from the rules and an independent cast; then
// what the searches leave behind for the displays after them, and bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::joined;
using testsupport::read_file;
using testsupport::run_zodivane;
using testsupport::RunResult;
using testsupport::with_unpaged_sample_chart;
using Words = std::vector<std::string>;

// Rome in October 1582, the month of the calendar reform.
const Words REFORM = {"-qa", "10", "10", "1582", "12:00", "-1", "12E29", "41N54"};
// Rome on the Ides of March, 44 BC (the year -44 counts a year 0).
const Words CAESAR = {"-qa", "3", "15", "-44", "11:00", "-0:30", "12E29", "41N54"};
// New York on a day of daylight-saving time.
const Words SUMMER = {"-qb", "7", "4", "1976", "12:00", "1", "5", "74W00", "40N43"};
const Words LEAP = {"-qa", "2", "29", "2000", "0:00", "0", "0E00", "0N00"};

RunResult run_unpaged(const Words& chart, const Words& extra) {
  return run_zodivane(joined(joined({"-YQ", "0"}, chart), extra));
}

std::string expected(const std::string& name) {
  return read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/search_" + name + ".txt");
}

struct DisplayCase {
  const char* name;
  Words chart;
  Words switches;
};

class SearchDisplays : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SearchDisplays, PrintTheModelsText) {
  const DisplayCase& c = GetParam();
  const RunResult result = run_unpaged(c.chart, c.switches);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, expected(c.name));
}

const Words SAMPLE = testsupport::SAMPLE_CHART;

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchDisplays,
    ::testing::Values(
        // A day in twelve steps; a month with sign changes, stations, moon
        // phases and several events in one minute; the ides of March 44 BC;
        // 48 steps of a daylight-saving day.
        DisplayCase{"day", SAMPLE, {"-d"}}, DisplayCase{"day_month", SAMPLE, {"-dm"}},
        DisplayCase{"day_bc", CAESAR, {"-dm"}}, DisplayCase{"day_summer", SUMMER, {"-d", "48"}},
        // The year of the reform, one step a day, each day with its own date.
        DisplayCase{"day_reform_year", REFORM, {"-dy"}},
        // Two years of the progressed chart; a year by solar arc, where the
        // node and the south node keep their opposition without reporting it.
        DisplayCase{"day_progressed", SAMPLE, {"-dpY", "2020", "2"}},
        DisplayCase{"day_solar_arc", SAMPLE, {"-dp0y", "2020"}},
        // A month of transits; the reform month; two years counted back;
        // returns (the Moon's, Mercury's and the Sun's, but none of the
        // points that turn once a day); three years of progressions.
        DisplayCase{"transit_month", SAMPLE, {"-t", "8", "1995"}},
        DisplayCase{"transit_reform", SAMPLE, {"-t", "10", "1582"}},
        DisplayCase{"transit_years_back", SAMPLE, {"-tY", "1996", "-2"}},
        DisplayCase{"transit_returns", SAMPLE, {"-tr", "7", "1996"}},
        DisplayCase{"transit_progressed", SAMPLE, {"-tpY", "2020", "3"}},
        // The aspects of the chart by strength; the transits of a date by
        // strength, and only the returns among them.
        DisplayCase{"day_influences", SAMPLE, {"-D"}},
        DisplayCase{"transit_influences", SAMPLE, {"-T", "8", "15", "1995"}},
        DisplayCase{"transit_influences_returns", SUMMER, {"-Tr", "7", "4", "2001"}},
        // The ephemeris of a month, of the reform month, with seconds in 44
        // BC, with latitudes, and of two years.
        DisplayCase{"ephemeris", SAMPLE, {"-E"}}, DisplayCase{"ephemeris_reform", REFORM, {"-E"}},
        DisplayCase{"ephemeris_bc_seconds", CAESAR, {"-E", "-b0", "-b"}},
        DisplayCase{"ephemeris_parallels", SUMMER, {"-E", "-gp", "-g"}},
        DisplayCase{"ephemeris_two_years", SAMPLE, {"-EY", "2"}},
        // The calendars of a month, of the reform month and year, and of a
        // leap year.
        DisplayCase{"calendar", SAMPLE, {"-K"}}, DisplayCase{"calendar_reform", REFORM, {"-K"}},
        DisplayCase{"calendar_year_reform", REFORM, {"-Ky"}},
        DisplayCase{"calendar_year_leap", LEAP, {"-Ky"}}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// The text a display prints last: everything after the last blank line.
std::string last_display(const std::string& out) {
  const std::size_t at = out.rfind("\n\n");
  return at == std::string::npos ? out : out.substr(at + 2);
}

TEST(SearchesProgram, LeaveTheMainChartAsTheActionCastIt) {
  // A display after each search shows the chart alone, or, progressed by
  // "-p", the progressed chart: "-D" its aspects, "-T" the transits to it.
  struct Case {
    Words search, after;
  } cases[] = {
      {{"-d"}, {"-D"}},
      {{"-dp", "8", "2020"}, {"-D"}},
      {{"-dp0", "8", "2020"}, {"-D"}},
      {{"-E"}, {"-T", "8", "15", "2020"}},
      {{"-t", "8", "2020"}, {"-T", "8", "15", "2020"}},
  };
  for (const Words& progressed : {Words{}, Words{"-p", "8", "1", "2020"}}) {
    for (const Case& c : cases) {
      // "-dp0" asks for solar arcs, for the chart's own progression too.
      Words progression = progressed;
      if (!progression.empty() && c.search[0] == "-dp0") progression[0] = "-p0";
      const std::string alone = run_zodivane(with_unpaged_sample_chart(joined(progression, c.after))).out;
      ASSERT_NE(alone, "");
      const RunResult result =
          run_zodivane(with_unpaged_sample_chart(joined(joined(progression, c.search), c.after)));
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(last_display(result.out), alone)
          << c.search[0] << " with " << progression.size() << " words of -p";
    }
  }
}

TEST(SearchesProgram, SearchesThatFindNothingSaySo) {
  EXPECT_EQ(run_zodivane(with_unpaged_sample_chart({"-tY", "1990", "0"})).out, "No transits found.\n");
  // A year past the calendar's arithmetic is not searched.
  EXPECT_EQ(run_zodivane(with_unpaged_sample_chart({"-ty", "2147483647"})).out, "No transits found.\n");
  // Only the Sun, which makes no aspect to itself and changes no sign today.
  const RunResult day = run_zodivane(with_unpaged_sample_chart({"-R0", "Sun", "-d"}));
  EXPECT_EQ(day.out, "No transit events found.\n");
  EXPECT_EQ(day.status, 0);
}

TEST(SearchesProgram, BadSpansAreRefused) {
  struct Case {
    Words words;
    const char* value;
  } cases[] = {
      {{"-dY", "0"}, "Value 0 passed to switch -dY out of range."},
      {{"-EY", "-3"}, "Value -3 passed to switch -EY out of range."},
      {{"-t", "13", "1995"}, "Value 13 passed to switch -t out of range."},
      {{"-dp", "0", "1995"}, "Value 0 passed to switch -dp out of range."},
  };
  for (const Case& c : cases) {
    const RunResult result = run_zodivane(with_unpaged_sample_chart(c.words));
    EXPECT_EQ(result.status, 1) << c.words[0];
    EXPECT_NE(result.err.find(c.value), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << c.words[0];
  }
}

TEST(SearchesProgram, AHugeSearchPagesAndEndsAtThePause) {
  // Two billion years of transits: the year count neither overflows nor
  // runs on unseen; the first page waits, and the end of input ends the run.
  testsupport::RunOptions options;
  options.timeout_seconds = 20;
  const RunResult result = run_zodivane(testsupport::with_sample_chart({"-tY", "1990", "2000000000"}), options);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.out.find("Press return to continue scrolling"), std::string::npos);
}

TEST(SearchesProgram, KeepsEveryEventOfACrowdedDay) {
  // All 18 aspects among the planets, points and stars, in the ninth
  // harmonic, where the Moon sweeps a quarter of the circle in the day's one
  // step: far more than 150 events on one day, and every one is printed.
  const RunResult result = run_zodivane(with_unpaged_sample_chart({"-A", "18", "-U", "-x", "9", "-d", "1"}));
  EXPECT_EQ(result.status, 0);
  int lines = 0;
  for (char ch : result.out) lines += ch == '\n';
  EXPECT_GT(lines, 600);
}

}  // namespace
