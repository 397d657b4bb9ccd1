// The turn from the sky's equator to the local horizon, the compass ratio,
// and the day's rising and setting search on whole casts.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/horizon.h"
#include "calc/shown_options.h"
#include "data/charts.h"
#include "data/settings.h"
#include "support/saved_chart_state.h"

namespace {

// Dividing by R turns degrees into radians and multiplying turns them back. The sky functions here
// take radians but give azimuth and altitude in degrees.
constexpr double R = DEGREES_PER_RADIAN;

// An azimuth of -1 marks a body at the zenith or an observer at a pole, where no compass direction
// is defined; only the altitude is then compared. The altitudes follow by hand: at latitude 47 a
// body of declination 0 culminates at 90 - 47 = 43, and one of declination 60 has its lower
// transit at 60 + 47 - 90 = 17.
struct SkyCase {
  const char* what;
  double hour_angle, declination, latitude;  // degrees; hour angle west of the meridian
  double azimuth, altitude;                  // horizon frame: 0 east, 90 north, 270 south
};

// Positions worked out by hand from the geometry of the sphere.
const SkyCase SKY_CASES[] = {
    {"culminating on the equator overhead", 0, 0, 0, -1, 90},
    {"culminating south of the zenith", 0, 0, 47, 270, 43},
    {"culminating north of the zenith, southern sky", 0, 0, -34, 90, 56},
    {"rising due east", -90, 0, 47, 0, 0},
    {"setting due west", 90, 0, -34, 180, 0},
    {"lower transit of a circumpolar star", 180, 60, 47, 90, 17},
    {"at the pole the altitude is the declination", 123, 20, 90, -1, 20},
    {"below the horizon at the south pole", 10, 20, -90, -1, -20},
};

TEST(SkyPosition, MatchesTheSphericalGeometry) {
  for (const SkyCase& c : SKY_CASES) {
    // The body sits at right ascension 1 radian and the meridian at the hour angle plus 1, so
    // their difference is the hour angle of the case.
    double azimuth, altitude;
    // The meridian stands hour_angle east of the body.
    sky_position(c.hour_angle / R + 1.0, 1.0, c.declination / R, c.latitude / R, azimuth, altitude);
    EXPECT_NEAR(altitude, c.altitude, 1e-9) << c.what;
    if (c.azimuth >= 0) {
      // The distance is taken around the circle, so a due east result of 359.9999999999 still
      // matches 0.
      EXPECT_LT(arc_distance(normalize_degrees(azimuth), c.azimuth), 1e-7) << c.what;
    }
  }
}

// The meridian (2.5) and latitude (0.7) are handed over in radians and held fixed while the
// longitude varies. Each result must equal the one reached through fixed_equatorial and
// sky_position, so the longitude may not shift the meridian a second time.
TEST(HorizonPosition, AgreesWithTheSkyOfTheSamePositionWhateverTheObserversLongitude) {
  double ra, dec, az0, alt0;
  fixed_equatorial(123.4, -3.2, ra, dec);
  sky_position(2.5, ra, dec, 0.7, az0, alt0);
  for (double longitude : {0.0, 1.0, PI, 6.0}) {
    double az, alt;
    horizon_position(az, alt, 123.4, -3.2, longitude, 0.7, 2.5);
    EXPECT_NEAR(az, az0, 1e-9);
    EXPECT_NEAR(alt, alt0, 1e-9);
  }
}

TEST(TurnToPolar, PutsTheZenithOnTheHorizonCircle) {
  double azimuth = 0.0, altitude = 90.0;
  turn_to_polar(azimuth, altitude);
  EXPECT_NEAR(altitude, 0.0, 1e-9);
  azimuth = 0.0, altitude = 0.0;  // the east point lies on the turning axis
  turn_to_polar(azimuth, altitude);
  EXPECT_NEAR(altitude, 0.0, 1e-9);
  // The sine accepts 0, 180 or 360 degrees, since it vanishes at both ends of the turning axis.
  EXPECT_NEAR(std::sin(azimuth / R), 0.0, 1e-9);
}

// The larger of sine and cosine is scaled to 1 and the other given relative to it, both without
// sign; the letters carry the signs. At 200 degrees the sine is -0.342 and the cosine -0.940,
// giving 0.364 s to 1 w.
struct RatioCase {
  double azimuth;
  double first;
  char first_letter;
  double second;
  char second_letter;
};

// The letters name the true compass quarter of the horizon frame (north at
// 90, west at 180, south at 270), from the sine and cosine of the azimuth
// taken in degrees.
const RatioCase RATIO_CASES[] = {
    {0, 0.0, 'n', 1.0, 'e'},       {90, 1.0, 'n', 0.0, 'e'},        {200, 0.36397, 's', 1.0, 'w'},
    {300, 1.0, 's', 0.57735, 'e'}, {135.5, 0.98270, 'n', 1.0, 'w'}, {359, 0.01746, 's', 1.0, 'e'},
};

TEST(DirectionRatio, NamesTheCompassQuarterOfTheAzimuth) {
  for (const RatioCase& c : RATIO_CASES) {
    DirectionRatio r = direction_ratio(c.azimuth);
    EXPECT_NEAR(r.first, c.first, 1e-5) << c.azimuth;
    EXPECT_NEAR(r.second, c.second, 1e-5) << c.azimuth;
    EXPECT_EQ(r.first_letter, c.first_letter) << c.azimuth;
    EXPECT_EQ(r.second_letter, c.second_letter) << c.azimuth;
  }
}

TEST(HorizonCrossing, InterpolatesOnlyAcrossTheHorizon) {
  double f = -1, azimuth = -1;
  EXPECT_FALSE(horizon_crossing(10, 1, 20, 2, f, azimuth));
  EXPECT_FALSE(horizon_crossing(10, -1, 20, -2, f, azimuth));
  EXPECT_FALSE(horizon_crossing(10, 0, 20, 0, f, azimuth));  // never above: no crossing, no 0/0
  // The altitude climbs from -1 to 3, so it meets 0 after 1 / (1 + 3) = 0.25 of the step. The
  // azimuth goes 20 degrees from 350 to 10, and a quarter of that gives 355.
  ASSERT_TRUE(horizon_crossing(350, -1, 10, 3, f, azimuth));
  EXPECT_DOUBLE_EQ(f, 0.25);
  EXPECT_DOUBLE_EQ(azimuth, 355);  // along the shorter arc, through 0
  EXPECT_FALSE(crossing_sets(azimuth));
  EXPECT_TRUE(crossing_sets(181));
}

// ---- The search on whole casts ----

class RiseSetSearch : public ::testing::Test {
 protected:
  // The search reads the shared settings and restrictions, so each test starts from default
  // settings with only the Sun to Pluto allowed.
  void SetUp() override {
    settings = Settings{};
    object_restricted.fill(true);
    for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; ++i) object_restricted[i] = false;
  }
  // The day of a chart at zone 0, its place in D.MM.
  static ChartRecord day(int month, int d, int year, double longitude, double latitude) {
    // Western longitudes are positive: 122.20 means 122 degrees 20 minutes west, and Sydney's
    // -151.12 lies east. With zone 0 the event minutes count from midnight of universal time.
    return {month, d, year, 0.0, 0.0, 0.0, longitude, latitude, "", ""};
  }
  static HorizonEvents search(const ChartRecord& chart, std::array<bool, 4> dropped = {}) {
    HorizonEvents events;
    find_horizon_events(chart, 48, dropped, events);
    return events;
  }
  testsupport::SavedChartState saved_;
};

TEST_F(RiseSetSearch, EndsWithOrderedEventsOfTheDayAtThePolesTheEquatorAndTheDateLine) {
  const ChartRecord places[] = {day(6, 21, 2000, 0.0, 90.0), day(6, 21, 2000, 0.0, -90.0),
                                day(3, 20, 2010, 78.30, 0.0), day(1, 10, 2020, 180.0, -16.47),
                                day(1, 10, 2020, -180.0, 16.47)};
  for (const ChartRecord& place : places) {
    HorizonEvents events = search(place);
    // This must hold before the loop reads the list, hence an assertion that ends the test.
    ASSERT_LE(events.count, HORIZON_EVENT_CAPACITY);
    for (int k = 0; k < events.count; ++k) {
      const HorizonEvent& e = events.list[k];
      EXPECT_TRUE(e.minutes >= 0.0 && e.minutes <= 1440.0) << e.minutes;
      EXPECT_TRUE(std::isfinite(e.value));
      EXPECT_TRUE(e.sign >= 1 && e.sign <= 12);
      if (k > 0) {
        EXPECT_LE(events.list[k - 1].minutes, e.minutes);
      }
    }
  }
}

// At 69 degrees 39 minutes north the June Sun, near declination 23.4, still stands about 3 degrees
// high at its lower transit, so it neither rises nor sets. At the pole its altitude hardly
// changes, yet both transits must be reported.
TEST_F(RiseSetSearch, TheMidnightSunOnlyCulminates) {
  object_restricted.fill(true);
  object_restricted[OBJECT_SUN] = false;
  for (double latitude : {69.39, 90.0}) {
    HorizonEvents events = search(day(6, 21, 2000, -18.57, latitude));
    ASSERT_EQ(events.count, 2) << latitude;
    // The sum accepts the two transits in either order.
    EXPECT_EQ(events.list[0].kind + events.list[1].kind, EVENT_ZENITHS + EVENT_NADIRS);
    for (int k = 0; k < 2; ++k) EXPECT_GT(events.list[k].value, 0.0) << "the Sun stays up, at both transits";
  }
}

TEST_F(RiseSetSearch, TheUpperTransitIsTheZenithOnEitherSideOfTheEquator) {
  // North of the Sun's declination it culminates due south, in Sydney due
  // north; the highest transit is the zenith in both.
  for (double latitude : {47.36, -33.52, -1.17}) {
    // Only the Sun is left in, so the counts below are its own transits: one upper and one lower
    // in the day.
    object_restricted.fill(true);
    object_restricted[OBJECT_SUN] = false;
    HorizonEvents events = search(day(12, 15, 2003, -151.12, latitude));
    int zeniths = 0, nadirs = 0;
    for (int k = 0; k < events.count; ++k) {
      const HorizonEvent& e = events.list[k];
      if (e.kind == EVENT_ZENITHS) {
        ++zeniths;
        EXPECT_GT(e.value, 0.0) << latitude;
      } else if (e.kind == EVENT_NADIRS) {
        ++nadirs;
        EXPECT_LT(e.value, 0.0) << latitude;
      }
    }
    EXPECT_EQ(zeniths, 1) << latitude;
    EXPECT_EQ(nadirs, 1) << latitude;
  }
}

TEST_F(RiseSetSearch, DroppedKindsLeaveTheOthersUnchanged) {
  const ChartRecord seattle = day(8, 1, 1995, 122.20, 47.36);
  HorizonEvents all = search(seattle);
  HorizonEvents without_risings = search(seattle, {true, false, false, false});
  int k = 0;
  for (int a = 0; a < all.count; ++a) {
    // Index k walks the shorter list while the risings of the full one are passed over. Times must
    // agree exactly, because dropping a kind may not alter how the others are computed.
    if (all.list[a].kind == EVENT_RISES) continue;
    ASSERT_LT(k, without_risings.count);
    EXPECT_EQ(all.list[a].object, without_risings.list[k].object);
    EXPECT_EQ(all.list[a].minutes, without_risings.list[k].minutes);
    ++k;
  }
  // No event may be left over in the shorter list.
  EXPECT_EQ(k, without_risings.count);
}

TEST_F(RiseSetSearch, HowTheChartIsShownMovesNothingInTheSky) {
  const ChartRecord seattle = day(8, 1, 1995, 122.20, 47.36);
  HorizonEvents plain = search(seattle);
  for (const ShownOption& option : SHOWN_OPTIONS) {
    // Starting again from the defaults keeps the options from piling up, so a failure points to
    // the one named.
    settings = Settings{};
    option.put_on();
    // Copied after the option is put on, to check that the search hands back the sidereal settings
    // as it found them, even if it changes them while it works.
    const Settings before = settings;
    HorizonEvents shown = search(seattle);
    EXPECT_EQ(settings.sidereal, before.sidereal) << option.what;
    EXPECT_EQ(settings.sidereal_offset, before.sidereal_offset) << option.what;
    ASSERT_EQ(shown.count, plain.count) << option.what;
    for (int k = 0; k < plain.count; ++k) {
      EXPECT_EQ(shown.list[k].minutes, plain.list[k].minutes) << option.what;
      EXPECT_EQ(shown.list[k].sign, plain.list[k].sign) << option.what;
    }
  }
}

TEST_F(RiseSetSearch, KeepsTheFirstEventsFoundWhenTheyPassTheCapacity) {
  // With every object allowed and the stars included, the day holds more events than the list has
  // room for. The count must stop exactly at the capacity, and the events kept must still be in
  // order of time.
  object_restricted.fill(false);
  settings.include_stars = 1;
  HorizonEvents events = search(day(8, 1, 1995, 122.20, 47.36));
  EXPECT_EQ(events.count, HORIZON_EVENT_CAPACITY);
  for (int k = 1; k < events.count; ++k) EXPECT_LE(events.list[k - 1].minutes, events.list[k].minutes);
}

}  // namespace
