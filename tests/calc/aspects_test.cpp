// The aspect rules: orbs of a pair, which aspects are looked for, the winner
// between overlapping orbs, the strict orb edge, applying orbs, parallels and
// the midpoint and sign cells of the grid.
#include "calc/aspects.h"

#include <gtest/gtest.h>

#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "support/saved_chart_state.h"

namespace {

class AspectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& set : position_sets) {
      set.longitude.fill(0.0);
      set.latitude.fill(0.0);
      set.velocity.fill(1.0);
    }
  }
  // saved_ puts the global records back after this, when the test goes.
  void TearDown() override { free_aspect_grid(); }
  // Only the given objects take part in a build.
  static void show_only(std::initializer_list<int> objects) {
    object_restricted.fill(true);
    for (int o : objects) object_restricted[o] = false;
  }
  static PositionSet& current() { return position_sets[SET_CURRENT]; }

 private:
  testsupport::SavedChartState saved_;
};

TEST_F(AspectsTest, PairOrbTakesTheSmallestLimitPlusAdditions) {
  struct Case {
    int a, b, k;
    double orb;
  } cases[] = {
      {1, 2, 1, 9.0},    // Sun and Moon each add a degree to the conjunction's 7
      {3, 4, 5, 6.0},    // sextile, no additions
      {1, 16, 3, 3.0},   // the Node allows 2, the Sun adds 1
      {5, 41, 1, 2.0},   // a star allows 2 and adds nothing
      {41, 42, 4, 2.0},  // two stars
      {2, 3, 13, 2.0},   // the septile's 1 plus the Moon's 1
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(pair_orb(c.a, c.b, c.k), c.orb) << c.a << " " << c.b << " " << c.k;
    EXPECT_DOUBLE_EQ(pair_orb(c.b, c.a, c.k), c.orb);
  }
  // An object limit equal to the aspect's orb is taken as the limit.
  object_max_orbs[5] = 6.0;
  EXPECT_DOUBLE_EQ(pair_orb(5, 3, 5), 6.0);
  object_max_orbs[5] = 4.0;
  EXPECT_DOUBLE_EQ(pair_orb(5, 3, 5), 4.0);
}

TEST_F(AspectsTest, AspectAllowedFollowsOrbsAndMinorCuspRule) {
  struct Case {
    int a, k, b;
    bool plain, minor_cusps_ignored, with_ephemeris;
  } cases[] = {
      {1, 3, 2, true, true, true},
      {22, 3, 5, true, false, false},  // 2nd cusp: conjunctions only
      {5, 1, 22, true, true, true},
      {21, 2, 5, true, false, false},  // an opposition to the Ascendant repeats the Descendant
      {5, 5, 30, true, false, false},
      {21, 7, 5, true, false, false},
      {21, 9, 5, true, false, false},
      {21, 3, 5, true, true, true},    // a square to the Ascendant counts
      {5, 3, 27, true, false, false},  // one to the Descendant does not
      {24, 3, 5, true, false, false},
      {30, 4, 5, true, true, true},
      {16, 2, 5, true, false, true},  // the Node and the south node
      {5, 7, 16, true, false, true},
      {16, 3, 5, true, true, true},
      {17, 3, 5, true, false, true},
      {17, 4, 5, true, true, true},
  };
  for (const Case& c : cases) {
    settings.ignore_minor_cusp_aspects = false;
    settings.use_ephemeris = false;
    EXPECT_EQ(aspect_allowed(c.a, c.k, c.b), c.plain) << c.a << " " << c.k << " " << c.b;
    settings.ignore_minor_cusp_aspects = true;
    EXPECT_EQ(aspect_allowed(c.a, c.k, c.b), c.minor_cusps_ignored) << c.a << " " << c.k << " " << c.b;
    settings.use_ephemeris = true;
    EXPECT_EQ(aspect_allowed(c.a, c.k, c.b), c.with_ephemeris) << c.a << " " << c.k << " " << c.b;
  }
  settings.ignore_minor_cusp_aspects = false;
  for (double orb : {0.0, -180.0}) {
    aspect_orbs[4] = orb;
    EXPECT_FALSE(aspect_allowed(1, 4, 2));
  }
}

TEST_F(AspectsTest, OrbEdgeIsStrictAndLowerAspectWins) {
  ASSERT_TRUE(ensure_aspect_grid());
  PositionSet& p = current();
  struct Case {
    double mars, venus;
    int kind, value;
  } cases[] = {
      {0.0, 7.0, 0, 0},                              // exactly at the 7 degree orb: no aspect
      {0.0, 6.99, 1, 419},                           // just inside
      {10.0, 3.5, 1, 390},   {0.0, 353.0, 0, 0},     // across 0 Aries, at the edge
      {0.0, 97.0, 0, 0},                             // a square 7 wide is none either
      {0.0, 96.5, 3, 390},   {0.0, 114.0, 4, -360},  // trine, 6 degrees short of exact
      {200.0, 21.0, 2, -60},                         // opposition at 179 degrees
  };
  for (const Case& c : cases) {
    p.longitude[5] = c.mars;
    p.longitude[4] = c.venus;
    find_aspect(&p.longitude[0], &p.longitude[0], &p.velocity[0], &p.velocity[0], 4, 5);
    EXPECT_EQ(aspect_grid->kind[4][5], c.kind) << c.mars << " " << c.venus;
    EXPECT_EQ(aspect_grid->value[4][5], c.value) << c.mars << " " << c.venus;
  }
  // Widened orbs make 100 degrees both a square (10 over) and a trine (20
  // short); the lower-numbered aspect wins.
  aspect_orbs[3] = aspect_orbs[4] = 25.0;
  p.longitude[5] = 0.0;
  p.longitude[4] = 100.0;
  find_aspect(&p.longitude[0], &p.longitude[0], &p.velocity[0], &p.velocity[0], 4, 5);
  EXPECT_EQ(aspect_grid->kind[4][5], 3);
  EXPECT_EQ(aspect_grid->value[4][5], 600);
  // An aspect beyond the aspect count is not looked for.
  settings.aspect_count = 2;
  find_aspect(&p.longitude[0], &p.longitude[0], &p.velocity[0], &p.velocity[0], 4, 5);
  EXPECT_EQ(aspect_grid->kind[4][5], 0);
}

TEST_F(AspectsTest, ApplyingOrbSignFollowsTheMotion) {
  ASSERT_TRUE(ensure_aspect_grid());
  PositionSet& p = current();
  struct Case {
    double venus, mars, venus_speed, mars_speed;
    bool applying_orbs;
    int value;
  } cases[] = {
      // Mars ahead of Venus and faster: drawing apart.
      {0.0, 58.0, 0.01, 0.02, true, -120},  // toward the exact sextile: applying
      {0.0, 62.0, 0.01, 0.02, true, 120},   // away from it: separating
      {0.0, 58.0, 0.02, 0.01, true, 120},   // drawing together, away from 60
      {0.0, 62.0, 0.02, 0.01, true, -120},
      // Mars behind Venus: the same motion has the opposite sense.
      {58.0, 0.0, 0.01, 0.02, true, 120},
      {62.0, 0.0, 0.01, 0.02, true, -120},
      // Retrograde Mars ahead of Venus draws together.
      {0.0, 62.0, 0.01, -0.01, true, -120},
      // Plain orbs: the sign of the distance from exact, whatever the motion.
      {0.0, 58.0, 0.01, 0.02, false, -120},
      {0.0, 62.0, 0.01, 0.02, false, 120},
      {0.0, 58.0, 0.02, 0.01, false, -120},
      {0.0, 62.0, 0.02, 0.01, false, 120},
  };
  for (const Case& c : cases) {
    settings.applying_orbs = c.applying_orbs;
    p.longitude[4] = c.venus;
    p.longitude[5] = c.mars;
    p.velocity[4] = c.venus_speed;
    p.velocity[5] = c.mars_speed;
    find_aspect(&p.longitude[0], &p.longitude[0], &p.velocity[0], &p.velocity[0], 4, 5);
    EXPECT_EQ(aspect_grid->kind[4][5], 5);
    EXPECT_EQ(aspect_grid->value[4][5], c.value)
        << c.venus << " " << c.mars << " " << c.venus_speed << " " << c.mars_speed;
  }
}

TEST_F(AspectsTest, ParallelsCompareDeclinations) {
  ASSERT_TRUE(ensure_aspect_grid());
  PositionSet& p = current();
  // At 90 and 270 degrees on the ecliptic the declination is the obliquity,
  // north and south; at 90 degrees with a latitude of 1.51 it is that much more.
  p.longitude[3] = 90.0;
  p.longitude[4] = 90.0;
  p.latitude[4] = 1.51;
  p.longitude[5] = 270.0;
  p.longitude[6] = 0.0;
  auto parallel = [&](int i, int j) {
    find_parallel(&p.longitude[0], &p.longitude[0], &p.latitude[0], &p.latitude[0], i, j);
    return std::make_pair(int(aspect_grid->kind[i][j]), int(aspect_grid->value[i][j]));
  };
  EXPECT_EQ(parallel(3, 4), std::make_pair(1, 90));  // same side: parallel, though also contra
  EXPECT_EQ(parallel(3, 5), std::make_pair(2, 0));   // opposite sides: contraparallel
  EXPECT_EQ(parallel(3, 6).first, 0);                // 23.4 degrees apart
  settings.aspect_count = 1;                         // parallels only
  EXPECT_EQ(parallel(3, 5).first, 0);
  EXPECT_EQ(parallel(3, 4), std::make_pair(1, 90));
  settings.aspect_count = 0;
  EXPECT_EQ(parallel(3, 4).first, 0);
}

TEST_F(AspectsTest, OneChartGridHoldsAspectsMidpointsAndSigns) {
  show_only({1, 2, 3, 5});
  PositionSet& p = current();
  p.longitude[1] = 350.0;
  p.longitude[2] = 10.0;
  p.longitude[3] = 45.5;  // 15.5 Taurus
  p.longitude[5] = 195.0;
  settings.aspect_count = 6;
  ASSERT_TRUE(build_aspect_grid(false));
  const AspectGrid& g = *aspect_grid;
  auto cell = [&](int row, int column) {
    return std::make_pair(int(g.kind[row][column]), int(g.value[row][column]));
  };
  EXPECT_EQ(cell(1, 2), std::make_pair(0, 0));     // 20 degrees: no aspect
  EXPECT_EQ(cell(2, 1), std::make_pair(1, 0));     // midpoint of 350 and 10 is 0 Aries
  EXPECT_EQ(cell(3, 3), std::make_pair(2, 15));    // own sign and whole degree
  EXPECT_EQ(cell(3, 1), std::make_pair(1, 1065));  // midpoint 17.75 Aries
  EXPECT_EQ(cell(5, 3), std::make_pair(5, 15));    // midpoint 0.25 Leo
  EXPECT_EQ(cell(3, 5), std::make_pair(6, -30));   // inconjunct, half a degree short
  EXPECT_EQ(cell(2, 5), std::make_pair(2, -300));  // opposition at 175 degrees
  EXPECT_EQ(cell(1, 5), std::make_pair(0, 0));     // 155 degrees: no aspect
  EXPECT_EQ(cell(4, 4), std::make_pair(0, 0));     // restricted: never written
  // Transposed, the two halves change places.
  ASSERT_TRUE(build_aspect_grid(true));
  EXPECT_EQ(cell(5, 3), std::make_pair(6, -30));
  EXPECT_EQ(cell(3, 5), std::make_pair(5, 15));
  EXPECT_EQ(cell(2, 1), std::make_pair(0, 0));
  EXPECT_EQ(cell(1, 2), std::make_pair(1, 0));
  // The centre object takes no part: its cells keep the last build.
  settings.center_object = 2;
  p.longitude[2] = 100.0;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(cell(2, 2), std::make_pair(1, 10));
  EXPECT_EQ(cell(1, 2), std::make_pair(1, 0));
}

TEST_F(AspectsTest, ComparisonGridRelatesSecondChartRowsToFirstChartColumns) {
  show_only({1, 2});
  transit_restricted.fill(true);
  object_restricted[3] = true;
  transit_restricted[3] = false;  // restricted only as a natal body: takes part
  PositionSet& first = position_sets[SET_FIRST];
  PositionSet& second = position_sets[SET_SECOND];
  first.longitude[1] = 0.0;
  first.longitude[2] = 200.0;
  first.longitude[3] = 300.0;
  second.longitude[1] = 240.0;
  second.longitude[2] = 92.0;
  second.longitude[3] = 0.0;
  ASSERT_TRUE(build_comparison_grid(false));
  const AspectGrid& g = *aspect_grid;
  auto cell = [&](int row, int column) {
    return std::make_pair(int(g.kind[row][column]), int(g.value[row][column]));
  };
  EXPECT_EQ(cell(2, 1), std::make_pair(3, 120));  // second Moon 92, first Sun 0
  EXPECT_EQ(cell(1, 2), std::make_pair(0, 0));    // 240 and 200: 40 degrees
  EXPECT_EQ(cell(1, 1), std::make_pair(4, 0));    // 240 and 0: exact trine
  EXPECT_EQ(cell(3, 3), std::make_pair(5, 0));    // 0 and 300: exact sextile
  EXPECT_EQ(cell(2, 2), std::make_pair(0, 0));    // 108 degrees
  ASSERT_TRUE(build_comparison_grid(true));
  EXPECT_EQ(cell(2, 1), std::make_pair(2, 960));  // midpoint 46: 16 Taurus
  EXPECT_EQ(cell(1, 2), std::make_pair(8, 600));  // midpoint 220: 10 Scorpio
  EXPECT_EQ(cell(3, 3), std::make_pair(12, 0));   // 0 and 300 meet at 330
}
}  // namespace
