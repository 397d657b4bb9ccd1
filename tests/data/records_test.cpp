/*
 * Pins the values that the settings, restriction arrays, chart slots and star order hold at
 * program start. The checks on Settings construct their own object, so no other test can disturb
 * them. The rest read the shared globals directly and hold only while whatever ran earlier in the
 * process has put those back.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "data/charts.h"
#include "data/settings.h"

namespace {

// reset_cycle_state clears the 42 selection flags as one run of booleans.
TEST(Settings, CycleSelectionsAreOneRunOfFlags) {
  // First and last flag lie 41 bytes apart only if 42 one-byte booleans follow each other without
  // a gap; a wider field put between them raises the difference.
  EXPECT_EQ(offsetof(Settings, help_meanings) - offsetof(Settings, show_listing), 41u);
  const Settings fresh;
  const bool* flags = &fresh.show_listing;
  for (int i = 0; i < 42; i++) EXPECT_FALSE(flags[i]) << i;
}

TEST(Settings, InitialValues) {
  const Settings s;
  EXPECT_EQ(s.aspect_count, 5);
  EXPECT_EQ(s.house_system, 0);
  EXPECT_EQ(s.harmonic, 1);
  EXPECT_EQ(s.progression_days, 365.25);
  EXPECT_EQ(s.composite_ratio1, 1);
  EXPECT_EQ(s.composite_ratio2, 1);
  EXPECT_EQ(s.default_zone, 8.0);
  // Degrees stand before the point and minutes after it, west and north positive: 122.2 is 122W20
  // and 47.36 is 47N36.
  EXPECT_EQ(s.default_longitude, 122.2);
  EXPECT_EQ(s.default_latitude, 47.36);
  EXPECT_EQ(s.wheel_rows, 4);
  EXPECT_EQ(s.angle_lines_step, 5);
  EXPECT_EQ(s.day_search_steps, 12);
  EXPECT_EQ(s.parts_count, 177);
  EXPECT_EQ(s.screen_columns, 80);
  EXPECT_EQ(s.page_rows, 24);
  EXPECT_EQ(s.biorhythm_days, 14);
  EXPECT_TRUE(s.bitmap_output);
  EXPECT_EQ(s.bitmap_mode, 'C');
  EXPECT_EQ(s.output_file_name, nullptr);
  EXPECT_TRUE(s.graphics_color);
  EXPECT_TRUE(s.chart_info_shown);
  EXPECT_TRUE(s.graphics_border);
  EXPECT_TRUE(s.label_objects);
  EXPECT_EQ(s.canvas_width, 480);
  EXPECT_EQ(s.canvas_height, 480);
  EXPECT_EQ(s.size_percent, 200);
  EXPECT_EQ(s.grid_cells, 20);
  EXPECT_EQ(s.glyph_choice, 1111);
  EXPECT_EQ(s.system_fonts, 1);
}

TEST(Settings, RestrictionArrays) {
  for (int i = 0; i < OBJECT_COUNT; i++) {
    EXPECT_FALSE(object_restricted[i]) << i;
    // Index 2 and the 16 from 17 to 32 start out restricted, 17 in all.
    EXPECT_EQ(transit_restricted[i], i == 2 || (i >= 17 && i <= 32)) << i;
    EXPECT_EQ(forced_positions[i], 0.0) << i;
  }
  // Flags add up as 0 or 1. The sum alone would miss a flag moved to another index, hence the
  // single lookups after it.
  int plus = 0;
  for (int k = 1; k <= 36; k++) plus += sector_plus_zones[k];
  EXPECT_EQ(plus, 14);
  EXPECT_FALSE(sector_plus_zones[0]);
  EXPECT_TRUE(sector_plus_zones[36]);
  EXPECT_TRUE(sector_plus_zones[9]);
  EXPECT_FALSE(sector_plus_zones[13]);
}

TEST(Charts, InitialSlots) {
  struct Case {
    int slot;
    int month, day, year;
    double time, daylight, zone, longitude, latitude;
  };
  // Times are hours before the point and minutes after, so 23.59 is one minute to midnight. Exact
  // comparison works because these values are stored as written, not computed.
  const Case cases[] = {
      {SLOT_MAIN, -1, 0, 0, 0, 0, 0, 0, 0},
      {SLOT_THIRD, -1, 0, 0, 0, 0, 0, 0, 0},
      {SLOT_FOURTH, -1, 0, 0, 0, 0, 0, 0, 0},
      {SLOT_SEARCH, 12, 31, 1999, 23.59, 0, 0, 0, 0},
      {SLOT_EVENT, 12, 21, 1998, 17.57, 0, 8.0, 122.2, 47.36},
  };
  for (const Case& c : cases) {
    const ChartRecord& r = chart_slots[c.slot];
    EXPECT_EQ(r.month, c.month) << c.slot;
    EXPECT_EQ(r.day, c.day) << c.slot;
    EXPECT_EQ(r.year, c.year) << c.slot;
    EXPECT_EQ(r.time, c.time) << c.slot;
    EXPECT_EQ(r.daylight, c.daylight) << c.slot;
    EXPECT_EQ(r.zone, c.zone) << c.slot;
    EXPECT_EQ(r.longitude, c.longitude) << c.slot;
    EXPECT_EQ(r.latitude, c.latitude) << c.slot;
  }
  // The two example charts are real dates with the specified zone and place.
  EXPECT_GT(chart_slots[SLOT_CURRENT].month, 0);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].zone, 8.0);
  EXPECT_EQ(chart_slots[SLOT_SECOND].zone, 0.0);
  for (const ChartRecord& r : {chart_slots[SLOT_CURRENT], chart_slots[SLOT_SECOND]}) {
    EXPECT_EQ(r.daylight, 0.0);
    EXPECT_EQ(r.longitude, 122.2);
    EXPECT_EQ(r.latitude, 47.36);
  }
  // Texts start as empty strings, not null, in every slot; ASSERT ends the test at the first null
  // pointer.
  for (const ChartRecord& r : chart_slots) {
    ASSERT_NE(r.name, nullptr);
    ASSERT_NE(r.location, nullptr);
    EXPECT_STREQ(r.name, "");
    EXPECT_STREQ(r.location, "");
  }
}

TEST(Charts, StarOrderStartsInCatalogueOrder) {
  // Entries count from 1, so index 0 is left unchecked.
  for (int k = 1; k <= STAR_COUNT; k++) EXPECT_EQ(star_order[k], k);
}

}  // namespace
