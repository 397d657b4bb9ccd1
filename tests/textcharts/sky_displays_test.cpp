// The horizon, space, sector, rising and angle-line displays, whole and byte
// for byte, for a synthetic chart whose expected texts come from a model of
// the row formats (data/sky_model.py, which builds the same chart).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/angles.h"
#include "calc/horizon.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"
#include "textcharts/angle_lines.h"
#include "textcharts/horizon.h"
#include "textcharts/rise_set.h"
#include "textcharts/sectors.h"
#include "textout/format.h"

namespace {

// The case's name picks the file, and the whole file is the expected value, so a changed space or
// line end fails the test as much as a wrong number does.
std::string expected(const std::string& name) {
  return testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/sky_" + name + ".txt");
}

// The synthetic chart of the model: every object somewhere else in the sky.
void load_synthetic_chart() {
  // These formulas have to stay equal to the model's, or the expected texts describe another
  // chart. Object 10 gets 10 * 37.3 + 11.1 = 384.1, which wraps to 24.1 degrees. Latitudes fall
  // between -6.5 and 6.5. Only objects 0 and 3 move backwards: object 3 has -0.01 + 0.006 =
  // -0.004, while object 6 already has +0.002.
  PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    set.longitude[i] = normalize_degrees(i * 37.3 + 11.1);
    set.latitude[i] = ((i * 7) % 11 - 5) * 1.3;
    set.velocity[i] = ((i % 3) - 1) * 0.01 + 0.002 * i;
    set.house[i] = static_cast<std::uint8_t>(i % 12 + 1);
  }
  // The offsets put coordinates on both sides of zero, so the displays have to print either sign:
  // x runs from -7.4 at object 0 through 0 at object 20, y between -3.3 and 3.3, z between -0.1
  // and 0.1.
  for (int i = 0; i < BASE_OBJECT_COUNT; ++i) {
    space_x[i] = (i - 20) * 0.37;
    space_y[i] = (i % 7 - 3) * 1.1;
    space_z[i] = (i % 5 - 2) * 0.05;
  }
  // The cast's Midheaven is a global apart from the position set. It starts equal to the object's
  // longitude, and a test that moves one has to move the other unless the difference is what it
  // checks.
  midheaven = set.longitude[OBJECT_MIDHEAVEN];
  zodiac_offset = 0.0;
  // Defaults come back before each case, so a case states only what differs from them. Whatever a
  // test sets before this call is lost.
  settings = Settings{};
  show_seconds = false;
}

// The numbers are read two at a time as inclusive ranges, so the list needs an even length: {1,
// 17, 33, 40} shows objects 1 to 17 and 33 to 40. All objects are hidden first, so a second call
// replaces the first instead of adding to it.
void show_only(std::initializer_list<int> first_last_pairs) {
  object_restricted.fill(true);
  const int* p = first_last_pairs.begin();
  for (; p != first_last_pairs.end(); p += 2)
    for (int i = p[0]; i <= p[1]; ++i) object_restricted[i] = false;
}

// Longitude and latitude are written as degrees.minutes, west and north positive: 122.20 is 122
// degrees 20 minutes west, and -151.12 lies east. The whole record is replaced, so the moment is
// the same in each case and only the place varies.
void set_main_place(double longitude, double latitude) {
  chart_slots[SLOT_MAIN] = {3, 20, 2010, 12.0, 0.0, 0.0, longitude, latitude, "", ""};
}

// The name serves both as the test's name and as part of the expected file's name, so it has to be
// unique and made of letters, digits and underscores.
struct DisplayCase {
  const char* name;
  std::function<void()> prepare;
  std::function<void()> display;
};

// The cases overwrite global positions, settings and restrictions. The saved state is a member so
// that it exists before the test body changes them and lasts until the body is done.
class SkyDisplays : public ::testing::TestWithParam<DisplayCase> {
 protected:
  testsupport::SavedChartState saved_;
};

// The order matters: the synthetic chart resets the settings and the zodiac offset, so the case's
// own changes have to come after it and before the display runs.
TEST_P(SkyDisplays, PrintWhatTheModelPrints) {
  load_synthetic_chart();
  GetParam().prepare();
  EXPECT_EQ(testsupport::printed_text(GetParam().display), expected(GetParam().name));
}

const DisplayCase DISPLAY_CASES[] = {
    {"horizon_north",
     [] {
       show_only({1, 17, 33, 40});
       set_main_place(122.20, 47.36);
     },
     print_horizon},
    // A sidereal chart: the correction comes off before the turn to the sky.
    {"horizon_south_seconds",
     [] {
       show_only({1, 17});
       set_main_place(-151.12, -33.52);
       zodiac_offset = 24.1;
       settings.seconds_precision = show_seconds = true;
     },
     print_horizon},
    // The Sun and Moon vectors need the Moon even where it is not shown.
    {"horizon_polar_helio",
     [] {
       show_only({1, 1, 3, 15});
       set_main_place(-18.57, 69.39);
       settings.horizon_polar = true;
       settings.center_object = OBJECT_SUN;
     },
     print_horizon},
    {"horizon_stars",
     [] {
       show_only({1, 10, 41, 87});
       // Two holes inside the shown range 41 to 87 check that a restricted star is passed over
       // without ending the listing.
       object_restricted[50] = object_restricted[60] = true;
       set_main_place(-36.49, 1.17);
       settings.include_stars = 1;
       // The order is turned round, place 1 holding the last star, so a display that ignored
       // star_order would print another sequence.
       for (int k = 1; k <= STAR_COUNT; ++k) star_order[k] = STAR_COUNT + 1 - k;
     },
     print_horizon},
    {"space",
     [] {
       show_only({0, 17, 33, 40});
       set_main_place(122.20, 47.36);
     },
     print_space},
    {"space_seconds_ephemeris",
     [] {
       show_only({0, 17, 33, 33});
       settings.use_ephemeris = true;
       settings.seconds_precision = show_seconds = true;
     },
     print_space},
    // The synthetic longitudes stand for the sector angles too.
    {"sectors",
     [] {
       show_only({1, 17, 33, 40});
     },
     [] {
       // The copy keeps latitudes, houses and velocities and changes only the longitudes. Object 1
       // stands at 48.4 degrees in the chart but at 61.6 in the sectors, so swapped arguments
       // would show.
       PositionSet sectors = position_sets[SET_CURRENT];
       for (int i = 0; i < OBJECT_COUNT; ++i) sectors.longitude[i] = normalize_degrees(i * 53.9 + 7.7);
       print_sector_table(position_sets[SET_CURRENT], sectors);
     }},
    {"sectors_seconds",
     [] {
       show_only({0, 17});
       settings.center_object = OBJECT_SUN;
       settings.use_ephemeris = true;
       settings.seconds_precision = show_seconds = true;
       // Nine of the 36 sectors become plus zones: 4, 8 and so on up to 36.
       for (int s = 1; s <= 36; ++s) sector_plus_zones[s] = s % 4 == 0;
     },
     [] {
       PositionSet sectors = position_sets[SET_CURRENT];
       for (int i = 0; i < OBJECT_COUNT; ++i) sectors.longitude[i] = normalize_degrees(i * 53.9 + 7.7);
       print_sector_table(position_sets[SET_CURRENT], sectors);
     }},
    // Printed in the order given: the search sorts them before.
    {"events", [] { set_main_place(122.20, 47.36); },
     [] {
       // The third values, 0.0, 59.99, 725.5, 1439.9, 300.25 and 1000.0, are deliberately not
       // ascending, so a display that sorted the list itself would fail here.
       HorizonEvents events;
       const HorizonEvent list[] = {{1, 1, 0.0, 5, 2, 27.4},      {2, 2, 59.99, 7, 0, 39.31},
                                    {5, 3, 725.5, 8, -2, 211.53}, {7, 4, 1439.9, 12, -1, -46.45},
                                    {3, 1, 300.25, 1, 1, 359.99}, {4, 3, 1000.0, 4, 2, 90.0}};
       for (const HorizonEvent& e : list) events.list[events.count++] = e;
       print_horizon_events(events);
     }},
    {"angle_lines_west",
     [] {
       show_only({1, 10});
       set_main_place(122.20, 47.36);
       settings.angle_lines_crossings = true;
     },
     print_angle_lines},
    {"angle_lines_east",
     [] {
       show_only({1, 5, 35, 35});
       set_main_place(-151.12, -33.52);
       midheaven += 0.3;  // the Midheaven comes from the cast's own value, not object 30
       settings.angle_lines_step = 20;
     },
     print_angle_lines},
    {"angle_lines_dateline_none",
     [] {
       show_only({4, 4});
       set_main_place(180.0, -16.47);
       settings.angle_lines_step = 80;
       settings.angle_lines_crossings = true;
     },
     print_angle_lines},
};

INSTANTIATE_TEST_SUITE_P(Model, SkyDisplays, ::testing::ValuesIn(DISPLAY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The line of the display that starts with prefix, without its newline.
std::string line_starting(const std::string& text, const std::string& prefix) {
  // The first occurrence counts, wherever it stands, so the prefix has to be one that first turns
  // up at the head of its line. A missing prefix gives an empty string, and a last line without a
  // newline is returned to its end.
  size_t at = text.find(prefix);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

// A body at the Midheaven's own longitude culminates on the chart's meridian, 122 degrees 20
// minutes west, printed as 122w. The nadir line lies opposite, at 57 degrees 40 minutes east,
// rounded to 58e. Removing the offset from only one of the two would pull them 24.1 degrees apart
// and move both lines.
TEST(AngleLineTable, ABodyOnTheMidheavenCulminatesAtTheChartsPlaceInASiderealChart) {
  testsupport::SavedChartState saved;
  load_synthetic_chart();
  show_only({3, 3});
  set_main_place(122.20, 47.36);
  // The Midheaven and the body both carry the sidereal correction.
  zodiac_offset = 24.1;
  midheaven = position_sets[SET_CURRENT].longitude[3] = 200.0;
  // With a latitude of its own the body would differ from the Midheaven in right ascension, and so
  // culminate at another place despite the equal longitude.
  position_sets[SET_CURRENT].latitude[3] = position_sets[SET_CURRENT].latitude[OBJECT_MIDHEAVEN] = 0.0;
  std::string text = testsupport::printed_text(print_angle_lines);
  EXPECT_EQ(line_starting(text, "Midheav:"), "Midheav: 122w");
  EXPECT_EQ(line_starting(text, "Nadir  :"), "Nadir  :  58e");
}

// Zero is the edge where the circle closes: the rising point has to count as the start of sector 1
// and not as the end of sector 36.
TEST(SectorTable, ARisingBodyIsInTheFirstSector) {
  testsupport::SavedChartState saved;
  load_synthetic_chart();
  show_only({1, 1});
  PositionSet sectors = position_sets[SET_CURRENT];
  sectors.longitude[OBJECT_SUN] = 0.0;  // exactly at its rising
  std::string text =
      testsupport::printed_text([&] { print_sector_table(position_sets[SET_CURRENT], sectors); });
  // Thirteen characters reach just past the sector number; the columns after it are not this
  // test's concern.
  EXPECT_EQ(line_starting(text, "Sun : ").substr(0, 13), "Sun : Sec  1 ");
  EXPECT_EQ(line_starting(text, "Num :"),
            "Num :  1   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   . ");
}

}  // namespace
