// Relationship casting: what each mode leaves in the three position sets,
// the identities of a chart related to itself, and the settings put back.
#include "calc/relationship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "support/saved_chart_state.h"

namespace {

class Relationship : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = Settings{};
    object_restricted.fill(false);
    transit_restricted.fill(false);
    // The cusps, Uranians and stars are left out, as the action does.
    for (int i = 21; i < OBJECT_COUNT; i++) object_restricted[i] = transit_restricted[i] = true;
  }

  static void relate(int mode, const ChartRecord& first, const ChartRecord& second) {
    settings.relationship = mode;
    chart_slots[SLOT_CURRENT] = first;
    chart_slots[SLOT_SECOND] = second;
    cast_relationship_charts();
  }

  // The single cast of a chart, as the action makes it.
  static PositionSet single(const ChartRecord& chart) {
    cast_chart_into(chart, SET_CURRENT);
    return position_sets[SET_CURRENT];
  }

  testsupport::SavedChartState saved_;
};

ChartRecord chart(int month, int day, int year, double time, double zone, double longitude, double latitude) {
  return {month, day, year, time, 0.0, zone, longitude, latitude, "", ""};
}

const ChartRecord SAMPLE = chart(8, 1, 1995, 18.30, 5.0, 122.20, 47.36);
const ChartRecord OTHER = chart(3, 20, 1990, 6.15, -1.0, -2.21, 48.52);

TEST(WeightedAngle, ShorterArcAndWeights) {
  struct Case {
    double p1, p2, r, expected;
  };
  const Case cases[] = {
      {350.0, 10.0, 0.5, 0.0},    {10.0, 350.0, 0.5, 0.0},    {10.0, 350.0, 0.25, 5.0},
      {350.0, 10.0, 0.25, 355.0}, {10.0, 190.0, 0.25, 55.0},  // exact opposites: p1 + 180 r
      {190.0, 10.0, 0.5, 100.0},  {100.0, 140.0, 0.0, 100.0}, {100.0, 140.0, 1.0, 140.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(weighted_angle(c.p1, c.p2, c.r), c.expected) << c.p1 << " " << c.p2 << " " << c.r;
}

TEST_F(Relationship, AChartWithItselfIsTheChartOrNoSpan) {
  std::mt19937 random(1995);
  auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto whole = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int n = 0; n < 40; n++) {
    // Latitudes within 60 degrees, where the quadrant cusps keep their order.
    ChartRecord c =
        chart(whole(1, 12), whole(1, 28), whole(1700, 2200), whole(0, 23) + whole(0, 59) / 100.0,
              whole(-12, 12), decimal_to_hm(uniform(-179.0, 179.0)), decimal_to_hm(uniform(-60.0, 60.0)));
    c.daylight = whole(0, 1);
    const PositionSet alone = single(c);
    for (int mode : {RELATION_COMPARISON, RELATION_COMPOSITE, RELATION_DUAL, RELATION_TRANSIT}) {
      relate(mode, c, c);
      for (int i = 0; i < OBJECT_COUNT; i++) {
        ASSERT_EQ(position_sets[SET_CURRENT].longitude[i], alone.longitude[i]) << mode << " object " << i;
        ASSERT_EQ(position_sets[SET_SECOND].longitude[i], alone.longitude[i]) << mode << " object " << i;
      }
      ASSERT_EQ(position_sets[SET_CURRENT].cusp, alone.cusp) << mode;
      ASSERT_EQ(position_sets[SET_CURRENT].house, alone.house) << mode;
    }
    relate(RELATION_MIDPOINT, c, c);
    const ChartRecord& mean = chart_slots[SLOT_MAIN];
    ASSERT_EQ(mean.year * 10000 + mean.month * 100 + mean.day, c.year * 10000 + c.month * 100 + c.day) << n;
    ASSERT_NEAR(hm_to_decimal(mean.time), hm_to_decimal(c.time), 1e-6);
    ASSERT_NEAR(hm_to_decimal(mean.longitude), hm_to_decimal(c.longitude), 1e-9);
    for (int i = 0; i <= 20; i++)
      ASSERT_NEAR(arc_distance(position_sets[SET_CURRENT].longitude[i], alone.longitude[i]), 0.0, 1e-5) << i;
    relate(RELATION_DIFFERENCE, c, c);
    ASSERT_EQ(chart_day_number, 0.0);
  }
}

TEST_F(Relationship, SetsAndSlotsOnReturn) {
  const PositionSet first = single(SAMPLE);
  const PositionSet second = single(OTHER);
  relate(RELATION_COMPARISON, SAMPLE, OTHER);
  EXPECT_EQ(position_sets[SET_FIRST].longitude, first.longitude);
  EXPECT_EQ(position_sets[SET_SECOND].longitude, second.longitude);
  // The second chart's bodies in the first chart's houses.
  EXPECT_EQ(position_sets[SET_CURRENT].longitude, second.longitude);
  EXPECT_EQ(position_sets[SET_CURRENT].cusp, first.cusp);
  EXPECT_EQ(position_sets[SET_CURRENT].house[1], house_of(second.longitude[1]));
  EXPECT_EQ(chart_slots[SLOT_MAIN].year, 1995);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, 1995);

  // The date difference keeps the second chart in its own houses.
  relate(RELATION_DIFFERENCE, SAMPLE, OTHER);
  EXPECT_EQ(position_sets[SET_CURRENT].cusp, second.cusp);
  const double span =
      chart_julian_day(8, 1, 1995, 18.30, 0.0, 5.0) - chart_julian_day(3, 20, 1990, 6.15, 0.0, -1.0);
  EXPECT_NEAR(chart_day_number, span, 1e-8);
}

TEST_F(Relationship, CompositeCuspsStayRoundTheirMidheaven) {
  relate(RELATION_COMPOSITE, SAMPLE, OTHER);
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 1; i <= 12; i++) {
    EXPECT_LE(arc_distance(set.cusp[10], normalize_degrees(set.cusp[i] - (30.0 * i + 60.0))), 90.0) << i;
    EXPECT_LE(arc_distance(set.cusp[i], set.longitude[20 + i]), 90.0) << i;
  }
  EXPECT_DOUBLE_EQ(set.longitude[1], weighted_angle(position_sets[SET_FIRST].longitude[1],
                                                    position_sets[SET_SECOND].longitude[1], 0.5));
}

TEST_F(Relationship, ExtremeWeightsLeaveRealCharts) {
  struct Case {
    int first, second;
  };
  for (const Case& c : {Case{0, 5}, Case{5, 0}, Case{999999999, 1}, Case{1, 999999999}}) {
    settings.composite_ratio1 = c.first;
    settings.composite_ratio2 = c.second;
    for (int mode : {RELATION_COMPOSITE, RELATION_MIDPOINT}) {
      relate(mode, SAMPLE, OTHER);
      const ChartRecord& mean = chart_slots[SLOT_MAIN];
      EXPECT_TRUE(std::isfinite(mean.time) && std::fabs(mean.latitude) <= 90.0 &&
                  std::fabs(mean.longitude) <= 180.0);
      for (int i = 0; i <= 20; i++) {
        const double l = position_sets[SET_CURRENT].longitude[i];
        EXPECT_TRUE(l >= 0.0 && l < 360.0)
            << c.first << ":" << c.second << " mode " << mode << " object " << i;
      }
    }
  }
  // The mean lies ratio1 / (ratio1 + ratio2) of the way from the first chart
  // to the second: a first weight of 0 leaves the first chart itself.
  settings.composite_ratio1 = 0;
  settings.composite_ratio2 = 5;
  relate(RELATION_COMPOSITE, SAMPLE, OTHER);
  EXPECT_EQ(position_sets[SET_CURRENT].longitude, position_sets[SET_FIRST].longitude);
}

TEST_F(Relationship, MidpointPlaceTakesTheShorterArcOfTheLongitudes) {
  // Longitudes are taken as given, west positive: two places exactly
  // opposite meet at Greenwich whichever comes first, and a mean across the
  // date line comes back into -180..180.
  struct Case {
    double first, second;
    int ratio1, ratio2;
    double expected;
  };
  const Case cases[] = {
      {90.0, -90.0, 1, 1, 0.0},     {-90.0, 90.0, 1, 1, 0.0},     {90.0, -90.0, 1, 3, 45.0},
      {170.0, -170.0, 1, 1, 180.0}, {175.0, -165.0, 1, 3, 180.0}, {175.0, -165.0, 3, 1, -170.0},
      {10.0, -20.0, 1, 1, -5.0},    {-150.0, 120.0, 1, 1, 165.0},
  };
  for (const Case& c : cases) {
    settings.composite_ratio1 = c.ratio1;
    settings.composite_ratio2 = c.ratio2;
    ChartRecord first = SAMPLE, second = SAMPLE;
    first.longitude = c.first;
    second.longitude = c.second;
    relate(RELATION_MIDPOINT, first, second);
    const double longitude = hm_to_decimal(chart_slots[SLOT_MAIN].longitude);
    EXPECT_LE(std::fabs(longitude), 180.0);
    EXPECT_NEAR(arc_distance(normalize_degrees(longitude), normalize_degrees(c.expected)), 0.0, 1e-9)
        << c.first << " " << c.second << " " << c.ratio1 << ":" << c.ratio2 << " gives " << longitude;
  }
}

TEST_F(Relationship, ProgressedModesPutTheProgressionBack) {
  for (bool progress_before : {false, true}) {
    for (bool solar_arc : {false, true}) {
      settings.progress = progress_before;
      settings.solar_arc = solar_arc;
      // A progression asked for by "-p" goes on to its own date for the
      // rest of the action.
      const double asked = chart_julian_day(1, 1, 2000, 0.0, 0.0, 0.0);
      progression_jd = asked;
      relate(RELATION_PROGRESSED, SAMPLE, OTHER);
      EXPECT_EQ(settings.progress, progress_before) << solar_arc;
      EXPECT_EQ(progression_jd, asked) << solar_arc;
    }
  }
  // Secondary: the first chart cast for the moment one day a year after its
  // birth.
  settings.progress = false;
  settings.solar_arc = false;
  relate(RELATION_PROGRESSED, SAMPLE, OTHER);
  const PositionSet relation = position_sets[SET_SECOND];
  settings.progress = true;
  progression_jd = chart_julian_day(3, 20, 1990, 6.15, 0.0, -1.0);
  const PositionSet progressed = single(SAMPLE);
  EXPECT_EQ(relation.longitude, progressed.longitude);

  // Solar arc: every longitude and cusp of the first chart, moved on by one
  // degree a year.
  settings.progress = false;
  settings.solar_arc = true;
  relate(RELATION_PROGRESSED, SAMPLE, OTHER);
  const double arc = (chart_julian_day(3, 20, 1990, 6.15, 0.0, -1.0) - day_number(8, 1, 1995)) / 365.25;
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& directed = position_sets[SET_SECOND];
  for (int i = 0; i <= 20; i++)
    EXPECT_NEAR(arc_difference(first.longitude[i], directed.longitude[i]), arc, 1e-9) << i;
  for (int i = 1; i <= 12; i++) EXPECT_NEAR(arc_difference(first.cusp[i], directed.cusp[i]), arc, 1e-9) << i;
  EXPECT_FALSE(settings.progress);
}

TEST_F(Relationship, TransitsLeaveOutOnlyWhatBothListsRestrict) {
  // The Moon is computed unless it, the Node, Lilith and Fortune are all left out.
  for (int i : {2, 16, 17, 18}) object_restricted[i] = true;
  transit_restricted[16] = true;
  const auto restricted = object_restricted;
  relate(RELATION_TRANSIT, SAMPLE, OTHER);
  EXPECT_EQ(object_restricted, restricted);
  EXPECT_EQ(position_sets[SET_FIRST].longitude[2], 0.0);  // not cast for the chart
  object_restricted[2] = false;
  EXPECT_EQ(position_sets[SET_SECOND].longitude[2], single(OTHER).longitude[2]);
}

TEST_F(Relationship, LocalMeanTimeIsTheZoneOfTheLongitude) {
  ChartRecord first = SAMPLE, second = OTHER;
  first.zone = 24.0;
  second.zone = -24.0;
  const double first_zone = decimal_to_hm(hm_to_decimal(SAMPLE.longitude) / 15.0);
  const double second_zone = decimal_to_hm(hm_to_decimal(OTHER.longitude) / 15.0);
  relate(RELATION_PROGRESSED, first, second);
  EXPECT_EQ(chart_slots[SLOT_MAIN].zone, first_zone);
  EXPECT_EQ(chart_slots[SLOT_SECOND].zone, second_zone);
  // The first chart progressed to the second chart's moment in the zone of
  // its longitude, not 24 hours away from it.
  const PositionSet progressed = position_sets[SET_SECOND];
  settings.progress = true;
  progression_jd = chart_julian_day(3, 20, 1990, 6.15, 0.0, second_zone);
  first.zone = first_zone;
  EXPECT_EQ(single(first).longitude, progressed.longitude);
}

TEST_F(Relationship, ChartsFromPositionFilesAreTransformedOnce) {
  // Positions as two position files left them, with no time and space.
  ChartRecord first = SAMPLE, second = OTHER;
  first.month = second.month = NO_TIME_SPACE;
  PositionSet given_first{}, given_second{};
  for (int i = 0; i < OBJECT_COUNT; i++) {
    given_first.longitude[i] = 10.0 + i;
    given_second.longitude[i] = 100.0 + 2.0 * i;
  }
  settings.harmonic = 2;
  const PositionSet dated = single(OTHER);
  for (bool second_dated : {false, true}) {
    position_sets[SET_CURRENT] = given_first;
    kept_positions[0] = given_second;
    relate(RELATION_DUAL, first, second_dated ? OTHER : second);
    for (int i = 0; i < OBJECT_COUNT; i++) {
      EXPECT_EQ(position_sets[SET_FIRST].longitude[i], normalize_degrees(2.0 * given_first.longitude[i]))
          << i;
      EXPECT_EQ(position_sets[SET_SECOND].longitude[i],
                second_dated ? dated.longitude[i] : normalize_degrees(2.0 * given_second.longitude[i]))
          << i;
    }
  }
}

}  // namespace
