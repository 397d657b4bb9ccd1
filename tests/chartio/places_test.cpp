// Places by name: the atlas search, the zone database read against an
// independent route, and the "-N" switch and the chart-entry answers as a
// user meets them.
#include "chartio/places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
      {"Zu\xcc\x88rich", PLACE_FOUND, "Zürich, CH-ZH"},  // the accent typed as a combining mark
      {"Da Lat", PLACE_FOUND, "Ðà Lạt, VN-23"},          // an eth for the Vietnamese D with stroke
      {"Holon", PLACE_FOUND, "H̱olon, IL-05"},            // a letter with a combining macron below
      {"БЕРЕЖАНИ", PLACE_FOUND, "Бережани, UA-22"},
      {"New York", PLACE_FOUND, "New York City, US-NY"},  // the gazetteer's "City" left out
      {"Mexico City", PLACE_FOUND, "Mexico City, MX-09"},
      {"Nuku'alofa", PLACE_FOUND, "Nuku‘alofa, TO-02"},  // an apostrophe for the ʻokina
      {"nukualofa, to", PLACE_FOUND, "Nuku‘alofa, TO-02"},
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
    for (std::uint32_t text : {place.name, place.key, place.country, place.region})
      ASSERT_LT(text, static_cast<std::uint32_t>(ATLAS_TEXT_SIZE));
    const char* name = atlas_string(place.name);
    ASSERT_TRUE(place.longitude >= -180.0 && place.longitude <= 180.0) << name;
    ASSERT_TRUE(place.latitude >= -90.0 && place.latitude <= 90.0) << name;
    ASSERT_TRUE(place.zone >= 0 && place.zone < ATLAS_ZONE_COUNT) << name;
    ASSERT_GE(place.population, 15000) << name;
    ASSERT_EQ(std::string(atlas_string(place.country)).size(), 2u) << name;
  }
  // The block of texts ends with the last one's terminator.
  EXPECT_EQ(atlas_text[ATLAS_TEXT_SIZE - 1], '\0');
  EXPECT_EQ(atlas_text[ATLAS_TEXT_SIZE - 2], '\0');
  // Each place is found by its own name as the gazetteer writes it: the
  // search folds the letters as the atlas tool folded the keys. Every
  // tenth of the names with letters beyond ASCII, where folds matter.
  int checked = 0;
  for (const AtlasPlace& place : atlas_places) {
    const char* name = atlas_string(place.name);
    if (std::string(name) == atlas_string(place.key) || checked++ % 10 != 0) continue;
    const PlaceSearch search = find_place(name);
    EXPECT_NE(std::find(search.candidates.begin(), search.candidates.end(), &place), search.candidates.end())
        << name;
  }
}
#endif

// A hundred charts across the twentieth century, their zone readings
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
  // And every half past the hour of days the clocks changed, some of them
  // past the changes the zone files list: the hours skipped and repeated.
  struct Day {
    const char* zone;
    int year, month, day;
  } changes[] = {{"Europe/London", 1941, 5, 4},        {"Europe/London", 1941, 8, 10},
                 {"Europe/Paris", 1940, 6, 14},        {"America/New_York", 1974, 1, 6},
                 {"Europe/Moscow", 1991, 3, 31},       {"Pacific/Apia", 2011, 12, 29},
                 {"Pacific/Apia", 2011, 12, 30},       {"Australia/Sydney", 2000, 8, 27},
                 {"America/Los_Angeles", 2050, 3, 13}, {"America/Los_Angeles", 2050, 11, 6},
                 {"Australia/Sydney", 2050, 4, 3},     {"Europe/Dublin", 2050, 3, 27},
                 {"Europe/Dublin", 2050, 10, 30}};
  for (const Day& c : changes)
    for (int hour = 0; hour < 24; ++hour) moments.push_back({c.zone, c.year, c.month, c.day, hour, 30});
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
    std::string abbreviation, kind;
    ASSERT_TRUE(reference >> offset >> dst >> abbreviation >> kind);
    const ZoneReading r = read_zone(m.zone, m.month, m.day, m.year, m.hour + m.minute / 100.0);
    const std::string where = m.zone + " " + std::to_string(m.year) + "-" + std::to_string(m.month) + "-" +
                              std::to_string(m.day) + " " + std::to_string(m.hour) + ":" +
                              std::to_string(m.minute);
    EXPECT_EQ(r.found, kind == "never" ? ZONE_GAP : kind == "twice" ? ZONE_TWICE : ZONE_FOUND) << where;
    if (r.found == ZONE_GAP) continue;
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
  // Ireland's rule keeps its summer as standard time and its winter an hour
  // behind: the winter reads as Greenwich time, as before 2038, and the
  // clocks skip in March and repeat in October.
  const ZoneReading irish_winter = read_zone("Europe/Dublin", 1, 15, 2050, 12.0);
  EXPECT_EQ(irish_winter.found, ZONE_FOUND);
  EXPECT_EQ(irish_winter.zone, 0.0);
  EXPECT_EQ(irish_winter.daylight, 0.0);
  EXPECT_EQ(read_zone("Europe/Dublin", 7, 1, 2050, 12.0).zone, -1.0);
  EXPECT_EQ(read_zone("Europe/Dublin", 3, 27, 2050, 1.30).found, ZONE_GAP);
  const ZoneReading irish_autumn = read_zone("Europe/Dublin", 10, 30, 2050, 1.30);
  EXPECT_EQ(irish_autumn.found, ZONE_TWICE);
  EXPECT_EQ(irish_autumn.abbreviation, "IST");
  EXPECT_EQ(irish_autumn.zone, -1.0);
  EXPECT_EQ(read_zone("Mars/Olympus_Mons", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  EXPECT_EQ(read_zone("", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  EXPECT_EQ(read_zone("../../etc/passwd", 1, 1, 2000, 0.0).found, ZONE_UNKNOWN);
  // Britain's double summer time: two hours of daylight over Greenwich.
  const ZoneReading war = read_zone("Europe/London", 7, 1, 1941, 12.0);
  EXPECT_EQ(war.zone, 0.0);
  EXPECT_EQ(war.daylight, 2.0);
}

// Where the clocks ran on the daylight time of another standard time, the
// zone is that standard time and the daylight offset what was added to it,
// as the zone source has them: occupied Paris kept German summer time, an
// hour over Central European time; Samoa's first summer after it crossed
// the date line was an hour over UTC+13, not twenty-five over UTC-11.
TEST_F(Places, DaylightTimeIsCountedFromItsOwnStandardTime) {
  struct Case {
    const char* zone;
    int month, day, year;
    double zone_hm, daylight_hm;
  } cases[] = {
      {"Europe/Paris", 7, 1, 1941, -1.0, 1.0},          // German summer time
      {"Europe/London", 7, 1, 1941, 0.0, 2.0},          // double summer time
      {"Europe/Berlin", 6, 15, 1945, -1.0, 2.0},        // Berlin's midsummer time
      {"Europe/Lisbon", 7, 1, 1944, 0.0, 2.0},          // Portugal's midsummer time
      {"Europe/Moscow", 7, 1, 1991, -2.0, 1.0},         // Eastern European summer time
      {"Pacific/Apia", 1, 15, 2012, -13.0, 1.0},        // just over the date line
      {"America/Montevideo", 1, 15, 1925, 3.30, 0.30},  // half an hour of summer time
      {"Europe/Dublin", 1, 15, 2017, 0.0, 0.0},         // winter time counts as standard
      {"US/Pacific", 7, 1, 1995, 8.0, 1.0},             // a zone by another name
  };
  for (const Case& c : cases) {
    const ZoneReading r = read_zone(c.zone, c.month, c.day, c.year, 12.0);
    EXPECT_EQ(r.found, ZONE_FOUND) << c.zone << " " << c.year;
    EXPECT_NEAR(r.zone, c.zone_hm, 1e-9) << c.zone << " " << c.year;
    EXPECT_NEAR(r.daylight, c.daylight_hm, 1e-9) << c.zone << " " << c.year;
  }
}

// The zone library reads the system's zone folder whatever TZDIR says, so
// the far-future rules come from the same files: a TZDIR elsewhere must not
// leave the summers after 2037 on standard time.
TEST_F(Places, TheFarFutureRuleComesFromTheLibrarysOwnFiles) {
  const char* saved = std::getenv("TZDIR");
  const std::string kept = saved != nullptr ? saved : "";
  ::setenv("TZDIR", "/nonexistent/zoneinfo", 1);
  const ZoneReading summer = read_zone("America/Los_Angeles", 7, 1, 2050, 12.0);
  if (saved != nullptr)
    ::setenv("TZDIR", kept.c_str(), 1);
  else
    ::unsetenv("TZDIR");
  EXPECT_EQ(summer.found, ZONE_FOUND);
  EXPECT_EQ(summer.abbreviation, "PDT");
  EXPECT_EQ(summer.daylight, 1.0);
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
      // Two of the same name in one region are listed once.
      {{"-N", "Santa Cruz"},
       1,
       "",
       "Zodivane: Place 'Santa Cruz' is ambiguous: Santa Cruz, PH-40; Santa Cruz, US-CA; Santa Cruz, CL-08; "
       "Santa Cruz, BR-22; Santa Cruz, PH-03. Give its country and region, as in 'Santa Cruz, PH-40'.\n"},
      {{"-N", "Atlantis of Old"}, 1, "", "Zodivane: Place 'Atlantis of Old' is not in the atlas.\n"},
      // 8°59.6' N, to the whole minute as the displays show it.
      {{"-N", "Panama, PA"},
       0,
       "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (ST -5:00 GMT)\nPanamá, PA-08  79:31W  9:00N\n",
       ""},
      {{"-N"}, 1, "", "Zodivane: Too few options to switch -N\n"},
  };
  for (const Case& c : cases) {
    const auto run = run_zodivane(testsupport::joined(PLACED_CHART, c.words));
    EXPECT_EQ(run.status, c.status) << c.words.back();
    EXPECT_EQ(run.out.substr(0, std::string(c.out_start).size()), c.out_start) << c.words.back();
    EXPECT_EQ(run.err, c.err) << c.words.back();
  }
  // In the prompt loop a refused place ends only its own line.
  testsupport::RunOptions lines;
  lines.input =
      "-qa 8 1 1995 18:30 0 0E 0N -N Portland\n-qa 8 1 1995 18:30 0 0E 0N -N \"Portland, US-OR\" -YQ 0\n.\n";
  const auto loop = run_zodivane({"-Q0"}, lines);
  EXPECT_EQ(loop.status, 2);
  EXPECT_NE(loop.err.find("Zodivane: Place 'Portland' is ambiguous: "), std::string::npos) << loop.err;
  EXPECT_NE(
      loop.out.find("chart for Tue Aug  1, 1995  6:30pm (DT -8:00 GMT)\nPortland, US-OR 122:41W 45:31N\n"),
      std::string::npos)
      << loop.out;
  // Before any chart the place would be lost to the chart or the questions
  // that follow, leaving its name on another place.
  const auto early = run_zodivane(testsupport::joined({"-N", "Seattle"}, PLACED_CHART));
  EXPECT_EQ(early.status, 1);
  EXPECT_EQ(early.out, "");
  EXPECT_EQ(early.err, "Zodivane: A place needs the date and time of a chart before it.\n");
  const auto gap = run_zodivane({"-qa", "3", "10", "2024", "2:30", "0", "0E", "0N", "-N", "Seattle"});
  EXPECT_EQ(gap.status, 1);
  EXPECT_EQ(
      gap.err,
      "Zodivane: The clock time 2:30am of 3/10/2024 never occurred at Seattle, US-WA: the clocks were put "
      "forward then.\n");
  // Local mean time is the place's own, on its zone's side of the date
  // line: Samoa kept Asia's date until 1892, Alaska Russia's until 1867 and
  // Manila America's until 1844.
  struct MeanTime {
    std::vector<std::string> moment;
    const char* place;
    const char* header;
  } mean_times[] = {
      {{"1", "1", "1880", "12:00"}, "Apia", "Thu Jan  1, 1880 12:00pm (ST +12:32 GMT)"},
      {{"1", "1", "1900", "12:00"}, "Apia", "Mon Jan  1, 1900 12:00pm (ST -11:27 GMT)"},
      {{"6", "1", "1860", "12:00"}, "Anchorage", "Fri Jun  1, 1860 12:00pm (ST +14:00 GMT)"},
      {{"6", "1", "1840", "12:00"}, "Manila", "Mon Jun  1, 1840 12:00pm (ST -15:56 GMT)"},
      {{"6", "1", "1850", "12:00"}, "Manila", "Sat Jun  1, 1850 12:00pm (ST +8:03 GMT)"},
  };
  for (const MeanTime& m : mean_times) {
    const auto run = run_zodivane(
        testsupport::joined(testsupport::joined({"-qa"}, m.moment), {"0", "0E", "0N", "-N", m.place}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), std::string("Zodivane 5.40 chart for ") + m.header);
  }
  // Clock times that occurred twice, and years the database cannot know,
  // cast the chart with a warning that says what was taken.
  struct Warned {
    std::vector<std::string> moment;
    const char* place;
    const char* err;
  } warned[] = {
      {{"11", "3", "2024", "1:30"},
       "Seattle",
       "The clock time 1:30am of 11/3/2024 occurred twice at Seattle, US-WA: the earlier one (PDT) is "
       "taken.\n"},
      {{"7", "1", "1750", "12:00"},
       "Paris, FR",
       "The time zone database does not know the clocks of 1750 at Paris, FR-11: local mean time is taken, "
       "as "
       "the database has it.\n"},
      {{"7", "1", "2150", "12:00"},
       "Seattle",
       "The time zone database does not know the clocks of 2150 at Seattle, US-WA: PDT is taken, as the "
       "database has it.\n"},
  };
  for (const Warned& w : warned) {
    const auto run = run_zodivane(
        testsupport::joined(testsupport::joined({"-qa"}, w.moment), {"0", "0E", "0N", "-N", w.place}));
    EXPECT_EQ(run.status, 0) << w.err;
    EXPECT_EQ(run.err, w.err);
    EXPECT_NE(run.out.find(w.place), std::string::npos) << w.err;
  }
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
  // A place after the file read sets that chart's place.
  const auto moved = run_zodivane({"-i", dir.file("c.dat"), "-N", "London, GB"});
  EXPECT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(
      moved.out.substr(0, moved.out.find("Body")),
      "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (DT +0:00 GMT)\nLondon, GB-ENG   0:08W 51:31N\n");
  // Samoa's summer after the date line, whose daylight offset once came out
  // as 25 hours, a value no chart file reads back.
  const std::vector<std::string> samoa = {"-qa", "1", "15", "2012", "12:00", "0", "0E", "0N", "-N", "Apia"};
  const auto samoa_direct = run_zodivane(samoa);
  ASSERT_EQ(samoa_direct.status, 0) << samoa_direct.err;
  ASSERT_EQ(run_zodivane(testsupport::joined(samoa, {"-o", dir.file("s.dat")})).status, 0);
  const auto samoa_back = run_zodivane({"-i", dir.file("s.dat")});
  EXPECT_EQ(samoa_back.status, 0) << samoa_back.err;
  EXPECT_EQ(samoa_back.out, samoa_direct.out);
  // At the prompts: an IANA zone answer, then a place for the longitude,
  // which also fills in the latitude and the location.
  testsupport::RunOptions typed;
  // A place the atlas does not know is refused, not taken for Greenwich.
  typed.input = "8\n1\n1995\n18:30\nn\nAmerica/Los_Angeles\nSeatle\nSeattle, US\n\n";
  const auto asked = run_zodivane({}, typed);
  EXPECT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(asked.out.find(direct.out.substr(direct.out.find("Body"))), std::string::npos);
  EXPECT_EQ(asked.err,
            "zone -8:00 GMT, daylight offset 1:00\nPlace 'Seatle' is not in the atlas.\n"
            "Seattle, US-WA: 122:20W 47:36N, zone -8:00 GMT, daylight offset 1:00\n");
  // Our own zone abbreviations keep their meaning where the zone database
  // has the same name: "HST" is ten and a half hours and the daylight answer
  // stands, as in a build without the database.
  testsupport::RunOptions abbreviated;
  abbreviated.input = "8\n1\n1995\n18:30\ny\nHST\n157W51\n21N18\n\n\n";
  const auto hawaii = run_zodivane({}, abbreviated);
  EXPECT_EQ(hawaii.status, 0) << hawaii.err;
  EXPECT_NE(hawaii.out.find("(DT -10:30 GMT)"), std::string::npos) << hawaii.out.substr(0, 300);
  EXPECT_EQ(hawaii.err, "") << hawaii.err;
}

// A build without the atlas and the zone database says so for "-N", and
// its questions take values only, as they always did.
TEST(PlacesLeftOut, TheSwitchSaysSoAndTheQuestionsTakeValues) {
  if (places_available()) GTEST_SKIP() << "built with the atlas and zone database";
  const auto run = run_zodivane(testsupport::joined(PLACED_CHART, {"-N", "Seattle, US"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(
      run.err,
      "Zodivane: Places by name need the atlas and the zone database, which this build does not have.\n");
  testsupport::RunOptions typed;
  typed.input = "8\n1\n1995\n18:30\nn\nAmerica/Los_Angeles\n8\n122W20\n47N36\n\n\n";
  const auto asked = run_zodivane({}, typed);
  EXPECT_EQ(asked.status, 0) << asked.err;
  EXPECT_EQ(asked.err, "Value 10000 out of range from -24 to 24.\n");
}

}  // namespace
