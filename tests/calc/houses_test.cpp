// The house systems: the quadrant systems against an independent
// high-precision reference, the others by construction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/cast_fixture.h"
#include "calc/houses.h"
#include "calc/reference_fixture.h"

namespace {

constexpr double DEG = DEGREES_PER_RADIAN;

class Houses : public CastTest {};

// Declination and right ascension (degrees) of an ecliptic longitude with
// no latitude, at the cast's obliquity.
void ecliptic_to_equator(double longitude, double& ra, double& dec) {
  double l = longitude / DEG, b = 0.0;
  rotate_coordinates(l, b, obliquity);
  ra = l * DEG;
  dec = b * DEG;
}

TEST_F(Houses, QuadrantSystemsAgreeWithTheReferenceEphemeris) {
  // The cast's sidereal time and obliquity are mean values of the date
  // (no nutation), so a few hundredths of a degree from the reference are
  // expected; more shows a wrong formula. Bounds are the measured worst
  // cases over 1800..2200 at the reference places, rounded up.
  struct Bound {
    int system;
    double degrees;
  } bounds[] = {{HOUSES_PLACIDUS, 0.025}, {HOUSES_KOCH, 0.025},          {HOUSES_EQUAL, 0.025},
                {HOUSES_CAMPANUS, 0.025}, {HOUSES_REGIOMONTANUS, 0.025}, {HOUSES_PORPHYRY, 0.025},
                {HOUSES_MORINUS, 0.01},   {HOUSES_TOPOCENTRIC, 0.025},   {HOUSES_ALCABITIUS, 0.025},
                {HOUSES_WHOLE, 0.0}};
  auto instants = reference::load_reference();
  if (instants.empty()) GTEST_SKIP() << "no reference positions";
  for (const Bound& bound : bounds) {
    double worst = 0.0;
    int count = 0;
    std::string where;
    for (const auto& instant : instants) {
      for (const auto& cusps : instant.cusps) {
        if (cusps.system != bound.system) continue;
        reset_globals();
        settings.house_system = bound.system;
        set_chart(instant.month, instant.day, instant.year, instant.hour + instant.minute / 100.0, 0.0,
                  cusps.longitude_degrees + cusps.longitude_minutes / 100.0,
                  cusps.latitude_degrees + cusps.latitude_minutes / 100.0);
        testing::internal::CaptureStderr();
        cast_chart();
        testing::internal::GetCapturedStderr();
        for (int i = 1; i <= 12; ++i) {
          double e = reference::longitude_error(set().cusp[i], cusps.cusp[i]);
          ++count;
          if (e > worst) {
            worst = e;
            where = std::to_string(instant.year) + " lat " + std::to_string(cusps.latitude_degrees) +
                    " cusp " + std::to_string(i);
          }
        }
      }
    }
    std::printf("house system %2d: %4d cusps, worst %.4f deg (%s)\n", bound.system, count, worst,
                where.c_str());
    EXPECT_GT(count, 0) << bound.system;
    EXPECT_LE(worst, bound.degrees + 1e-9) << "system " << bound.system << " at " << where;
  }
}

// A few charts spread over the sky and the years; latitudes D.MM.
struct Place {
  int month, day, year;
  double time, zone, longitude, latitude;
} const places[] = {
    {8, 1, 1995, 18.30, 5.0, 122.20, 47.36},     {1, 1, 2000, 12.00, 0.0, 0.0, 0.0},
    {3, 21, 1850, 6.15, -10.0, -151.12, -33.52}, {11, 30, 2150, 23.45, 3.0, 24.56, 60.10},
    {6, 21, 1975, 0.05, -1.0, -13.25, 52.31},
};

TEST_F(Houses, AnglesFallOnTheirCusps) {
  // Which systems put the Ascendant on cusp 1 and the Midheaven on cusp 10.
  struct Case {
    int system;
    bool asc_on_1, mc_on_10;
  } cases[] = {
      {HOUSES_PLACIDUS, true, true},    {HOUSES_KOCH, true, true},          {HOUSES_EQUAL, true, false},
      {HOUSES_CAMPANUS, true, true},    {HOUSES_REGIOMONTANUS, true, true}, {HOUSES_PORPHYRY, true, true},
      {HOUSES_TOPOCENTRIC, true, true}, {HOUSES_ALCABITIUS, true, true},    {HOUSES_NEO_PORPHYRY, true, true},
      {HOUSES_EQUAL_MC, false, true},   {HOUSES_MERIDIAN, false, true},
  };
  for (const Place& p : places) {
    for (const Case& c : cases) {
      reset_globals();
      settings.house_system = c.system;
      set_chart(p.month, p.day, p.year, p.time, p.zone, p.longitude, p.latitude);
      cast_chart();
      // Campanus starts a millionth of a degree past the angles.
      const double tolerance = c.system == HOUSES_CAMPANUS ? 1e-5 : 1e-7;
      if (c.asc_on_1) {
        EXPECT_NEAR(arc_distance(set().cusp[1], ascendant), 0, tolerance) << c.system << " " << p.year;
      }
      if (c.mc_on_10) {
        EXPECT_NEAR(arc_distance(set().cusp[10], midheaven), 0, tolerance) << c.system << " " << p.year;
      }
      if (c.system == HOUSES_MERIDIAN) {
        EXPECT_NEAR(arc_distance(set().cusp[1], set().longitude[20]), 0, 1e-7) << p.year;  // East Point
      }
      if (c.system == HOUSES_EQUAL_MC) {
        EXPECT_NEAR(arc_distance(set().cusp[1], normalize_degrees(midheaven + 90)), 0, 1e-9);
      }
    }
  }
}

TEST_F(Houses, ConstructedSystemsByHand) {
  for (const Place& p : places) {
    for (int system : {HOUSES_EQUAL, HOUSES_PORPHYRY, HOUSES_EQUAL_MC, HOUSES_NEO_PORPHYRY, HOUSES_WHOLE,
                       HOUSES_VEDIC, HOUSES_NULL}) {
      reset_globals();
      settings.house_system = system;
      set_chart(p.month, p.day, p.year, p.time, p.zone, p.longitude, p.latitude);
      cast_chart();
      const auto& c = set().cusp;
      double asc = ascendant, mc = midheaven;
      for (int i = 1; i <= 12; ++i) {
        double expected = 0;
        double east = normalize_degrees(asc - mc) / 3, west = normalize_degrees(mc + 180 - asc) / 3;
        double q = (arc_distance(mc, asc) - 90) / 4;
        // Sizes of houses 10, 11, 12 and 1, 2, 3.
        double neo[6] = {30 + q, 30 + 2 * q, 30 + q, 30 - q, 30 - 2 * q, 30 - q};
        switch (system) {
          case HOUSES_EQUAL:
            expected = asc + 30 * (i - 1);
            break;
          case HOUSES_EQUAL_MC:
            expected = mc + 30 * (i - 10);
            break;
          case HOUSES_WHOLE:
            expected = std::floor(asc / 30) * 30 + 30 * (i - 1);
            break;
          case HOUSES_VEDIC:
            expected = asc - 15 + 30 * (i - 1);
            break;
          case HOUSES_NULL:
            expected = 30 * (i - 1);
            break;
          case HOUSES_PORPHYRY: {
            int k = (i + 2) % 6;  // 0 for cusps 10 and 4
            expected = (i >= 4 && i <= 9 ? mc + 180 : mc) + (k < 3 ? k * east : east * 3 + (k - 3) * west);
            break;
          }
          case HOUSES_NEO_PORPHYRY: {
            int k = (i + 2) % 6;
            expected = (i >= 4 && i <= 9 ? mc + 180 : mc);
            for (int j = 0; j < k; ++j) expected += neo[j];
            break;
          }
        }
        EXPECT_NEAR(arc_distance(c[i], normalize_degrees(expected)), 0, 1e-9)
            << "system " << system << " cusp " << i << " year " << p.year;
      }
    }
  }
}

TEST_F(Houses, WholeAndVedicHouseOne) {
  // The Ascendant itself is chosen through the zodiac offset of a
  // sidereal chart would be awkward; the formulas read the ascendant only,
  // so set up a cast and check the Ascendant's sign decides.
  for (double target : {179.9, 10.0}) {
    set_chart(8, 1, 1995, 18.30, 5.0, 122.20, 47.36);
    settings.house_system = HOUSES_WHOLE;
    cast_chart();
    // Shift the zodiac so that the Ascendant lands on the target degree.
    settings.sidereal_offset = normalize_degrees(target - ascendant);
    cast_chart();
    ASSERT_NEAR(ascendant, target, 1e-9);
    EXPECT_NEAR(set().cusp[1], target > 100 ? 150.0 : 0.0, 1e-9);  // 29.9 Virgo starts house 1 at 0 Virgo
    settings.house_system = HOUSES_VEDIC;
    cast_chart();
    EXPECT_NEAR(set().cusp[1], target > 100 ? 164.9 : 355.0, 1e-9);  // 10 Aries starts house 1 at 25 Pisces
    settings.house_system = HOUSES_NULL;
    cast_chart();
    EXPECT_EQ(set().cusp[1], 0.0);  // Null keeps 0 of the zodiac in use
    reset_globals();
  }
}

TEST_F(Houses, PlacidusCuspsTrisectTheSemiArcs) {
  // An independent check of the iteration: the right ascension of each
  // intermediate cusp lies the right fraction of its semi-arc from the
  // meridian, with the semi-arc from the cusp's own declination.
  for (const Place& p : places) {
    reset_globals();
    set_chart(p.month, p.day, p.year, p.time, p.zone, p.longitude, p.latitude);
    cast_chart();
    double phi = hm_to_decimal(p.latitude) / DEG;
    if (phi == 0) phi = 0.0001;
    double ramc_deg = ramc * DEG;
    struct Cusp {
      int cusp;
      double fraction;  // of the diurnal semi-arc east of the upper meridian
      bool diurnal;
    } cusps[] = {{11, 1.0 / 3, true}, {12, 2.0 / 3, true}, {3, 1.0 / 3, false}, {2, 2.0 / 3, false}};
    for (const Cusp& c : cusps) {
      double ra, dec;
      ecliptic_to_equator(set().cusp[c.cusp], ra, dec);
      double dsa = std::acos(-std::tan(phi) * std::tan(dec / DEG)) * DEG;
      double expected = c.diurnal ? ramc_deg + c.fraction * dsa : ramc_deg + 180 - c.fraction * (180 - dsa);
      // Ten rounds of the iteration converge to a few millionths of a
      // degree at middle latitudes, to about a hundredth at 60 degrees;
      // a wrong semi-arc or side is off by whole degrees.
      const double tolerance = std::fabs(phi * DEG) < 55 ? 1e-4 : 0.02;
      EXPECT_NEAR(arc_distance(ra, normalize_degrees(expected)), 0, tolerance)
          << "cusp " << c.cusp << " " << p.year;
    }
    if (p.latitude == 0.0) {
      // At the equator the semi-arcs are 90 degrees: cusps 11 and 12
      // are equal thirds of right ascension.
      double ra11, ra12, dec;
      ecliptic_to_equator(set().cusp[11], ra11, dec);
      ecliptic_to_equator(set().cusp[12], ra12, dec);
      EXPECT_NEAR(arc_distance(ra11, normalize_degrees(ramc_deg + 30)), 0, 1e-3);
      EXPECT_NEAR(arc_distance(ra12, normalize_degrees(ramc_deg + 60)), 0, 1e-3);
    }
  }
}

TEST_F(Houses, PolarLatitudesWarnForPlacidusAndKochAndNarrowTheLatitude) {
  const double polar_dmm = to_dmm(POLAR_CIRCLE_LATITUDE * DEG);
  struct Case {
    int system;
    const char* warning;
  } cases[] = {
      {HOUSES_PLACIDUS, "The Placidus system of houses is not defined at extreme latitudes.\n"},
      {HOUSES_KOCH, "The Koch system of houses is not defined at extreme latitudes.\n"},
      {15, "The Placidus system of houses is not defined at extreme latitudes.\n"},
      {-1, "The Placidus system of houses is not defined at extreme latitudes.\n"},
      {HOUSES_CAMPANUS, ""},
  };
  for (const Case& c : cases) {
    for (double sign : {1.0, -1.0}) {
      reset_globals();
      settings.house_system = c.system;
      set_chart(2, 10, 1960, 7.40, 0.0, -18.57, sign * 70.00);
      testing::internal::CaptureStderr();
      cast_chart();
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(c.warning), std::string::npos) << c.system;
      if (*c.warning == '\0') {
        EXPECT_EQ(err, "") << c.system;
        continue;
      }
      EXPECT_EQ(err.find(c.warning), err.rfind(c.warning)) << "once per cast";
      auto polar = set().cusp;
      // The same chart cast at the polar circle itself.
      set_chart(2, 10, 1960, 7.40, 0.0, -18.57, sign * polar_dmm);
      testing::internal::CaptureStderr();
      cast_chart();
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      // Placidus keeps the true Ascendant on cusps 1 and 7; everything
      // else is the polar circle's.
      for (int i = 1; i <= 12; ++i) {
        if (c.system != HOUSES_KOCH && (i == 1 || i == 7)) continue;
        EXPECT_NEAR(polar[i], set().cusp[i], 1e-6) << c.system << " cusp " << i;
      }
    }
  }
}

TEST_F(Houses, OutOfRangeSystemsArePlacidus) {
  set_chart(8, 1, 1995, 18.30, 5.0, 122.20, 47.36);
  cast_chart();
  auto placidus = set().cusp;
  for (int system : {15, 99, -1, -2147483647}) {
    settings.house_system = system;
    cast_chart();
    EXPECT_EQ(set().cusp, placidus) << system;
  }
}

TEST_F(Houses, AscendantLiesAfterTheMidheavenInsideThePolarCircles) {
  // Over a whole sidereal day beyond the polar circle, every system
  // leaves the Ascendant 0..180 degrees after the Midheaven.
  testing::internal::CaptureStderr();
  for (int system = 0; system < HOUSE_SYSTEM_COUNT; ++system) {
    for (int hour = 0; hour < 24; ++hour) {
      for (double lat : {80.0, -80.0}) {
        reset_globals();
        settings.house_system = system;
        set_chart(12, 21, 2001, hour + 0.30, 0.0, 0.0, lat);
        cast_chart();
        double d = arc_difference(midheaven, ascendant);
        EXPECT_GE(d, 0.0) << system << " " << hour << " " << lat;
        EXPECT_LE(d, 180.0);
        for (int i = 1; i <= 12; ++i) {
          EXPECT_TRUE(set().cusp[i] >= 0 && set().cusp[i] < 360) << system << " cusp " << i;
        }
      }
    }
  }
  testing::internal::GetCapturedStderr();
}

}  // namespace

namespace {

// The formulas work on the numbers they are given, not on a cast: the same
// frame gives the same cusps whatever the chart slots hold, and the polar
// narrowing and the turned Ascendant come back to the caller.
TEST(HouseFormulas, TakeTheirNumbersAsArguments) {
  const double ramc = 200.0 / DEGREES_PER_RADIAN, obliquity = 23.44 / DEGREES_PER_RADIAN;
  const double mc = culminating_longitude(ramc, obliquity, 0.0);
  struct Case {
    int system;
    double latitude;  // degrees
    bool narrowed;
  } cases[] = {{HOUSES_PLACIDUS, 47.6, false}, {HOUSES_PLACIDUS, 75.0, true}, {HOUSES_KOCH, -80.0, true},
               {HOUSES_CAMPANUS, 75.0, false}, {HOUSES_EQUAL, 89.0, false},   {99, 70.0, true}};
  for (const Case& c : cases) {
    std::array<double, SIGN_COUNT + 1> cusps{};
    const double asc = normalize_degrees(mc + 95.0);
    const HouseFrame frame{ramc, obliquity, c.latitude / DEGREES_PER_RADIAN, 0.0, asc, mc};
    const HouseResult r = compute_houses(c.system, frame, cusps);
    EXPECT_EQ(r.narrowed, c.narrowed) << c.system << " at " << c.latitude;
    if (c.narrowed) {
      EXPECT_NEAR(std::fabs(r.latitude), POLAR_CIRCLE_LATITUDE, 1e-12);
    }
    EXPECT_EQ(r.system, c.system == 99 ? HOUSES_PLACIDUS : c.system);
    // The Ascendant given lies east of the Midheaven here, so it is kept.
    EXPECT_DOUBLE_EQ(r.ascendant, asc);
    for (int i = 1; i <= SIGN_COUNT; ++i) EXPECT_TRUE(cusps[i] >= 0.0 && cusps[i] < 360.0);
    std::array<double, SIGN_COUNT + 1> again{};
    compute_houses(c.system, frame, again);
    EXPECT_EQ(cusps, again);
  }
  // An Ascendant west of the Midheaven is turned to the opposite point.
  std::array<double, SIGN_COUNT + 1> cusps{};
  const HouseFrame west{ramc, obliquity, 70.0 / DEGREES_PER_RADIAN, 0.0, normalize_degrees(mc - 30.0), mc};
  EXPECT_NEAR(compute_houses(HOUSES_EQUAL, west, cusps).ascendant, normalize_degrees(mc + 150.0), 1e-9);
  EXPECT_NEAR(cusps[1], normalize_degrees(mc + 150.0), 1e-9);
}

}  // namespace
