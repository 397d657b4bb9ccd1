// Event finding between two steps of a search: sign changes, stations and
// aspects of the day search, transits to natal points, the moment an event
// falls in, and the order of simultaneous events. The expected times are
// worked out by hand from the positions of the two steps.
#include "calc/events.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "support/saved_chart_state.h"

namespace {

constexpr double STEP = 120.0;  // minutes
constexpr int MARS = 5, JUPITER = 6, SATURN = 7;

ObjectList objects_of(std::initializer_list<int> list) {
  ObjectList objects;
  for (int o : list) objects.object[objects.count++] = o;
  return objects;
}

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (PositionSet* set : {&prev, &cur}) {
      set->longitude.fill(0.0);
      set->latitude.fill(0.0);
      set->velocity.fill(0.01);
    }
  }
  // Object o moves from a to b degrees with velocities va and vb.
  void move(int o, double a, double b, double va = 0.01, double vb = 0.01) {
    prev.longitude[o] = a;
    cur.longitude[o] = b;
    prev.velocity[o] = va;
    cur.velocity[o] = vb;
  }
  std::vector<DayEvent> day_events(std::initializer_list<int> list, double offset = 0.0) {
    std::vector<DayEvent> events;
    find_day_events(prev, cur, objects_of(list), STEP, offset, false, false, settings.aspect_count, events);
    return events;
  }
  testsupport::SavedChartState saved_;
  PositionSet prev{}, cur{};
};

TEST_F(EventsTest, SignChangesAreTimedAtTheCuspTheObjectCrosses) {
  struct Case {
    double from, to, velocity;
    int entered, left;
    double time;
  } cases[] = {
      {29.0, 31.0, 0.2, 2, 1, 60.0},   // forwards into Taurus, half way
      {31.0, 29.5, -0.2, 1, 2, 80.0},  // backwards out of Taurus through its start
      {359.0, 2.0, 0.2, 1, 12, 40.0},  // across 0 Aries
      {28.5, 30.0, 0.2, 2, 1, 120.0},  // reaching the cusp at the step's end
      // Retrograde by its velocity, yet carried forwards (a solar arc): the
      // cusp it crossed counts, not the one behind it.
      {29.9, 30.1, -0.001, 2, 1, 60.0},
  };
  for (const Case& c : cases) {
    move(OBJECT_MOON, c.from, c.to, c.velocity, c.velocity);
    const std::vector<DayEvent> events = day_events({OBJECT_MOON}, 240.0);
    ASSERT_EQ(events.size(), 1u) << c.from << " to " << c.to;
    EXPECT_EQ(events[0].aspect, EVENT_SIGN_CHANGE);
    EXPECT_EQ(events[0].object2, c.entered);
    EXPECT_EQ(events[0].sign1, c.left);
    EXPECT_NEAR(events[0].time, 240.0 + c.time, 1e-9);
  }
}

TEST_F(EventsTest, AStationIsWhereTheVelocityPassesZeroAndKeepsTheMotionOfItsStep) {
  move(MARS, 100.0, 100.001, 0.01, -0.03);
  move(JUPITER, 200.0, 200.001, -0.02, 0.02);
  std::vector<DayEvent> events = day_events({MARS, JUPITER});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].aspect, EVENT_STATION);
  EXPECT_EQ(events[0].object2, 1);  // turning retrograde
  EXPECT_NEAR(events[0].time, 30.0, 1e-9);
  EXPECT_EQ(events[0].motion1, 0);  // one step direct, one retrograde
  EXPECT_EQ(events[1].object2, 0);  // turning direct
  EXPECT_NEAR(events[1].time, 60.0, 1e-9);
  // A velocity of exactly 0 counts as direct: stopping does not report.
  move(MARS, 100.0, 100.0, 0.01, 0.0);
  EXPECT_TRUE(day_events({MARS}).empty());
}

TEST_F(EventsTest, AspectsAreTimedWhereTheFasterObjectReachesTheAngle) {
  struct Case {
    int aspect;
    double moon_from, moon_to, other;
    double time;
  } cases[] = {
      {1, 10.0, 16.0, 13.0, 60.0},     // conjunction
      {2, 190.0, 196.0, 14.5, 90.0},   // opposition
      {3, 100.0, 106.0, 11.5, 30.0},   // square, the other 90 degrees behind
      {3, 100.0, 106.0, 191.5, 30.0},  // square, the other 90 degrees ahead
      {4, 357.0, 3.0, 120.0, 60.0},    // trine across 0 Aries
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    move(OBJECT_MOON, c.moon_from, c.moon_to, 0.2, 0.2);
    move(SATURN, c.other, c.other, 0.001, 0.001);
    std::vector<DayEvent> events;
    for (const DayEvent& e : day_events({OBJECT_MOON, SATURN}))
      if (e.aspect > 0) events.push_back(e);  // the Moon may change sign too
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].object1, OBJECT_MOON);
    EXPECT_EQ(events[0].aspect, c.aspect);
    EXPECT_EQ(events[0].object2, SATURN);
    EXPECT_NEAR(events[0].time, c.time, 1e-9);
    EXPECT_EQ(events[0].sign2, static_cast<int>(c.other) / 30 + 1);
  }
}

TEST_F(EventsTest, APassageOnTheFarSideOfTheCircleIsNoAspect) {
  // The two are 179 and then 181 degrees apart measured one way: the
  // difference changes sign, but they never meet.
  move(OBJECT_MOON, 10.0, 12.0, 0.2, 0.2);
  move(SATURN, 190.5, 190.5, 0.001, 0.001);
  settings.aspect_count = 1;
  EXPECT_TRUE(day_events({OBJECT_MOON, SATURN}).empty());
}

TEST_F(EventsTest, AnAspectExactAtAStepBoundaryIsFoundOnceInTheLaterStep) {
  move(OBJECT_MOON, 10.0, 13.0, 0.2, 0.2);
  move(SATURN, 13.0, 13.0, 0.001, 0.001);
  EXPECT_TRUE(day_events({OBJECT_MOON, SATURN}).empty());
  move(OBJECT_MOON, 13.0, 16.0, 0.2, 0.2);
  std::vector<DayEvent> events = day_events({OBJECT_MOON, SATURN}, STEP);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].time, STEP, 1e-9);
}

TEST_F(EventsTest, PointsOppositeByConstructionNeverFormAnAspect) {
  settings.use_ephemeris = false;
  EXPECT_TRUE(opposite_by_construction(OBJECT_NODE, OBJECT_LILITH));
  EXPECT_TRUE(opposite_by_construction(OBJECT_ASCENDANT + 6, OBJECT_ASCENDANT));
  EXPECT_TRUE(opposite_by_construction(OBJECT_ASCENDANT + 5, OBJECT_ASCENDANT + 11));
  EXPECT_FALSE(opposite_by_construction(OBJECT_ASCENDANT, OBJECT_ASCENDANT + 3));
  EXPECT_FALSE(opposite_by_construction(OBJECT_SUN, OBJECT_MOON));
  settings.use_ephemeris = true;  // object 17 is then Lilith, moving on its own
  EXPECT_FALSE(opposite_by_construction(OBJECT_NODE, OBJECT_LILITH));

  // Solar arc moves both by the same arc; rounding alone would make their
  // distance swing about 180 degrees.
  settings.use_ephemeris = false;
  settings.aspect_count = 2;
  move(OBJECT_NODE, 40.0, 41.0, -0.001, -0.001);
  move(OBJECT_LILITH, 220.0 + 1e-13, 221.0 - 1e-13, -0.001, -0.001);
  EXPECT_TRUE(day_events({OBJECT_NODE, OBJECT_LILITH}).empty());
}

TEST_F(EventsTest, SkippedKindsAreLeftOut) {
  move(OBJECT_MOON, 29.0, 31.0, 0.2, -0.2);
  std::vector<DayEvent> events;
  find_day_events(prev, cur, objects_of({OBJECT_MOON}), STEP, 0.0, true, true, 5, events);
  EXPECT_TRUE(events.empty());
}

// The transit search's literal rule, every natal point against every
// transiting body and aspect, to check the look-up that skips most pairs.
std::vector<TransitEvent> every_transit(const std::array<double, OBJECT_COUNT>& natal,
                                        const ObjectList& natal_objects, const ObjectList& transiting,
                                        const PositionSet& prev, const PositionSet& cur, int aspects) {
  std::vector<TransitEvent> found;
  for (int n = 0; n < natal_objects.count; ++n) {
    const int i = natal_objects.object[n];
    const double q = natal[i];
    for (int m = 0; m < transiting.count; ++m) {
      const int j = transiting.object[m];
      for (int k = 1; k <= aspects; ++k) {
        if (!aspect_allowed(i, k, j)) continue;
        const double angle = aspect_angles[k];
        double a = prev.longitude[j], b = cur.longitude[j];
        const bool add =
            arc_distance(b, normalize_degrees(q + angle)) > arc_distance(a, normalize_degrees(q - angle));
        a = normalize_degrees(add ? a + angle : a - angle);
        b = normalize_degrees(add ? b + angle : b - angle);
        double d1 = a - q, d2 = b - q;
        if (std::fabs(d1) > 180.0) d1 -= 360.0 * sign_of(d1);
        if (std::fabs(d2) > 180.0) d2 -= 360.0 * sign_of(d2);
        if (!(arc_distance(q, arc_midpoint(a, b)) < 90.0) || sign_of(d1) == sign_of(d2)) continue;
        if (d2 == 0.0 && d1 != 0.0) continue;
        found.push_back({j, k, i, std::fabs(d1) / (std::fabs(d1) + std::fabs(d2)) * STEP, 0, 0});
      }
    }
  }
  return found;
}

TEST_F(EventsTest, TheTransitLookUpFindsEveryTransitTheFullRuleFinds) {
  settings.aspect_count = 11;
  std::mt19937 random(12);
  std::uniform_real_distribution<double> circle(0.0, 360.0), motion(-2.0, 14.0);
  ObjectList natal = objects_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 21, 30});
  ObjectList transiting = objects_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  int found = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::array<double, OBJECT_COUNT> natal_longitude{};
    for (int n = 0; n < natal.count; ++n) natal_longitude[natal.object[n]] = circle(random);
    // Some natal points exactly where a body starts or ends its step.
    natal_longitude[OBJECT_ASCENDANT] = normalize_degrees(prev.longitude[MARS] + 90.0);
    for (int m = 0; m < transiting.count; ++m) {
      const int j = transiting.object[m];
      const double from = circle(random);
      move(j, from, normalize_degrees(from + motion(random)));
    }
    TransitTargets plan;
    plan_transit_targets(natal_longitude, natal, settings.aspect_count, plan);
    std::vector<TransitEvent> transits;
    find_transits(plan, natal_longitude, natal, transiting, false, prev, cur, STEP, 0.0,
                  settings.aspect_count, transits);
    const std::vector<TransitEvent> expected =
        every_transit(natal_longitude, natal, transiting, prev, cur, settings.aspect_count);
    ASSERT_EQ(transits.size(), expected.size()) << "trial " << trial;
    for (std::size_t t = 0; t < expected.size(); ++t) {
      EXPECT_EQ(transits[t].transiting, expected[t].transiting);
      EXPECT_EQ(transits[t].aspect, expected[t].aspect);
      EXPECT_EQ(transits[t].natal, expected[t].natal);
      EXPECT_DOUBLE_EQ(transits[t].time, expected[t].time);
    }
    found += static_cast<int>(expected.size());
  }
  EXPECT_GT(found, 300);  // the trials did meet transits
}

TEST_F(EventsTest, ATransitCarriesTheSignAndMotionOfTheTransitingBody) {
  std::array<double, OBJECT_COUNT> natal{};
  natal[OBJECT_SUN] = 100.0;
  // Mars passes 10 degrees, 90 before the natal Sun, moving backwards.
  move(MARS, 11.0, 9.0, -0.01, -0.01);
  TransitTargets plan;
  const ObjectList natal_objects = objects_of({OBJECT_SUN});
  plan_transit_targets(natal, natal_objects, 5, plan);
  std::vector<TransitEvent> transits;
  find_transits(plan, natal, natal_objects, objects_of({MARS}), false, prev, cur, STEP, 600.0, 5, transits);
  ASSERT_EQ(transits.size(), 1u);
  EXPECT_EQ(transits[0].aspect, 3);
  EXPECT_NEAR(transits[0].time, 660.0, 1e-9);
  EXPECT_EQ(transits[0].sign, 1);  // Aries, where 10 degrees lies
  EXPECT_EQ(transits[0].motion, -2);
}

TEST_F(EventsTest, AReturnPairsANatalPointWithItsOwnBodyOnly) {
  std::array<double, OBJECT_COUNT> natal{};
  natal[OBJECT_SUN] = 100.0;
  natal[MARS] = 50.0;
  move(OBJECT_SUN, 99.5, 100.5);
  move(MARS, 99.0, 101.0);        // passes the natal Sun, but is no return
  move(OBJECT_MOON, 49.0, 62.0);  // restricted as a transiting body, yet a return of no one here
  TransitTargets plan;
  std::vector<TransitEvent> transits;
  find_transits(plan, natal, objects_of({OBJECT_SUN, MARS}), objects_of({}), true, prev, cur, STEP, 0.0, 1,
                transits);
  ASSERT_EQ(transits.size(), 1u);
  EXPECT_EQ(transits[0].transiting, OBJECT_SUN);
  EXPECT_EQ(transits[0].natal, OBJECT_SUN);
  EXPECT_NEAR(transits[0].time, 60.0, 1e-9);
}

TEST(EventMoment, TheMomentFallsOnTheDayAndMinuteItBelongsTo) {
  struct Case {
    int month, day, year;
    double minutes;
    int out_month, out_day, out_year, minute;
  } cases[] = {
      {8, 1, 1996, 59.999, 8, 1, 1996, 59},
      {8, 1, 1996, 1440.0, 8, 2, 1996, 0},       // midnight at the day's end
      {8, 1, 1996, 31 * 1440.0, 9, 1, 1996, 0},  // a month's last instant
      {12, 31, 1999, 1441.5, 1, 1, 2000, 1},
      {10, 4, 1582, 1440.0 + 60.0, 10, 15, 1582, 60},  // over the reform
      {10, 1, 1582, 21 * 1440.0, 11, 1, 1582, 0},
      {3, 1, -44, -0.001, 3, 1, -44, 0},
  };
  for (const Case& c : cases) {
    int month, day, year, minute;
    event_moment(c.month, c.day, c.year, c.minutes, month, day, year, minute);
    EXPECT_EQ(month, c.out_month) << c.minutes;
    EXPECT_EQ(day, c.out_day) << c.minutes;
    EXPECT_EQ(year, c.out_year) << c.minutes;
    EXPECT_EQ(minute, c.minute) << c.minutes;
  }
}

TEST(EventOrder, SimultaneousEventsKeepTheOrderTheyWereFoundIn) {
  std::vector<DayEvent> events = {
      {3, 1, 4, 500.0, 1, 1, 1, 1},
      {16, 2, 5, 100.0 + 1e-9, 1, 1, 1, 1},  // the same moment as the next, by rounding
      {17, 1, 5, 100.0, 1, 1, 1, 1},
      {2, -1, 3, 20.0, 1, 1, 1, 1},
  };
  sort_day_events(events);
  EXPECT_EQ(events[0].object1, 2);
  EXPECT_EQ(events[1].object1, 16);
  EXPECT_EQ(events[2].object1, 17);
  EXPECT_EQ(events[3].object1, 3);
}

}  // namespace
