// Places by name: the atlas search, the zone database read against an
// independent route, and the "-N" switch and the chart-entry answers as a
// user meets them.
#include "chartio/places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "calc/angles.h"
#if ZDVN_HAVE_PLACES
#include "chartio/atlas_data.h"
#endif
#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;

class Places : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!places_available()) GTEST_SKIP() << "built without the atlas and zone database";
  }
};

TEST_F(Places, NamesAreFoundWithoutRegardToCaseOrAccents) {
  struct Case {
    const char* text;
    PlaceFound found;
    const char* label;  // the place found, or the first candidate
  } cases[] = {
      {"Seattle", PLACE_FOUND, "Seattle, US-WA"},
      {"  SEATTLE , us", PLACE_FOUND, "Seattle, US-WA"},
      {"Seattle, US-WA", PLACE_FOUND, "Seattle, US-WA"},
      {"São Paulo", PLACE_FOUND, "São Paulo, BR-27"},
      {"sao paulo, BR", PLACE_FOUND, "São Paulo, BR-27"},
      {"ZÜRICH", PLACE_FOUND, "Zürich, CH-ZH"},
      {"Portland", PLACE_AMBIGUOUS, "Portland, US-OR"},
      {"Portland, US", PLACE_AMBIGUOUS, "Portland, US-OR"},
      {"Portland, US-me", PLACE_FOUND, "Portland, US-ME"},
      {"Seattle, FR", PLACE_UNKNOWN, nullptr},
      {"Nowhere at all", PLACE_UNKNOWN, nullptr},
      {"", PLACE_UNKNOWN, nullptr},
      {",", PLACE_UNKNOWN, nullptr},
      {"東京", PLACE_UNKNOWN, nullptr},
      {"\xff\xfe\xc3", PLACE_UNKNOWN, nullptr},
  };
  for (const Case& c : cases) {
    const PlaceSearch search = find_place(c.text);
    EXPECT_EQ(search.found, c.found) << c.text;
    if (c.label == nullptr) continue;
    ASSERT_FALSE(search.candidates.empty()) << c.text;
    const AtlasPlace& shown = search.place != nullptr ? *search.place : *search.candidates.front();
    EXPECT_EQ(place_label(shown), c.label) << c.text;
  }
  EXPECT_EQ(find_place(std::string(100000, 'a')).found, PLACE_UNKNOWN);
}

#if ZDVN_HAVE_PLACES
TEST_F(Places, TheAtlasHoldsWellFormedPlaces) {
  for (const AtlasPlace& place : atlas_places) {
    ASSERT_TRUE(place.longitude >= -180.0 && place.longitude <= 180.0) << place.name;
    ASSERT_TRUE(place.latitude >= -90.0 && place.latitude <= 90.0) << place.name;
    ASSERT_TRUE(place.zone >= 0 && place.zone < ATLAS_ZONE_COUNT) << place.name;
    ASSERT_GE(place.population, 15000) << place.name;
    ASSERT_EQ(std::string(place.country).size(), 2u) << place.name;
  }
}
#endif

// A hundred charts across the twentieth century and a few far in the
// future, their zone readings
// against Python's zoneinfo: the same offset from Greenwich, daylight time
// where zoneinfo has it, local mean time where the zone had none yet.
TEST_F(Places, ZoneReadingsAgreeWithAnIndependentReader) {
  struct Span {
    const char* zone;
    int first_year;
    int years;
  } spans[] = {
      {"Europe/Paris", 1938, 10},       {"Europe/London", 1939, 10},      {"America/New_York", 1970, 8},
      {"America/Los_Angeles", 1940, 6}, {"Europe/Berlin", 1940, 8},       {"Asia/Kolkata", 1940, 6},
      {"Australia/Sydney", 1970, 6},    {"America/Sao_Paulo", 1980, 8},   {"Europe/Moscow", 1915, 8},
      {"Asia/Tokyo", 1948, 4},          {"Africa/Johannesburg", 1942, 4}, {"America/Chicago", 1905, 6},
      {"Europe/Dublin", 1968, 6},       {"Pacific/Honolulu", 1930, 4},    {"America/Sao_Paulo", 1900, 4},
      {"Asia/Shanghai", 1986, 2}};
  struct Moment {
    std::string zone;
    int year, month, day, hour, minute;
  };
  std::vector<Moment> moments;
  int k = 0;
  for (const Span& s : spans)
    for (int y = 0; y < s.years && moments.size() < 100; ++y, ++k)
      moments.push_back(
          {s.zone, s.first_year + y, 1 + (k * 5) % 12, 1 + (k * 7) % 28, (k * 11) % 24, (k * 13) % 60});
  ASSERT_EQ(moments.size(), 100u);
  testsupport::TempDir dir;
  std::ostringstream list;
  for (const Moment& m : moments)
    list << m.zone << ' ' << m.year << ' ' << m.month << ' ' << m.day << ' ' << m.hour << ' ' << m.minute
         << '\n';
  dir.write("moments.txt", list.str());
  const std::string command = "python3 " ZDVN_TEST_DATA "/chartio/zone_reference.py '" +
                              dir.file("moments.txt") + "' > '" + dir.file("reference.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::istringstream reference(dir.read("reference.txt"));
  for (const Moment& m : moments) {
    long offset = 0, dst = 0;
    std::string abbreviation;
    ASSERT_TRUE(reference >> offset >> dst >> abbreviation);
    const ZoneReading r = read_zone(m.zone, m.month, m.day, m.year, m.hour + m.minute / 100.0);
    const std::string where = m.zone + " " + std::to_string(m.year) + "-" + std::to_string(m.month) + "-" +
                              std::to_string(m.day) + " " + std::to_string(m.hour) + ":" +
                              std::to_string(m.minute);
    ASSERT_TRUE(r.found == ZONE_FOUND || r.found == ZONE_TWICE) << where;
    if (abbreviation == "LMT") {
      EXPECT_EQ(r.zone, 24.0) << where;
      continue;
    }
    const double east = -hm_to_decimal(r.zone) + hm_to_decimal(r.daylight);
    EXPECT_NEAR(east * 3600.0, static_cast<double>(offset), 0.5) << where;
    if (dst > 0) {
      EXPECT_GT(r.daylight, 0.0) << where;
    } else if (dst == 0) {
      EXPECT_EQ(r.daylight, 0.0) << where;
    }
  }
}

TEST_F(Places, GapsAndRepeatsOfTheClockAndUnknownZones) {
  EXPECT_EQ(read_zone("America/Los_Angeles", 3, 10, 2024, 2.30).found, ZONE_GAP);
  const ZoneReading twice = read_zone("America/Los_Angeles", 11, 3, 2024, 1.30);
  EXPECT_EQ(twice.found, ZONE_TWICE);
  EXPECT_EQ(twice.abbreviation, "PDT");
  EXPECT_EQ(twice.daylight, 1.0);
  // Past the changes the zone file lists, its closing rule has the gaps and
  // repeats too.
  EXPECT_EQ(read_zone("America/Los_Angeles", 3, 13, 2050, 2.30).found, ZONE_GAP);
  EXPECT_EQ(read_zone("America/Los_Angeles", 11, 6, 2050, 1.30).found, ZONE_TWICE);
  EXPECT_EQ(read_zone("Australia/Sydney", 10, 2, 2050, 2.30).found, ZONE_GAP);
  EXPECT_EQ(read_zone("Australia/Sydney", 4, 3, 2050, 2.30).found, ZONE_TWICE);
  EXPECT_EQ(read_zone("Mars/Olympus_Mons", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  EXPECT_EQ(read_zone("", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  EXPECT_EQ(read_zone("../../etc/passwd", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  // Britain's double summer time: two hours of daylight over Greenwich.
  const ZoneReading war = read_zone("Europe/London", 7, 1, 1941, 12.0);
  EXPECT_EQ(war.zone, 0.0);
  EXPECT_EQ(war.daylight, 2.0);
}

const std::vector<std::string> PLACED_CHART = {"-qa", "8", "1", "1995", "18:30", "0", "0E", "0N"};

TEST_F(Places, ThePlaceSwitchSetsTheChartAsAUserExpects) {
  struct Case {
    std::vector<std::string> words;
    int status;
    const char* out_start;
    const char* err;
  } cases[] = {
      {{"-N", "Seattle, US"},
       0,
       "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (DT -8:00 GMT)\nSeattle, US-WA 122:20W 47:36N\n",
       ""},
      {{"-N", "Portland"},
       1,
       "",
       "Zodivane: Place 'Portland' is ambiguous: Portland, US-OR; Portland, US-ME; Portland, US-TX. Give its "
       "country and region, as in 'Portland, US-OR'.\n"},
      {{"-N", "Atlantis of Old"}, 1, "", "Zodivane: Place 'Atlantis of Old' is not in the atlas.\n"},
      {{"-N"}, 1, "", "Zodivane: Too few options to switch -N\n"},
  };
  for (const Case& c : cases) {
    const auto run = run_zodivane(testsupport::joined(PLACED_CHART, c.words));
    EXPECT_EQ(run.status, c.status) << c.words.back();
    EXPECT_EQ(run.out.substr(0, std::string(c.out_start).size()), c.out_start) << c.words.back();
    EXPECT_EQ(run.err, c.err) << c.words.back();
  }
  const auto gap = run_zodivane({"-qa", "3", "10", "2024", "2:30", "0", "0E", "0N", "-N", "Seattle"});
  EXPECT_EQ(gap.status, 1);
  EXPECT_EQ(
      gap.err,
      "Zodivane: The clock time 2:30am of 3/10/2024 never occurred at Seattle, US-WA: the clocks were put "
      "forward then.\n");
}

TEST_F(Places, ChartFilesKeepTheResolvedPlaceAndTheAnswersTakeNames) {
  testsupport::TempDir dir;
  const auto direct = run_zodivane(testsupport::joined(PLACED_CHART, {"-N", "Seattle, US"}));
  ASSERT_EQ(direct.status, 0);
  const auto written =
      run_zodivane(testsupport::joined(PLACED_CHART, {"-N", "Seattle, US", "-o", dir.file("c.dat")}));
  ASSERT_EQ(written.status, 0) << written.err;
  const auto read_back = run_zodivane({"-i", dir.file("c.dat")});
  EXPECT_EQ(read_back.status, 0) << read_back.err;
  EXPECT_EQ(read_back.out, direct.out);
  // At the prompts: an IANA zone answer, then a place for the longitude,
  // which also fills in the latitude and the location.
  testsupport::RunOptions typed;
  typed.input = "8\n1\n1995\n18:30\nn\nAmerica/Los_Angeles\nSeattle, US\n\n";
  const auto asked = run_zodivane({}, typed);
  EXPECT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(asked.out.find(direct.out.substr(direct.out.find("Body"))), std::string::npos);
  EXPECT_NE(asked.err.find("Seattle, US-WA: 122:20W 47:36N, zone -8:00 GMT, daylight offset 1:00\n"),
            std::string::npos)
      << asked.err;
}

}  // namespace
