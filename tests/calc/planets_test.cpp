/*
 * Exercises the planet, Moon, node and star routines singly, without a whole cast around them. The
 * routines talk through globals: a test sets the time, the zodiac offset, the settings or the
 * orbital elements, clears the current position set, runs a routine and reads the longitudes,
 * latitudes, speeds or space vectors it left. The fixture puts the settings, restrictions,
 * elements and offset back before and after each of its tests, as the tests share one process.
 * Expected values come from geometry, known positions and events in the sky, or a second run with
 * one input changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/angles.h"
#include "calc/orbital_elements.h"
#include "calc/planets.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// The cases sit at the ends of the runs: 3 and 15 both give the object number less 2, 33 and 40
// the number less 19. Objects 0 and 1 share record 0, and -1 marks an object with no record.
TEST(OrbitalElements, RecordOfEachObject) {
  struct Case {
    int object;
    int record;
  };
  const Case cases[] = {{0, 0},   {1, 0},   {2, -1},  {3, 1},   {10, 8},  {11, 9}, {15, 13},
                        {16, -1}, {32, -1}, {33, 14}, {40, 21}, {41, -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(orbital_element_record(c.object), c.record) << c.object;
}

// Holds in whatever order the tests run only because the fixture below restores the table after
// the tests that edit it.
TEST(OrbitalElements, TableInUseStartsAsInitialAndTermCountsMatch) {
  EXPECT_EQ(orbital_elements, INITIAL_ORBITAL_ELEMENTS);
  // Jupiter 11 terms in two blocks; the others n, n, n - 1.
  const int counts[PERTURBED_PLANETS] = {11, 5, 4, 4, 4};
  for (int p = 0; p < PERTURBED_PLANETS; ++p) {
    const PlanetPerturbations& planet = PLANET_PERTURBATIONS[p];
    EXPECT_EQ(planet.block_count, p == 0 ? 2 : 3);
    EXPECT_EQ(planet.blocks[0].term_count, counts[p]);
    EXPECT_EQ(planet.blocks[1].term_count, counts[p]);
    // Object 6, at p = 0, has two blocks, so there is no third one to count.
    if (p > 0) {
      EXPECT_EQ(planet.blocks[2].term_count, counts[p] - 1);
    }
  }
}

// Sets up what the cast leaves for these routines: a cleared position set,
// the time and no zodiac offset; the settings and tables as at start.
class Planets : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = Settings{};
    object_restricted = {};
    orbital_elements = INITIAL_ORBITAL_ELEMENTS;
    zodiac_offset = 0.0;
  }
  // Undoes a test's edits even when an ASSERT has left it early. The time and the position set are
  // not restored, so each test sets those itself.
  void TearDown() override { SetUp(); }

  static PositionSet& set() { return position_sets[SET_CURRENT]; }

  // The speed is cleared to 1, not 0; a body the routine skips can be told by longitude 0 with
  // speed 1.
  static void clear_set() {
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      set().longitude[i] = set().latitude[i] = 0.0;
      set().velocity[i] = 1.0;
    }
  }

  // The time has to be in its global before the computation reads it, and the set has to be
  // cleared first because restricted bodies are not written and would keep the previous run's
  // place.
  static void planets_at(double T) {
    julian_centuries = T;
    clear_set();
    compute_planets();
  }
};

// T for a Universal Time date of the Gregorian calendar.
double centuries(int year, int month, double day) {
  // The day may carry a fraction, so it is added to the Julian day of the first of the month: day
  // 10 adds 9. T counts centuries of 36525 days from Julian day 2415020.
  return (julian_day(month, 1, year, 0.0, true) + day - 1 - 2415020.0) / 36525.0;
}

TEST_F(Planets, HeliocentricChartHasTheSunAtZeroAndTheEarthOppositeTheGeocentricSun) {
  for (double T : {-1.0, 0.3, 1.0, 2.5}) {
    planets_at(T);
    const double geocentric_sun = set().longitude[1];
    const double earth_helio_of_geocentric = set().longitude[0];
    settings.center_object = 1;
    planets_at(T);
    EXPECT_EQ(set().longitude[1], 0.0);
    EXPECT_EQ(set().latitude[1], 0.0);
    // The Sun has no motion of its own in this chart and is given the Earth's speed.
    EXPECT_EQ(set().velocity[1], set().velocity[0]);
    // A geocentric chart leaves the Earth's heliocentric place in object 0.
    EXPECT_EQ(set().longitude[0], earth_helio_of_geocentric);
    // The geocentric Sun lags the point opposite the Earth by the light time,
    // about 20 arc-seconds.
    const double lag = arc_difference(geocentric_sun, normalize_degrees(set().longitude[0] + 180));
    // Light takes about 499 seconds from the Sun, during which the Earth moves 499 / 86400 *
    // 0.9856 degrees, or 20.5 arc-seconds. The margin of one arc-second covers the changing
    // distance and speed over the year.
    EXPECT_NEAR(lag, 20.5 / 3600, 1.0 / 3600) << T;
    // The next T begins with a geocentric run again.
    settings.center_object = 0;
  }
}

TEST_F(Planets, UranianBodiesCircleTheSunAtTheirMeanAnomaly) {
  settings.center_object = 1;
  settings.include_uranians = true;
  planets_at(1.2);
  // On a circle the longitude is the starting angle plus rate times T: 104.5959 + 166.2443 =
  // 270.8402 here, and 55.9826 + 65.1583 = 121.1409 for object 39.
  EXPECT_NEAR(set().longitude[33], normalize_degrees(104.5959 + 138.5369 * 1.2), 1e-7);
  EXPECT_NEAR(set().longitude[39], normalize_degrees(55.9826 + 54.2986 * 1.2), 1e-7);
  EXPECT_NEAR(set().latitude[40], 0.0, 1e-7);

  settings.include_uranians = false;
  planets_at(1.2);
  // Exactly 0 is the cleared value, so the bodies were not written in this second run.
  for (int i = 33; i <= 40; ++i) EXPECT_EQ(set().longitude[i], 0.0) << i;
}

TEST_F(Planets, RestrictedBodiesAreLeftAsClearedButTheSunIsAlwaysComputed) {
  // Object 1 is restricted too, yet must still get a place; object 6 is left free for comparison.
  object_restricted[1] = object_restricted[5] = object_restricted[11] = true;
  planets_at(1.0);
  EXPECT_EQ(set().longitude[5], 0.0);
  EXPECT_EQ(set().velocity[5], 1.0);
  EXPECT_EQ(set().longitude[11], 0.0);
  EXPECT_NE(set().longitude[1], 0.0);
  EXPECT_NE(set().longitude[0], 0.0);
  EXPECT_NE(set().longitude[6], 0.0);
}

TEST_F(Planets, RelativeSpeeds) {
  settings.listing_relative_speed = true;
  settings.center_object = 1;
  planets_at(1.0);
  // A ratio of 1 is stored as one degree in radians, so the multiplication by DEGREES_PER_RADIAN
  // used below turns it back into 1.
  for (int i = 0; i <= 40; ++i) EXPECT_DOUBLE_EQ(set().velocity[i], PI / 180.0) << i;

  // Mars stood still on 20 December 2009 and went backwards until 10 March
  // 2010: the relative speed crosses 0 at the station and is negative after.
  settings.center_object = 0;
  double previous = 0.0;
  int crossings = 0;
  for (double day = 10; day <= 31; day += 1) {
    planets_at(centuries(2009, 12, day));
    const double relative = set().velocity[5] * DEGREES_PER_RADIAN;
    // Day 10 only supplies the first previous value. With daily steps a crossing is noticed up to
    // a day after it happens, which the window of 18 to 22 allows for.
    if (day > 10 && previous > 0 && relative <= 0) {
      ++crossings;
      EXPECT_GE(day, 18);
      EXPECT_LE(day, 22);
      EXPECT_LT(std::fabs(relative), 0.05);
    }
    previous = relative;
  }
  EXPECT_EQ(crossings, 1);
  planets_at(centuries(2010, 2, 1));
  EXPECT_LT(set().velocity[5], 0.0);
  planets_at(centuries(2010, 5, 1));
  EXPECT_GT(set().velocity[5], 0.0);
}

TEST_F(Planets, OtherCentresSeeTheBodiesFromThere) {
  // From Mars the Earth and the Sun are where a heliocentric chart puts
  // them, seen from Mars; no light time is applied.
  settings.center_object = 1;
  planets_at(0.9);
  // Copied now because the second run overwrites the space vectors with ones measured from the new
  // centre.
  const double mx = space_x[5], my = space_y[5];
  const double ex = space_x[0], ey = space_y[0];
  settings.center_object = 5;
  planets_at(0.9);
  EXPECT_NEAR(set().longitude[1], normalize_degrees(angle_of_vector(-mx, -my) * DEGREES_PER_RADIAN), 1e-6);
  // Subtracting Mars's vector moves the origin to Mars: the Sun, at the old origin, becomes (-mx,
  // -my) and the Earth (ex - mx, ey - my).
  EXPECT_NEAR(set().longitude[0], normalize_degrees(angle_of_vector(ex - mx, ey - my) * DEGREES_PER_RADIAN),
              1e-6);
  EXPECT_EQ(space_x[5], 0.0);
  EXPECT_EQ(space_y[5], 0.0);
}

TEST_F(Planets, OrbitToEclipticTurnsAndTiltsTheOrbit) {
  struct Case {
    double w, node, inclination;  // degrees
    double x, y;                  // orbit plane
    double ex, ey, ez;            // expected ecliptic vector
  };
  // The last row combines two turns: w = 90 carries (2, 0) to (0, 2), then a tilt of 30 about the
  // x axis splits that 2 into y = 2 cos 30 = 1.732 and z = 2 sin 30 = 1.
  const Case cases[] = {
      {0, 0, 0, 1, 0, 1, 0, 0},
      {90, 0, 0, 1, 0, 0, 1, 0},  // perihelion turned a quarter
      {0, 90, 0, 1, 0, 0, 1, 0},  // node turned a quarter
      {0, 0, 90, 0, 1, 0, 0, 1},  // polar orbit: y goes up
      {90, 0, 30, 2, 0, 0, 2 * std::cos(30 / DEGREES_PER_RADIAN), 1},
  };
  for (const Case& c : cases) {
    double x = c.x, y = c.y, z = 0;
    orbit_to_ecliptic(c.w / DEGREES_PER_RADIAN, c.node / DEGREES_PER_RADIAN,
                      c.inclination / DEGREES_PER_RADIAN, x, y, z);
    EXPECT_NEAR(x, c.ex, 1e-7) << c.w << " " << c.node << " " << c.inclination;
    EXPECT_NEAR(y, c.ey, 1e-7) << c.w << " " << c.node << " " << c.inclination;
    EXPECT_NEAR(z, c.ez, 1e-7) << c.w << " " << c.node << " " << c.inclination;
  }
}

TEST_F(Planets, PerturbationsTouchOnlyJupiterToPlutoAndJupiterHasNoZTerm) {
  julian_centuries = 1.0;
  double x = 1, y = 2, z = 3;
  apply_perturbations(5, x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
  // The vector carries over from call to call. Object 6 changes x and y but must leave z at
  // exactly 3, which is what lets the last check compare z with 3 again.
  apply_perturbations(6, x, y, z);
  EXPECT_NE(x, 1);
  EXPECT_NE(y, 2);
  EXPECT_EQ(z, 3);
  apply_perturbations(10, x, y, z);
  EXPECT_NE(z, 3);
}

TEST_F(Planets, MoonLatitudeAndTrueNodeStayNearTheirMeans) {
  double worst_latitude = 0, worst_node = 0;
  for (int k = 0; k < 4000; ++k) {
    // A step is 30.3 days, about 3 days more than the Moon's 27.2-day cycle of latitude, so
    // successive samples drift through the whole cycle and come near its extremes.
    julian_centuries = -1.0 + k * 0.00083;  // every 30 days over three centuries
    double moon_lon, moon_lat, mean_node, true_node, node_lat;
    settings.true_node = false;
    compute_moon_and_node(moon_lon, moon_lat, mean_node, node_lat);
    settings.true_node = true;
    compute_moon_and_node(moon_lon, moon_lat, true_node, node_lat);
    worst_latitude = std::fmax(worst_latitude, std::fabs(moon_lat));
    worst_node = std::fmax(worst_node, std::fabs(arc_difference(mean_node, true_node)));
    EXPECT_EQ(node_lat, 0.0);
    ASSERT_GE(moon_lon, 0.0);
    ASSERT_LT(moon_lon, 360.0);
  }
  EXPECT_LT(worst_latitude, 5.4);
  // The lower bounds matter as much as the upper ones: a latitude missing its terms would stay too
  // small, and if the setting were ignored both node calls would agree and the worst difference
  // would be 0.
  EXPECT_GT(worst_latitude, 5.0);
  EXPECT_LT(worst_node, 2.0);
  EXPECT_GT(worst_node, 1.0);
}

TEST_F(Planets, ZodiacOffsetMovesEveryBodyButTheHeliocentricSun) {
  for (int centre : {0, 1}) {
    settings.center_object = centre;
    zodiac_offset = 0.0;
    planets_at(0.8);
    // A copy, not a reference, since set() returns the very object that the next run overwrites.
    const PositionSet tropical = set();
    zodiac_offset = -24.5;
    planets_at(0.8);
    for (int i : {0, 3, 5, 6, 10, 11, 15}) {
      EXPECT_NEAR(arc_difference(tropical.longitude[i], set().longitude[i]), -24.5, 1e-9) << i;
      // The offset turns the zodiac within the ecliptic, so latitudes must match to the last bit.
      EXPECT_EQ(tropical.latitude[i], set().latitude[i]) << i;
    }
    if (centre == 0) {
      EXPECT_NEAR(arc_difference(tropical.longitude[1], set().longitude[1]), -24.5, 1e-9);
    } else {
      EXPECT_EQ(set().longitude[1], 0.0);
    }
  }
}

TEST_F(Planets, MoonAndNodeTakeTheZodiacOffset) {
  julian_centuries = 1.0;
  double l0, b0, n0, nb;
  // The baseline relies on SetUp having left the offset at 0.
  compute_moon_and_node(l0, b0, n0, nb);
  zodiac_offset = 10.0;
  double l1, b1, n1;
  compute_moon_and_node(l1, b1, n1, nb);
  EXPECT_NEAR(arc_difference(l0, l1), 10.0, 1e-9);
  EXPECT_NEAR(arc_difference(n0, n1), 10.0, 1e-9);
  EXPECT_EQ(b0, b1);
}

TEST_F(Planets, StarsStandAtTheirCatalogueLongitudes) {
  // With the catalogue's own zodiac shift given back, the stars stand at
  // their ecliptic longitudes of 2000.
  struct Case {
    int object;
    double longitude, latitude;  // degrees, epoch 2000
  };
  const Case cases[] = {
      {66, 149.829, 0.465},    // Regulus
      {72, 203.841, -2.054},   // Spica
      {45, 69.790, -5.467},    // Aldebaran
      {56, 104.081, -39.605},  // Sirius
  };
  clear_set();
  compute_stars(24.736467);
  for (const Case& c : cases) {
    EXPECT_NEAR(set().longitude[c.object], c.longitude, 0.02) << object_names[c.object];
    EXPECT_NEAR(set().latitude[c.object], c.latitude, 0.02) << object_names[c.object];
    // These stars share one fixed speed rather than a computed one, hence the exact comparison.
    EXPECT_EQ(set().velocity[c.object], 6.616316861137879e-07);
  }
}

TEST_F(Planets, StarOrders) {
  struct Case {
    int order;
    int first, second;  // star numbers
  };
  // The order is a number or a character code; 'x' names no order and falls back to the
  // catalogue's, like 0 and 1.
  const Case cases[] = {
      {0, 1, 2},     {1, 1, 2}, {'x', 1, 2}, {'l', 2, 41},  // Polaris, then Vega
      {'b', 16, 14},                                        // Sirius, Canopus
      {'n', 1, 28},                                         // Achernar, Acrux
  };
  for (const Case& c : cases) {
    settings.include_stars = c.order;
    clear_set();
    compute_stars(24.0);
    EXPECT_EQ(star_order[1], c.first) << c.order;
    EXPECT_EQ(star_order[2], c.second) << c.order;
    // The order must be a permutation: with 47 ranks for 47 stars, a repeated or stray number
    // leaves some star unseen.
    std::array<bool, 48> seen{};
    for (int k = 1; k <= 47; ++k) seen[star_order[k]] = true;
    for (int k = 1; k <= 47; ++k) EXPECT_TRUE(seen[k]) << c.order << " " << k;
  }

  // Equal magnitudes keep catalogue order: Murzim and Alphard (1.98),
  // Gacrux and Shaula (1.63), Becrux and Deneb (1.25).
  settings.include_stars = 'b';
  compute_stars(24.0);
  // Inverts the order, from star number to rank, so that a rank one higher means the star follows
  // directly. Of an equal pair, the lower catalogue number must come first.
  std::array<int, 48> rank{};
  for (int k = 1; k <= 47; ++k) rank[star_order[k]] = k;
  EXPECT_EQ(rank[25], rank[13] + 1);
  EXPECT_EQ(rank[38], rank[29] + 1);
  EXPECT_EQ(rank[44], rank[30] + 1);

  settings.include_stars = 'z';
  compute_stars(24.0);
  // Star n is object 40 + n. The comparison allows equal longitudes.
  for (int k = 2; k <= 47; ++k)
    EXPECT_LE(set().longitude[40 + star_order[k - 1]], set().longitude[40 + star_order[k]]);
}

bool finite_place(int object) {
  const PositionSet& p = position_sets[SET_CURRENT];
  return std::isfinite(p.longitude[object]) && p.longitude[object] >= 0.0 && p.longitude[object] < 360.0 &&
         std::isfinite(p.latitude[object]) && p.latitude[object] >= -90.0 && p.latitude[object] <= 90.0 &&
         std::isfinite(p.velocity[object]);
}

TEST_F(Planets, EveryCentreAndFarDateGivesNumbers) {
  // Object 2 is not among the centres, as it has no orbital record. The centres taken include both
  // ends of the run 3..15 and of the run 33..40.
  const int centres[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 33, 36, 40};
  settings.include_uranians = true;
  // T of 219 is about 21,900 years on either side of 1900.
  for (double T : {-219.0, -140.0, -20.0, 0.0, 1.0, 50.0, 219.0}) {
    for (int centre : centres) {
      for (bool relative : {false, true}) {
        settings.center_object = centre;
        settings.listing_relative_speed = relative;
        // Tied to the speed flag so that both kinds of node are covered without a further loop.
        settings.true_node = relative;
        planets_at(T);
        double ml, mb, nl, nb;
        // The Moon comes from its own routine; its place is put into slot 2 so that the loop
        // checks real numbers there instead of the cleared ones.
        compute_moon_and_node(ml, mb, nl, nb);
        set().longitude[2] = ml;
        set().latitude[2] = mb;
        for (int i = 0; i <= 40; ++i) {
          // ASSERT stops at the first bad place; the loops check 10332 of them, and one fault
          // could otherwise flood the log.
          ASSERT_TRUE(finite_place(i)) << "T " << T << " centre " << centre << " object " << i;
          ASSERT_TRUE(std::isfinite(space_x[i]) && std::isfinite(space_y[i]) && std::isfinite(space_z[i]));
        }
      }
    }
  }
}

TEST_F(Planets, EditedOrbitsWithoutAnEllipseGiveNumbers) {
  // Orbital elements typed in by hand: no semi-major axis, an eccentricity
  // beyond 1, an orbit that coincides with the Earth's, numbers too large
  // for a double's arithmetic, and the words "inf" and "nan" read as reals.
  orbital_elements[orbital_element_record(5)][ELEMENT_A] = 0.0;
  orbital_elements[orbital_element_record(6)][ELEMENT_E0] = 1.5;
  orbital_elements[orbital_element_record(7)][ELEMENT_A] = -3.0;
  // With the Earth's own elements this body falls on the Earth, so from centre 0 or 8 the other
  // one lies at distance 0, where a direction has no meaning.
  orbital_elements[orbital_element_record(8)] = orbital_elements[0];
  // The square of 1e300 is beyond the largest double, about 1.8e308, and becomes infinite.
  orbital_elements[orbital_element_record(9)][ELEMENT_A] = 1e300;
  orbital_elements[orbital_element_record(11)][ELEMENT_M1] = INFINITY;
  orbital_elements[orbital_element_record(12)][ELEMENT_W0] = NAN;
  orbital_elements[orbital_element_record(13)][ELEMENT_E0] = NAN;
  // The centres take in edited orbits as well as sound ones, because a bad centre enters the place
  // of every body seen from it.
  for (int centre : {0, 1, 5, 8, 9, 12}) {
    for (bool relative : {false, true}) {
      settings.center_object = centre;
      settings.listing_relative_speed = relative;
      planets_at(1.0);
      for (int i = 0; i <= 40; ++i) ASSERT_TRUE(finite_place(i)) << centre << " " << i;
    }
  }
}

}  // namespace
