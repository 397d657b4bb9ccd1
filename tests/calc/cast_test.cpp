// Whole casts: what cast_chart leaves in slot 0, the position set and the
// single values, step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calc/cast_fixture.h"
#include "calc/houses.h"

namespace {

constexpr double DEG = DEGREES_PER_RADIAN;

class Cast : public CastTest {
 protected:
  // The example chart: 1 August 1995, 18:30 at zone 5, 122W20 47N36.
  static void example_chart() { set_chart(8, 1, 1995, 18.30, 5.0, 122.20, 47.36); }
};

bool same_record(const ChartRecord& a, const ChartRecord& b) {
  return a.month == b.month && a.day == b.day && a.year == b.year && a.time == b.time &&
         a.daylight == b.daylight && a.zone == b.zone && a.longitude == b.longitude &&
         a.latitude == b.latitude && a.name == b.name && a.location == b.location;
}

bool same_set(const PositionSet& a, const PositionSet& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Cast, RestoresSlotZeroAndRepeatsExactly) {
  example_chart();
  chart_slots[SLOT_CURRENT].name = "Example";
  chart_slots[SLOT_CURRENT].location = "Seattle";
  settings.include_uranians = true;
  settings.include_stars = 'n';
  const ChartRecord before = chart_slots[SLOT_CURRENT];
  double t1 = cast_chart();
  EXPECT_TRUE(same_record(chart_slots[SLOT_CURRENT], before));
  const PositionSet first = set();
  const double asc = ascendant, mc = midheaven, r = ramc, e = obliquity;
  // A search copies the main chart back into slot 0 and casts again.
  chart_slots[SLOT_MAIN] = chart_slots[SLOT_CURRENT];
  set_chart(1, 1, 1900, 0.0, 0.0, 0.0, 0.0);
  cast_chart();
  chart_slots[SLOT_CURRENT] = chart_slots[SLOT_MAIN];
  double t2 = cast_chart();
  EXPECT_EQ(t1, t2);
  EXPECT_TRUE(same_set(first, set()));
  EXPECT_EQ(asc, ascendant);
  EXPECT_EQ(mc, midheaven);
  EXPECT_EQ(r, ramc);
  EXPECT_EQ(e, obliquity);
  EXPECT_TRUE(same_record(chart_slots[SLOT_CURRENT], before));
}

TEST_F(Cast, LocalMeanTimeZoneStaysInTheSlot) {
  for (double zone : {24.0, -24.0}) {
    set_chart(8, 1, 1995, 18.30, zone, 122.20, 47.36);
    cast_chart();
    // 122 deg 20 min west is 8 h 09 min 20 s behind Greenwich.
    EXPECT_NEAR(chart_slots[SLOT_CURRENT].zone, 8.0933333333, 1e-9) << zone;
    EXPECT_EQ(chart_slots[SLOT_CURRENT].time, 18.30);
    EXPECT_EQ(chart_slots[SLOT_CURRENT].latitude, 47.36);
    const double asc = ascendant;
    // The same instant given as a plain zone.
    set_chart(8, 1, 1995, 18.30, 8.0933333333333, 122.20, 47.36);
    cast_chart();
    EXPECT_NEAR(ascendant, asc, 1e-9);
  }
}

TEST_F(Cast, TimeAndObliquity) {
  // 1 January 2000 at Greenwich noon is JD 2451545.0, 36525 days after
  // the epoch JD 2415020.0 less a day's correction of the old epoch.
  set_chart(1, 1, 2000, 12.00, 0.0, 0.0, 51.29);
  double t = cast_chart();
  EXPECT_NEAR(t, (2451545.0 - 2415020.0) / 36525.0, 1e-12);
  EXPECT_EQ(t, julian_centuries);
  EXPECT_NEAR(obliquity * DEG, 23.452294 - 0.0130125 * t, 1e-12);
  EXPECT_EQ(chart_day_number, 2451545.0);
  // The sidereal correction one century after the epoch.
  chart_slots[SLOT_MAIN] = chart_slots[SLOT_CURRENT];
  EXPECT_NEAR(prepare_chart_time(), -24.74, 0.005);
  chart_slots[SLOT_CURRENT] = chart_slots[SLOT_MAIN];
  // Greenwich mean sidereal time at that instant is 18 h 41 min 50.5 s
  // (280.46 degrees); the cast's older series agrees within a few seconds.
  EXPECT_NEAR(ramc * DEG, 280.4606, 0.01);
  // Daylight saving is subtracted and the (west) zone added: 13:00 summer
  // time one hour east of Greenwich is 11:00 Greenwich.
  set_chart(1, 1, 2000, 13.00, -1.0, 0.0, 51.29, 1.0);
  EXPECT_NEAR(cast_chart(), (2451545.0 - 1.0 / 24 - 2415020.0) / 36525.0, 1e-12);
}

TEST_F(Cast, SiderealZodiac) {
  example_chart();
  cast_chart();
  const PositionSet tropical = set();
  EXPECT_EQ(zodiac_offset, 0.0);
  settings.sidereal = true;
  cast_chart();
  // The sidereal correction is about -24.74 degrees in 2000 and grows by
  // 50 arc-seconds a year.
  EXPECT_NEAR(zodiac_offset, -24.74 + 4.4 * 50.3 / 3600, 0.01);
  for (int i : {1, 2, 3, 10, 16, 21, 30}) {
    EXPECT_NEAR(arc_distance(set().longitude[i], normalize_degrees(tropical.longitude[i] + zodiac_offset)), 0,
                1e-9)
        << i;
  }
  settings.sidereal_offset = 1.5;
  const double offset = zodiac_offset;
  cast_chart();
  EXPECT_NEAR(zodiac_offset, offset + 1.5, 1e-12);
}

TEST_F(Cast, PolarLatitudeIsCastJustOffThePole) {
  settings.house_system = HOUSES_EQUAL;
  set_chart(3, 20, 2010, 10.00, 0.0, 0.0, 90.00);
  cast_chart();
  const PositionSet at_pole = set();
  // 89.9999 degrees is 89 deg 59 min 59.64 s.
  set_chart(3, 20, 2010, 10.00, 0.0, 0.0, to_dmm(89.9999));
  cast_chart();
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_NEAR(at_pole.longitude[i], set().longitude[i], 1e-6) << i;
}

TEST_F(Cast, HouseOfPointsOnAndAcrossCusps) {
  auto& cusp = set().cusp;
  for (int i = 1; i <= 12; ++i) cusp[i] = normalize_degrees(10.0 + 30.0 * (i - 1) + (i == 12 ? 0.0 : 0.0));
  cusp[12] = 340.0;
  struct Case {
    double longitude;
    int house;
  } cases[] = {{10.0, 1},   {39.9998, 1},   {40.0, 2},   {9.9998, 12}, {359.9999, 12}, {0.0, 12},
               {340.0, 12}, {339.9998, 11}, {360.0, 12}, {-5.0, 12},   {725.0, 12}};
  for (const Case& c : cases) EXPECT_EQ(house_of(c.longitude), c.house) << c.longitude;
  // A point within half an arc-second before a cusp already counts in the
  // house that begins there.
  EXPECT_EQ(house_of(40.0 - 1.0 / 14400.0), 2);
  EXPECT_EQ(house_of(40.0 - 1.0 / 3600.0), 1);
  // Every house number is 1..12, whatever the cusps hold.
  for (int i = 1; i <= 12; ++i) cusp[i] = 0.0;
  EXPECT_EQ(house_of(123.0), 12);
}

TEST_F(Cast, PartOfFortuneByDayAndNight) {
  // The Sun in house 7..12 is above the horizon: Moon minus Sun; below,
  // Sun minus Moon; -1 and 1 force the night and day rules.
  int seen_day = 0, seen_night = 0;
  for (double time : {6.00, 12.00, 18.00, 23.00, 3.00}) {
    for (int mode : {0, -1, 1}) {
      reset_globals();
      settings.night_parts_mode = mode;
      set_chart(8, 1, 1995, time, 8.0, 122.20, 47.36);
      cast_chart();
      const auto& l = set().longitude;
      bool night = mode == -1 || (mode == 0 && house_of(l[1]) <= 6);
      if (mode == 0) (night ? seen_night : seen_day)++;
      double d = night ? l[1] - l[2] : l[2] - l[1];
      EXPECT_NEAR(arc_distance(l[18], normalize_degrees(ascendant + d)), 0, 1e-9) << time << " " << mode;
    }
  }
  EXPECT_GT(seen_day, 0);
  EXPECT_GT(seen_night, 0);
}

TEST_F(Cast, ConventionalMotionsAndThePoints) {
  example_chart();
  cast_chart();
  const auto& s = set();
  EXPECT_NEAR(s.velocity[16] * DEG, -0.053, 1e-12);
  EXPECT_EQ(s.velocity[17], s.velocity[16]);
  EXPECT_NEAR(s.velocity[2] * DEG, 12.5, 1e-12);
  EXPECT_EQ(s.longitude[17], normalize_degrees(s.longitude[16] + 180));
  for (int i = 18; i <= 32; ++i) EXPECT_EQ(s.velocity[i], TWO_PI) << i;
  EXPECT_EQ(s.longitude[21], ascendant);
  EXPECT_EQ(s.longitude[30], midheaven);
  EXPECT_EQ(s.longitude[27], normalize_degrees(ascendant + 180));
  EXPECT_EQ(s.longitude[24], normalize_degrees(midheaven + 180));
  for (int i : {22, 23, 25, 26, 28, 29, 31, 32}) EXPECT_EQ(s.longitude[i], s.cusp[i - 20]) << i;
  // Uranians and stars not included keep the cleared values.
  for (int i = 33; i < OBJECT_COUNT; ++i) {
    EXPECT_EQ(s.longitude[i], 0.0) << i;
    EXPECT_EQ(s.velocity[i], 1.0) << i;
  }
  // The East Point is the Ascendant of the equator; the Vertex lies in
  // the western half, opposite the Anti-Vertex on the eastern horizon.
  set_chart(8, 1, 1995, 18.30, 5.0, 122.20, 0.0);
  cast_chart();
  EXPECT_NEAR(arc_distance(set().longitude[20], ascendant), 0, 1e-9);
  example_chart();
  cast_chart();
  EXPECT_GT(arc_difference(midheaven, set().longitude[19]), -180.0);
  EXPECT_LT(arc_difference(midheaven, set().longitude[19]), 0.0);
}

TEST_F(Cast, AnglesLieWhereTheirDefinitionsPutThem) {
  // Independent of the angle formulas: take each angle to the equator and
  // the horizon. The Midheaven culminates, the Ascendant rises in the
  // east, the Vertex lies due west on the prime vertical and the East
  // Point culminates a quarter turn after the meridian.
  const double places[][2] = {{47.36, 122.20}, {-33.52, -151.12}, {60.10, 24.56}, {5.0, 0.0}, {-52.0, 70.0}};
  for (const auto& place : places) {
    for (double time : {0.0, 7.30, 13.15, 20.45}) {
      set_chart(3, 14, 1987, time, 0.0, place[1], place[0]);
      cast_chart();
      const double phi = hm_to_decimal(place[0]) / DEG;
      auto equator = [](double longitude, double& ra, double& dec) {
        double l = longitude / DEG, b = 0.0;
        rotate_coordinates(l, b, obliquity);
        ra = l;
        dec = b;
      };
      double ra, dec;
      equator(midheaven, ra, dec);
      EXPECT_NEAR(std::remainder(ra - ramc, TWO_PI), 0, 1e-9);
      equator(ascendant, ra, dec);
      double h = ramc - ra;  // hour angle
      EXPECT_NEAR(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h), 0, 1e-9)
          << "Ascendant on the horizon";
      EXPECT_LT(std::sin(h), 0) << "Ascendant in the east";
      equator(set().longitude[19], ra, dec);
      h = ramc - ra;
      EXPECT_NEAR(std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(h), 0, 1e-9)
          << "Vertex on the prime vertical";
      // Beyond the tropics it is the western one of the two points;
      // within them the ecliptic can meet the prime vertical so that
      // the formula's point is the eastern one.
      if (std::fabs(phi * DEG) > 23.5) {
        EXPECT_GT(std::sin(h), 0) << "Vertex in the west";
      }
      equator(set().longitude[20], ra, dec);
      EXPECT_NEAR(std::remainder(ra - ramc - HALF_PI, TWO_PI), 0, 1e-9) << "East Point";
    }
  }
}

TEST_F(Cast, CuspsAsHousePositions) {
  settings.house_system = HOUSES_EQUAL;
  settings.cusps_as_house_positions = true;
  example_chart();
  cast_chart();
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(set().longitude[20 + i], set().cusp[i]) << i;
  EXPECT_NE(set().longitude[30], midheaven);
}

TEST_F(Cast, GeodeticHouses) {
  example_chart();
  cast_chart();
  const double vertex = set().longitude[19];
  settings.geodetic_houses = true;
  cast_chart();
  // The meridian is the geographic longitude's: 122 deg 20 min west.
  EXPECT_NEAR(ramc * DEG, 360.0 - (122.0 + 1.0 / 3), 1e-9);
  EXPECT_EQ(set().longitude[19], vertex);
}

TEST_F(Cast, ProgressedChartMovesOneDayPerYear) {
  example_chart();
  const double t0 = cast_chart();
  const double j = chart_day_number + hm_to_decimal(18.30 + 5.0) / 24;
  settings.progress = true;
  progression_jd = j + 30 * 365.25;  // thirty years of life
  EXPECT_NEAR(cast_chart(), t0 + 30.0 / 36525, 1e-12);
  settings.progression_days = 30.0;  // a month of motion for each year
  EXPECT_NEAR(cast_chart(), t0 + 365.25 / 36525, 1e-12);
}

TEST_F(Cast, SolarArcAddsTheArcToEverything) {
  example_chart();
  cast_chart();
  const PositionSet natal = set();
  settings.progress = true;
  settings.solar_arc = true;
  progression_jd = chart_day_number + 10 * 365.25;  // ten degrees of arc
  cast_chart();
  for (int i = 0; i < OBJECT_COUNT; ++i)
    EXPECT_NEAR(arc_distance(set().longitude[i], normalize_degrees(natal.longitude[i] + 10)), 0, 1e-9) << i;
  for (int i = 1; i <= 12; ++i)
    EXPECT_NEAR(arc_distance(set().cusp[i], normalize_degrees(natal.cusp[i] + 10)), 0, 1e-9) << i;
}

TEST_F(Cast, HarmonicMultipliesLongitudesOnly) {
  example_chart();
  cast_chart();
  const PositionSet natal = set();
  settings.harmonic = 1;
  cast_chart();
  EXPECT_TRUE(same_set(natal, set()));
  for (int h : {2, 7, 30000}) {
    settings.harmonic = h;
    cast_chart();
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      EXPECT_NEAR(arc_distance(set().longitude[i], normalize_degrees(h * natal.longitude[i])), 0, 1e-6)
          << h << " " << i;
    }
    EXPECT_EQ(set().cusp, natal.cusp);
  }
}

TEST_F(Cast, ObjectOnAnAngleTurnsTheCusps) {
  example_chart();
  cast_chart();
  const PositionSet natal = set();
  const double asc = ascendant, mc = midheaven;
  settings.object_on_angle = 1;  // the Sun on the Ascendant
  cast_chart();
  EXPECT_NEAR(arc_distance(set().cusp[1], natal.longitude[1]), 0, 1e-9);
  EXPECT_EQ(ascendant, asc);
  EXPECT_EQ(set().longitude[21], natal.longitude[21]);
  settings.object_on_angle = -2;  // the Moon on the Midheaven
  cast_chart();
  EXPECT_NEAR(arc_distance(set().cusp[10], natal.longitude[2]), 0, 1e-9);
  EXPECT_EQ(midheaven, mc);
  // The houses follow the turned cusps.
  EXPECT_EQ(set().house[2], 10);
}

TEST_F(Cast, ForcedPositions) {
  forced_positions[3] = 360.0 + 100.0;
  forced_positions[1] = 360.0;  // 0 Aries
  example_chart();
  cast_chart();
  EXPECT_EQ(set().longitude[3], 100.0);
  EXPECT_EQ(set().latitude[3], 0.0);
  EXPECT_EQ(set().velocity[3], 0.0);
  EXPECT_EQ(set().longitude[1], 0.0);
  EXPECT_EQ(set().house[3], house_of(100.0));
}

TEST_F(Cast, EquatorialCoordinates) {
  example_chart();
  cast_chart();
  const PositionSet ecliptic = set();
  settings.right_ascension = true;
  object_restricted[19] = true;  // the Vertex
  cast_chart();
  // The Sun (latitude 0) by the textbook formulas at 23.4457889 degrees.
  const double e = 23.4457889 / DEG, l = ecliptic.longitude[1] / DEG;
  EXPECT_NEAR(set().longitude[1], normalize_degrees(std::atan2(std::sin(l) * std::cos(e), std::cos(l)) * DEG),
              1e-7);
  EXPECT_NEAR(set().latitude[1], std::asin(std::sin(e) * std::sin(l)) * DEG, 1e-6);
  // A restricted object is left alone.
  EXPECT_EQ(set().longitude[19], ecliptic.longitude[19]);
}

TEST(CastTransforms, DecanAndNavamsaPositions) {
  struct Case {
    double longitude, decan, navamsa;
  } cases[] = {
      {15.0, 135.0, 135.0},   // 15 Aries: decan 15 Leo; navamsa (fire from Aries, ninth 4) 15 Leo
      {35.0, 45.0, 305.0},    // 5 Taurus: decan 15 Taurus; navamsa (earth from Capricorn) 5 Aquarius
      {75.0, 195.0, 315.0},   // 15 Gemini: decan 15 Libra; navamsa (air from Libra) 15 Aquarius
      {100.0, 210.0, 190.0},  // 10 Cancer: decan 0 Scorpio; navamsa (water from Cancer) 10 Libra
      {250.0, 0.0, 100.0},    // 10 Sagittarius: decan 0 Aries; navamsa 10 Cancer
      {359.9, 239.7, 359.9},  // 29.9 Pisces: decan 29.7 Scorpio; navamsa the last ninth of water, Pisces
      {0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(decan_position(c.longitude), c.decan, 1e-9) << c.longitude;
    EXPECT_NEAR(navamsa_position(c.longitude), c.navamsa, 1e-9) << c.longitude;
  }
}

TEST_F(Cast, DecanNavamsaAndFlippedCharts) {
  settings.house_system = HOUSES_EQUAL;
  example_chart();
  cast_chart();
  const PositionSet natal = set();
  settings.decan = true;
  cast_chart();
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    EXPECT_EQ(set().longitude[i], decan_position(natal.longitude[i])) << i;
    EXPECT_EQ(set().house[i], house_of(set().longitude[i])) << i;
  }
  settings.decan = false;
  settings.navamsa = true;
  cast_chart();
  for (int i = 0; i < OBJECT_COUNT; ++i)
    EXPECT_EQ(set().longitude[i], navamsa_position(natal.longitude[i])) << i;
  settings.navamsa = false;
  // Flipped equal houses: the house becomes the sign, and the place in
  // the house the degree from its cusp.
  settings.flip_houses = true;
  cast_chart();
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    int h = natal.house[i];
    EXPECT_EQ(set().house[i], static_cast<int>(natal.longitude[i]) / 30 + 1) << i;
    EXPECT_NEAR(set().longitude[i], 30.0 * (h - 1) + arc_distance(natal.cusp[h], natal.longitude[i]), 1e-9)
        << i;
  }
  // The new cusps are where 0 Aries, 0 Taurus ... fall in the old houses.
  for (int i = 1; i <= 12; ++i) {
    double point = 30.0 * (i - 1);
    int h = static_cast<int>(normalize_degrees(point - natal.cusp[1]) / 30) + 1;
    EXPECT_NEAR(set().cusp[i], 30.0 * (h - 1) + normalize_degrees(point - natal.cusp[h]), 1e-6) << i;
  }
}

TEST_F(Cast, ChartWithoutTimeAndSpaceKeepsItsPositions) {
  // A position file supplies the set; only the display steps apply.
  set_chart(NO_TIME_SPACE, 0, 0, 0.0, 0.0, 0.0, 0.0);
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    set().longitude[i] = normalize_degrees(7.5 * i + 3);
    set().latitude[i] = 0.1 * (i % 7);
    set().velocity[i] = 0.01 * (i % 5) - 0.02;
  }
  for (int i = 1; i <= 12; ++i) set().cusp[i] = normalize_degrees(100.0 + 30 * (i - 1));
  const PositionSet given = set();
  // The stars too keep the places the file gave: with no date there is
  // nothing to precess the catalogue to. They are only put in order.
  settings.include_stars = 'l';
  julian_centuries = 0.5;
  cast_chart();
  EXPECT_EQ(ascendant, given.longitude[21]);
  EXPECT_EQ(midheaven, given.longitude[30]);
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    EXPECT_EQ(set().longitude[i], given.longitude[i]) << i;
    EXPECT_EQ(set().velocity[i], given.velocity[i]) << i;
    EXPECT_EQ(set().house[i], house_of(given.longitude[i])) << i;
  }
  // Latitudes 0.1 * (object % 7), northernmost first: objects 41 (6 % 7 = 6,
  // 0.6 degrees) then 48.
  EXPECT_EQ(star_order[1], 1);
  EXPECT_EQ(star_order[2], 8);
  EXPECT_EQ(set().cusp, given.cusp);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].month, NO_TIME_SPACE);
  // Harmonics still apply.
  settings.harmonic = 2;
  set() = given;
  cast_chart();
  EXPECT_EQ(set().longitude[5], normalize_degrees(2 * given.longitude[5]));
}

TEST_F(Cast, EphemerisKeepsTheFormulasWhereNoFileAnswers) {
  // AD 3500 lies beyond the delivered files: the bodies from the files keep
  // their formula positions, the analytic ones are answered.
  for (int centre : {0, 1, 5}) {
    reset_globals();
    settings.center_object = centre;
    set_chart(8, 1, 3500, 18.30, 5.0, 122.20, 47.36);
    cast_chart();
    const PositionSet formulas = set();
    settings.use_ephemeris = true;
    testing::internal::CaptureStderr();
    cast_chart();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("Ephemeris file LRZ5_29 not found."), std::string::npos) << warnings;
    for (int i = 6; i <= 15; ++i) {
      if (i == centre) continue;
      EXPECT_EQ(set().longitude[i], formulas.longitude[i]) << centre << " " << i;
      EXPECT_EQ(set().latitude[i], formulas.latitude[i]) << centre << " " << i;
      EXPECT_EQ(set().velocity[i], formulas.velocity[i]) << centre << " " << i;
    }
    for (int i : {2, 3, 4, 5, 17}) EXPECT_NE(set().longitude[i], formulas.longitude[i]) << centre << " " << i;
  }
}

TEST_F(Cast, StarsPrecessUnlessSidereal) {
  settings.include_stars = 1;
  example_chart();
  cast_chart();
  const PositionSet tropical = set();
  for (int i = 41; i < OBJECT_COUNT; ++i) EXPECT_NE(tropical.longitude[i], 0.0) << i;
  settings.sidereal = true;
  cast_chart();
  // A sidereal chart leaves the catalogue unprecessed: the difference is
  // the sidereal correction itself.
  for (int i = 41; i < OBJECT_COUNT; ++i) {
    EXPECT_NEAR(arc_distance(set().longitude[i], normalize_degrees(tropical.longitude[i] + zodiac_offset)), 0,
                1e-9)
        << i;
  }
}

// True when every number a display may show is finite and in its range.
::testing::AssertionResult sane_set() {
  const PositionSet& s = position_sets[SET_CURRENT];
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!std::isfinite(s.longitude[i]) || !std::isfinite(s.latitude[i]) || !std::isfinite(s.velocity[i]))
      return ::testing::AssertionFailure() << "object " << i << " not finite";
    if (s.house[i] < 1 || s.house[i] > 12) return ::testing::AssertionFailure() << "object " << i << " house";
  }
  for (int i = 1; i <= 12; ++i) {
    if (!(s.cusp[i] >= 0.0 && s.cusp[i] < 360.0))
      return ::testing::AssertionFailure() << "cusp " << i << " " << s.cusp[i];
  }
  for (double v : {ascendant, midheaven, ramc, obliquity, julian_centuries, zodiac_offset})
    if (!std::isfinite(v)) return ::testing::AssertionFailure() << "single value not finite";
  return ::testing::AssertionSuccess();
}

TEST_F(Cast, ExtremesGiveNumbersNeverFailures) {
  // Poles, local mean time, far years, huge harmonics and every house
  // system with every transform: a cast always ends with sane numbers.
  struct Chart {
    int month, day, year;
    double time, zone, longitude, latitude;
  } charts[] = {
      {1, 1, -20000, 0.0, 24.0, 180.0, 90.0},
      {12, 31, 20000, 23.59, -24.0, -180.0, -90.0},
      {6, 21, 2000, 12.0, 0.0, 0.0, 90.0},
      {6, 21, 2000, 12.0, 0.0, 0.0, -90.0},
      {3, 20, 1582, 0.0, 12.0, 0.0, 0.0},
      {10, 10, 1582, 24.0, -13.0, 359.59, 66.33},
      {2, 29, 1, 12.0, 0.0, 0.0, -66.34},
      {1, 1, 2000, 0.0, 0.0, 0.0, 89.5959},
      {7, 4, 1776, 99.99, 99.99, 999.0, 89.0},
      // The largest years a switch takes (nine digits).
      {1, 1, 999999999, 12.0, 0.0, 0.0, 90.0},
      {12, 31, -999999999, 12.0, 24.0, -180.0, -66.34},
  };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int casts = 0;
  for (const Chart& c : charts) {
    for (int system = -1; system <= HOUSE_SYSTEM_COUNT; ++system) {
      for (int variant = 0; variant < 5; ++variant) {
        reset_globals();
        settings.house_system = system;
        settings.include_uranians = true;
        settings.include_stars = "\1nbzl"[variant];
        settings.harmonic = variant == 1 ? 30000 : 1;
        settings.flip_houses = variant == 2;
        settings.decan = variant == 3;
        settings.navamsa = variant == 4;
        settings.right_ascension = variant == 2;
        settings.sidereal = variant >= 3;
        settings.true_node = variant == 4;
        settings.center_object = variant == 3 ? 1 : (variant == 4 ? 10 : 0);
        settings.listing_relative_speed = variant >= 3;
        settings.object_on_angle = variant == 1 ? -2 : (variant == 2 ? 87 : 0);
        set_chart(c.month, c.day, c.year, c.time, c.zone, c.longitude, c.latitude);
        cast_chart();
        ++casts;
        EXPECT_TRUE(sane_set()) << c.year << " lat " << c.latitude << " system " << system << " variant "
                                << variant;
      }
    }
  }
  // Progressions at absurd rates carry the moment, or the arc, beyond any
  // number.
  struct Progression {
    double days, target;
    bool solar_arc;
  } progressions[] = {{1e-300, 2458850.0, false},
                      {1e-300, -1e15, false},
                      {1e-300, 2458850.0, true},
                      {1e-9, 2458850.0, false},
                      {1e-300, 1e300, true}};
  for (const Progression& p : progressions) {
    for (int system : {HOUSES_PLACIDUS, HOUSES_KOCH, HOUSES_ALCABITIUS, HOUSES_TOPOCENTRIC}) {
      reset_globals();
      settings.house_system = system;
      settings.include_stars = 'z';
      settings.progress = true;
      settings.solar_arc = p.solar_arc;
      settings.progression_days = p.days;
      progression_jd = p.target;
      set_chart(8, 1, 1995, 18.30, 5.0, 122.20, 47.36);
      cast_chart();
      ++casts;
      EXPECT_TRUE(sane_set()) << p.days << " " << p.target << " system " << system;
    }
  }
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(casts, 11 * 17 * 5 + 5 * 4);
  // The only thing a cast ever prints is the polar warning.
  std::size_t at = 0;
  while (at < warnings.size()) {
    std::size_t end = warnings.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    std::string line = warnings.substr(at, end - at);
    EXPECT_TRUE(line == "The Placidus system of houses is not defined at extreme latitudes." ||
                line == "The Koch system of houses is not defined at extreme latitudes.")
        << line;
    at = end + 1;
  }
}

}  // namespace

// A search step leaves out what its display does not read, but what it
// does read must be the full cast's to the last bit, in every frame.
TEST_F(Cast, SearchStepGivesTheFullCastsPositionsOfWhatItComputes) {
  struct Variant {
    const char* name;
    void (*apply)();
  } variants[] = {
      {"plain", [] {}},
      {"heliocentric", [] { settings.center_object = 1; }},
      {"from Jupiter", [] { settings.center_object = 6; }},
      {"right ascension", [] { settings.right_ascension = true; }},
      {"harmonic and true node",
       [] {
         settings.harmonic = 3;
         settings.true_node = true;
       }},
      {"uranians and stars",
       [] {
         settings.include_uranians = true;
         settings.include_stars = 'z';
       }},
      {"solar arc",
       [] {
         settings.progress = settings.solar_arc = true;
         progression_jd = 2451545.0;
       }},
      {"flipped houses", [] { settings.flip_houses = true; }},
  };
  for (const Variant& v : variants) {
    for (bool with_houses : {false, true}) {
      for (bool with_latitudes : {false, true}) {
        reset_globals();
        v.apply();
        const ChartRecord chart = {3, 21, 1987, 4.15, 0.0, -2.0, 13.25, 52.31, "", ""};
        chart_slots[SLOT_CURRENT] = chart;
        cast_chart();
        const PositionSet full = position_sets[SET_CURRENT];
        // Something else in between, as a search has.
        chart_slots[SLOT_CURRENT] = {1, 1, 1900, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""};
        cast_chart();
        cast_search_step(chart, SET_SECOND, with_houses, with_latitudes);
        const PositionSet& step = position_sets[SET_SECOND];
        const bool latitudes = with_latitudes || settings.right_ascension;
        const bool points = with_houses || settings.flip_houses;
        for (int i = 0; i < OBJECT_COUNT; ++i) {
          if (!points && i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP) continue;
          SCOPED_TRACE(std::string(v.name) + " houses " + std::to_string(with_houses) + " latitudes " +
                       std::to_string(with_latitudes) + " object " + std::to_string(i));
          EXPECT_EQ(step.longitude[i], full.longitude[i]);
          EXPECT_EQ(step.velocity[i], full.velocity[i]);
          if (latitudes) {
            EXPECT_EQ(step.latitude[i], full.latitude[i]);
          }
        }
      }
    }
  }
}
