// The built-in formulas against the reference ephemeris: every body must stay
// within the bound measured for it (and published in docs/accuracy.md), over
// 1900..2100 and over the whole span of the reference, 1800..2200.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/planets.h"
#include "calc/reference_fixture.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// Drives the position formulas directly from each reference instant's Julian day, with no chart
// cast in between, and compares the results with the reference bodies. The time goes in through a
// global and the positions come out in the shared current position set, so settings, restrictions
// and zodiac offset are reset first. The worst differences are gathered over all instants before
// any bound is checked, once for the modern years and once for the full span.
struct Worst {
  double longitude = 0, latitude = 0;
  int longitude_year = 0;
};

TEST(ReferencePositions, BodiesStayWithinTheirMeasuredBounds) {
  const auto instants = reference::load_reference();
  ASSERT_GE(instants.size(), 20u) << "reference fixture missing or short";
  ASSERT_LE(instants.front().year, 1800);
  ASSERT_GE(instants.back().year, 2199);

  settings = Settings{};
  object_restricted = {};
  zodiac_offset = 0.0;
  std::array<Worst, BASE_OBJECT_COUNT> modern{}, full{};
  for (const auto& instant : instants) {
    // Universal Time stands for the chart's Greenwich time.
    julian_centuries = (instant.julian_day - 2415020.0) / 36525.0;
    PositionSet& set = position_sets[SET_CURRENT];
    // The set is shared by all instants, so clearing it keeps one instant's positions from
    // standing in for the next one's.
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      set.longitude[i] = set.latitude[i] = 0.0;
      set.velocity[i] = 1.0;
    }
    compute_planets();
    double node_latitude;
    compute_moon_and_node(set.longitude[2], set.latitude[2], set.longitude[16], node_latitude);
    set.latitude[16] = node_latitude;
    ASSERT_EQ(instant.bodies.size(), 16u);
    for (const auto& body : instant.bodies) {
      // The difference is taken the short way round: 359.9 against 0.1 degrees counts as 12
      // arc-minutes, not nearly a full circle.
      const double dl = reference::longitude_error(set.longitude[body.object], body.longitude) * 60.0;
      const double db = std::fabs(set.latitude[body.object] - body.latitude) * 60.0;
      // Both end years count as modern: 2100 updates both records, while 1850 yields a null
      // pointer and updates only the full one.
      for (Worst* worst : {&full[body.object],
                           instant.year >= 1900 && instant.year <= 2100 ? &modern[body.object] : nullptr}) {
        if (worst == nullptr) continue;
        if (dl > worst->longitude) {
          worst->longitude = dl;
          worst->longitude_year = instant.year;
        }
        worst->latitude = std::fmax(worst->latitude, db);
      }
    }
  }
  for (const reference::BodyBound& bound : reference::BODY_BOUNDS) {
    const char* name = object_names[bound.object];
    const Worst& m = modern[bound.object];
    const Worst& f = full[bound.object];
    EXPECT_LE(m.longitude, bound.modern_longitude) << name << " in " << m.longitude_year;
    EXPECT_LE(m.latitude, bound.modern_latitude) << name;
    EXPECT_LE(f.longitude, bound.full_longitude) << name << " in " << f.longitude_year;
    EXPECT_LE(f.latitude, bound.full_latitude) << name;
    // A body never compared would pass every bound.
    EXPECT_GT(f.longitude, 0.0) << name;
    std::printf("%-8s 1900-2100 %8.2f' %6.2f'   1800-2200 %8.2f' %6.2f'\n", name, m.longitude, m.latitude,
                f.longitude, f.latitude);
  }
}

}  // namespace
