// The standard listing and the chart header on hand-made position sets.
// The expected rows under data/ were worked out from the row formats by
// data/listing_model.py, a separate model of the layout.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "textcharts/header.h"
#include "textcharts/listing.h"
#include "textcharts/listing_fixture.h"
#include "textout/format.h"

namespace {

using listingtest::expected;
using testsupport::printed_text;

class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = Settings{};
    show_seconds = false;
    object_restricted.fill(false);
    // What the action restricts when cusps, Uranians and stars are left out.
    for (int i = 21; i < OBJECT_COUNT; ++i) object_restricted[i] = true;
    PositionSet& set = position_sets[SET_CURRENT];
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      set.longitude[i] = normalize_degrees(i * 23.7 + 0.4);
      set.latitude[i] = (i - 10) * 0.37;
      set.velocity[i] = ((i % 3) - 1) * 0.01 + 0.002 * i;
      set.house[i] = static_cast<std::uint8_t>(i % 12 + 1);
    }
    set.velocity[5] = 0.2;  // over ten degrees a day
    for (int c = 1; c <= 12; ++c) set.cusp[c] = 30.0 * (c - 1) + 5.5;
    ChartRecord& chart = chart_slots[SLOT_MAIN];
    chart = {8, 1, 1995, 18.30, 1.0, 8.0, 122.20, 47.36, "Test", "Here"};
  }
  void TearDown() override {
    settings = Settings{};
    show_seconds = false;
    object_restricted.fill(false);
    chart_slots[SLOT_MAIN] = INITIAL_CHART_SLOTS[SLOT_MAIN];
  }
};

const char* const HEADER =
    "Zodivane 5.40 chart for Test\n"
    "Tue Aug  1, 1995  6:30pm (DT -8:00 GMT) Here 122:20W 47:36N\n";

TEST_F(ListingTest, DefaultObjectsWithCuspsAndSummary) {
  EXPECT_EQ(printed_text(print_listing), HEADER + expected("listing_default.txt"));
}

TEST_F(ListingTest, HeliocentricWithRestrictionsAndUranians) {
  // The Sun at the centre leaves its row to the Earth; three restricted
  // objects leave three rows of blanks at the end of the first twenty.
  settings.center_object = 1;
  object_restricted[3] = object_restricted[9] = object_restricted[12] = true;
  for (int i = 33; i <= 40; ++i) object_restricted[i] = false;
  EXPECT_EQ(printed_text(print_listing), HEADER + expected("listing_helio_restricted.txt"));
}

TEST_F(ListingTest, WideFormWithSecondsDecansAndCusps) {
  settings.seconds_precision = true;
  settings.use_ephemeris = true;  // the Moon, Node and Lilith show their motion
  show_seconds = true;
  object_restricted[21] = object_restricted[24] = object_restricted[30] = false;
  EXPECT_EQ(printed_text(print_listing), HEADER + expected("listing_wide.txt"));
  EXPECT_TRUE(show_seconds);  // set back after the decan column
}

TEST_F(ListingTest, StarsInTheirDisplayOrder) {
  settings.include_stars = 1;
  for (int i = 41; i < OBJECT_COUNT; ++i) object_restricted[i] = i >= 50 && i <= 85;
  for (int k = 1; k <= STAR_COUNT; ++k) star_order[k] = 48 - k;
  std::string text = printed_text(print_listing);
  for (int k = 1; k <= STAR_COUNT; ++k) star_order[k] = k;
  EXPECT_EQ(text, HEADER + expected("listing_stars.txt"));
}

TEST_F(ListingTest, SummaryCountsSignsHousesAndHemispheres) {
  ChartSummary s;
  summarize_chart(s);
  EXPECT_EQ(s.total, 20);
  EXPECT_EQ(s.house_total, 20);
  EXPECT_EQ(s.yang + s.yin, 20);
  EXPECT_EQ(s.mode_count[0] + s.mode_count[1] + s.mode_count[2], 20);
  EXPECT_EQ(s.house_mode_count[0] + s.house_mode_count[1] + s.house_mode_count[2], 20);
  // Objects 1 to 20 sit in houses 2..12, 1, 2..9: houses 2 to 9 twice.
  const int houses[12] = {1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1};
  for (int h = 0; h < 12; ++h) EXPECT_EQ(s.house_count[h], houses[h]) << "house " << h + 1;
  // The cusps count by sign but not by house.
  object_restricted[21] = false;
  summarize_chart(s);
  EXPECT_EQ(s.total, 21);
  EXPECT_EQ(s.house_total, 20);
}

TEST(DecanPosition, MapsEachDecanOntoItsElement) {
  const double cases[][2] = {
      {15.0, 135.0},   // second decan of Aries: 15 Leo
      {25.0, 255.0},   // third decan of Aries: 15 Sagittarius
      {5.0, 15.0},     // first decan stays in its sign, stretched threefold
      {355.0, 225.0},  // third decan of Pisces: 15 Scorpio
      {130.0, 240.0},  // Leo 10, the start of its second decan: 0 Sagittarius
  };
  for (const auto& c : cases) EXPECT_NEAR(decan_position(c[0]), c[1], 1e-9) << c[0];
}

TEST_F(ListingTest, HeaderLayouts) {
  struct Case {
    const char* name;
    const char* location;
    const char* text;
  };
  const Case cases[] = {
      {"Test", "Here",
       "Zodivane 5.40 chart for Test\nTue Aug  1, 1995  6:30pm (DT -8:00 GMT) Here 122:20W 47:36N\n"},
      {"Test", "", "Zodivane 5.40 chart for Test\nTue Aug  1, 1995  6:30pm (DT -8:00 GMT) 122:20W 47:36N\n"},
      {"", "Here", "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (DT -8:00 GMT)\nHere 122:20W 47:36N\n"},
      {"", "", "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (DT -8:00 GMT) 122:20W 47:36N\n"},
      // A name that starts with a byte of 128 or more is a name all the same.
      {"\xC3\x96"
       "d\xC3\xB6n",
       "",
       "Zodivane 5.40 chart for \xC3\x96"
       "d\xC3\xB6n\n"
       "Tue Aug  1, 1995  6:30pm (DT -8:00 GMT) 122:20W 47:36N\n"},
  };
  for (const Case& c : cases) {
    chart_slots[SLOT_MAIN].name = c.name;
    chart_slots[SLOT_MAIN].location = c.location;
    EXPECT_EQ(printed_text(print_chart_header), std::string(c.text));
  }
  // A one-digit longitude is padded by its three-character degree field.
  chart_slots[SLOT_MAIN].name = "";
  chart_slots[SLOT_MAIN].longitude = -2.21;
  chart_slots[SLOT_MAIN].daylight = 0.5;
  chart_slots[SLOT_MAIN].zone = -5.30;
  EXPECT_EQ(printed_text(print_chart_header),
            std::string("Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (AT +5:30 GMT)   2:21E "
                        "47:36N\n"));
  // A time before midnight or of 24:00 shows the date it falls on.
  const std::pair<double, const char*> moments[] = {
      {-1.30, "Mon Jul 31, 1995 10:30pm"},
      {24.00, "Wed Aug  2, 1995 12:00am"},
      {23.59, "Tue Aug  1, 1995 11:59pm"},
  };
  for (const auto& [time, moment] : moments) {
    chart_slots[SLOT_MAIN].time = time;
    EXPECT_EQ(printed_text(print_chart_header),
              std::string("Zodivane 5.40 chart for ") + moment + " (AT +5:30 GMT)   2:21E 47:36N\n");
  }
  settings.relationship = 2;
  EXPECT_EQ(printed_text(print_chart_header), std::string("Zodivane 5.40 chart (Composite)\n"));
  chart_slots[SLOT_MAIN].month = NO_TIME_SPACE;
  EXPECT_EQ(printed_text(print_chart_header), std::string("Zodivane 5.40 chart (No time or space)\n"));
}

TEST_F(ListingTest, WithoutNameOrPlaceTheRowsStartOneLineLower) {
  chart_slots[SLOT_MAIN].name = "";
  chart_slots[SLOT_MAIN].location = "";
  std::string text = printed_text(print_listing);
  std::string first = "Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (DT -8:00 GMT) 122:20W 47:36N\n";
  std::string rows = expected("listing_default.txt");
  std::size_t header_end = rows.find('\n') + 1;
  EXPECT_EQ(text, first + rows.substr(0, header_end) + "\n" + rows.substr(header_end));
}

}  // namespace
