// Whole listings of cast charts, byte for byte. The positions in the
// expected files agree with an independent ephemeris (swetest, 1 Aug 1995
// 23:30 UT) to the printed minute: Sun 9Leo14'28", Moon 12Lib06'41",
// Pluto 27Sco49'43", Ascendant 6Sag40'07", 4th cusp 0Ari17'29".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"
#include "textcharts/listing_fixture.h"

namespace {

using listingtest::expected;
using testsupport::run_zodivane;
using testsupport::RunResult;
using testsupport::with_unpaged_sample_chart;

TEST(ListingOfACastChart, Layouts) {
  struct Case {
    std::vector<std::string> extra;
    const char* file;
  };
  const Case cases[] = {
      // No name or place, retrograde Jupiter to Pluto.
      {{}, "chart_goal.txt"},
      // Name and place, three restricted objects, Uranians and stars.
      {{"-zi", "Jane Doe", "Seattle, WA", "-u", "-U", "-R", "Moon", "Venus", "Chiron"}, "chart_full.txt"},
      // Heliocentric, place only.
      {{"-h", "-zi", "", "Seattle, WA"}, "chart_helio.txt"},
      // The wide form with the cusp objects, name only.
      {{"-b0", "_b", "-C", "-zi", "Jane Doe", ""}, "chart_wide.txt"},
  };
  for (const Case& c : cases) {
    RunResult r = run_zodivane(with_unpaged_sample_chart(c.extra));
    EXPECT_EQ(r.out, expected(c.file)) << c.file;
    EXPECT_EQ(r.err, "") << c.file;
    EXPECT_EQ(r.status, 0) << c.file;
  }
  // The goal of the whole: the standard listing from the command line.
  EXPECT_EQ(run_zodivane(testsupport::with_sample_chart()).out, expected("chart_goal.txt"));
}

// The star rows of a listing: (k, name, magnitude).
struct StarRow {
  int k;
  std::string name;
  double magnitude;
};

std::vector<StarRow> star_rows(const std::string& listing) {
  std::vector<StarRow> rows;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find("Star #");
    if (at == std::string::npos) continue;
    rows.push_back({std::stoi(line.substr(at + 6, 2)), line.substr(0, 4), std::stod(line.substr(at + 10))});
  }
  return rows;
}

TEST(ListingOfACastChart, StarsInEveryOrder) {
  for (const char* order : {"-U", "-Uz", "-Ul", "-Un", "-Ub"}) {
    std::vector<StarRow> rows = star_rows(run_zodivane(with_unpaged_sample_chart({order})).out);
    ASSERT_EQ(rows.size(), 47u) << order;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].k, static_cast<int>(i) + 1);
  }
  std::vector<StarRow> by_name = star_rows(run_zodivane(with_unpaged_sample_chart({"-Un"})).out);
  std::vector<StarRow> by_brightness = star_rows(run_zodivane(with_unpaged_sample_chart({"-Ub"})).out);
  for (std::size_t i = 1; i < 47; ++i) {
    EXPECT_LE(by_name[i - 1].name, by_name[i].name);
    EXPECT_LE(by_brightness[i - 1].magnitude, by_brightness[i].magnitude);
  }
  EXPECT_EQ(by_brightness[0].name, "Siri");
  // Restricted stars leave gaps in the numbering, not in the rows.
  std::vector<StarRow> some =
      star_rows(run_zodivane(with_unpaged_sample_chart({"-U", "-R", "Sirius", "Vega"})).out);
  ASSERT_EQ(some.size(), 45u);
  EXPECT_EQ(some[15].k, 17);  // Sirius is star 16 of the catalogue order
}

}  // namespace
