// Whole casts against the reference ephemeris: the house cusps of each system
// and the fixed stars stay within the bounds measured for them (published in
// docs/accuracy.md), for the places and instants of the reference, 1800..2200.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "calc/cast.h"
#include "calc/reference_fixture.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// Loads a reference instant and place into slot 0 as the chart input would:
// clock time in Universal Time, zone 0, places in D.MM.
void load_chart(const reference::Instant& instant, int lon_deg, int lon_min, int lat_deg, int lat_min) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  chart.month = instant.month;
  chart.day = instant.day;
  chart.year = instant.year;
  chart.time = instant.hour + instant.minute / 100.0;
  chart.daylight = 0.0;
  chart.zone = 0.0;
  chart.longitude = lon_deg + lon_min / 100.0;
  chart.latitude = lat_deg + lat_min / 100.0;
  chart.name = "";
  chart.location = "";
}

class ReferenceCast : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_slot_ = chart_slots[SLOT_CURRENT];
    settings = Settings{};
    object_restricted = {};
  }
  void TearDown() override {
    chart_slots[SLOT_CURRENT] = saved_slot_;
    settings = Settings{};
  }
  ChartRecord saved_slot_{};
};

struct CuspBound {
  int system;
  double arc_minutes;  // largest difference allowed over cusps 1..12
};

// Measured worst differences, rounded up by about a fifth.
constexpr CuspBound CUSP_BOUNDS[] = {
    {0, 1.4},   // Placidus
    {1, 1.6},   // Koch
    {2, 1.4},   // Equal
    {3, 1.4},   // Campanus
    {5, 1.4},   // Regiomontanus
    {6, 1.4},   // Porphyry
    {7, 0.5},   // Morinus
    {8, 1.4},   // Topocentric
    {9, 1.4},   // Alcabitius
    {12, 0.1},  // Whole: exact unless the Ascendant is a minute from a sign's edge
};

TEST_F(ReferenceCast, HouseCuspsStayWithinTheirMeasuredBounds) {
  const auto instants = reference::load_reference();
  std::array<double, 15> worst{}, modern{};
  std::array<int, 15> compared{};
  for (const auto& instant : instants) {
    for (const auto& reference_cusps : instant.cusps) {
      load_chart(instant, reference_cusps.longitude_degrees, reference_cusps.longitude_minutes,
                 reference_cusps.latitude_degrees, reference_cusps.latitude_minutes);
      settings.house_system = reference_cusps.system;
      cast_chart();
      const PositionSet& set = position_sets[SET_CURRENT];
      for (int i = 1; i <= 12; ++i) {
        const double d = reference::longitude_error(set.cusp[i], reference_cusps.cusp[i]) * 60.0;
        worst[reference_cusps.system] = std::fmax(worst[reference_cusps.system], d);
        if (instant.year >= 1900 && instant.year <= 2100)
          modern[reference_cusps.system] = std::fmax(modern[reference_cusps.system], d);
      }
      ++compared[reference_cusps.system];
    }
  }
  for (const CuspBound& bound : CUSP_BOUNDS) {
    const char* name = house_system_names[bound.system];
    EXPECT_GE(compared[bound.system], 80) << name;
    EXPECT_LE(worst[bound.system], bound.arc_minutes) << name;
    std::printf("%-14s 1900-2100 %6.2f'  1800-2200 %6.2f'\n", name, modern[bound.system],
                worst[bound.system]);
  }
}

struct StarBound {
  int object;
  double longitude, latitude;  // arc-minutes
};

// Measured worst differences, rounded up by about a fifth.
constexpr StarBound STAR_BOUNDS[] = {
    {41, 4.1, 1.1},  // Achernar
    {42, 1.7, 2.0},  // Polaris
    {45, 0.8, 1.4},  // Aldebaran
    {51, 0.8, 2.3},  // Betelgeuse
    {56, 2.8, 3.5},  // Sirius
    {66, 1.4, 0.7},  // Regulus
    {72, 0.8, 1.2},  // Spica
    {77, 0.8, 2.2},  // Antares
    {81, 1.8, 1.3},  // Vega
    {86, 2.3, 2.1},  // Fomalhaut
};

// The stars (and the bodies) of whole tropical casts: the star catalogue is
// precessed by the cast's own sidereal correction.
TEST_F(ReferenceCast, FixedStarsAndBodiesStayWithinTheirMeasuredBounds) {
  const auto instants = reference::load_reference();
  settings.include_stars = 1;
  std::array<double, OBJECT_COUNT> worst_longitude{}, worst_latitude{};
  std::array<double, OBJECT_COUNT> modern_longitude{};
  int compared = 0;
  for (const auto& instant : instants) {
    if (instant.stars.empty()) continue;
    load_chart(instant, 0, 0, 51, 29);
    cast_chart();
    const PositionSet& set = position_sets[SET_CURRENT];
    // The cast derives the time from the chart's date, clock time and zone;
    // its bodies meet the same bounds as the formulas given the time directly.
    for (const auto& body : instant.bodies) {
      for (const reference::BodyBound& bound : reference::BODY_BOUNDS) {
        if (bound.object != body.object) continue;
        EXPECT_LE(reference::longitude_error(set.longitude[body.object], body.longitude) * 60,
                  bound.full_longitude)
            << object_names[body.object] << " " << instant.year;
      }
    }
    for (const auto& star : instant.stars) {
      const double dl = reference::longitude_error(set.longitude[star.object], star.longitude) * 60;
      const double db = std::fabs(set.latitude[star.object] - star.latitude) * 60;
      worst_longitude[star.object] = std::fmax(worst_longitude[star.object], dl);
      worst_latitude[star.object] = std::fmax(worst_latitude[star.object], db);
      if (instant.year >= 1900 && instant.year <= 2100)
        modern_longitude[star.object] = std::fmax(modern_longitude[star.object], dl);
    }
    ++compared;
  }
  EXPECT_GE(compared, 20);
  for (const StarBound& bound : STAR_BOUNDS) {
    const char* name = object_names[bound.object];
    EXPECT_LE(worst_longitude[bound.object], bound.longitude) << name;
    EXPECT_LE(worst_latitude[bound.object], bound.latitude) << name;
    std::printf("%-12s 1900-2100 %6.2f'  1800-2200 %6.2f' %6.2f'\n", name, modern_longitude[bound.object],
                worst_longitude[bound.object], worst_latitude[bound.object]);
  }
}

}  // namespace
