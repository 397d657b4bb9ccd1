// The angle lines of a body and the crossings of lines between two rows of
// latitude.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/angle_lines.h"
#include "calc/angles.h"

namespace {

constexpr double R = DEGREES_PER_RADIAN;

TEST(AngleLines, MeridianLinesLieWhereTheBodyCulminates) {
  // On the meridian of the reference place; 30 degrees of right ascension
  // east of it culminates 30 degrees further east (west is positive).
  EXPECT_NEAR(midheaven_line(1.0, 1.0, 122.5), 122.5, 1e-9);
  EXPECT_NEAR(midheaven_line(1.0, 1.0 + 30 / R, 122.5), 92.5, 1e-9);
  EXPECT_NEAR(midheaven_line(1.0, 1.0, 300.0), -60.0, 1e-9);
  EXPECT_NEAR(midheaven_line(6.0, 0.2, 0.0), normalize_degrees((6.0 - 0.2) * R) - 360.0, 1e-9);
  EXPECT_NEAR(nadir_line(100.0), -80.0, 1e-12);
  EXPECT_NEAR(nadir_line(-100.0), 80.0, 1e-12);
  EXPECT_NEAR(nadir_line(0.0), 180.0, 1e-12);
}

TEST(AngleLines, ABodyRisesOnlyWhereItIsNotCircumpolar) {
  double arc = -1;
  EXPECT_TRUE(rising_arc(30 / R, 59, arc));
  EXPECT_FALSE(rising_arc(30 / R, 61, arc));
  EXPECT_FALSE(rising_arc(30 / R, -61, arc));
  ASSERT_TRUE(rising_arc(0.0, 80, arc));
  EXPECT_EQ(arc, 0.0);
  // A body on the sky's equator culminating at the reference place is
  // rising a quarter turn west of it and setting a quarter turn east.
  EXPECT_NEAR(ascendant_line(1.0, 0.0, 1.0), HALF_PI, 1e-12);
  EXPECT_NEAR(descendant_line(1.0, 0.0, 1.0), -HALF_PI, 1e-12);
}

AngleLineColumn column(int object, double mc, std::array<double, 2> previous, std::array<double, 2> current) {
  return {object, mc, nadir_line(mc), previous, current};
}

TEST(AngleLines, CrossingsAreInterpolatedBetweenTheRows) {
  std::vector<AngleLineColumn> columns = {
      column(3, 0.0, {10.0, NO_LINE}, {-10.0, NO_LINE}),  // its rising line passes the MC at 0
      column(5, 100.0, {20.0, NO_LINE}, {10.0, NO_LINE}),
  };
  std::vector<LineCrossing> table(CROSSING_CAPACITY);
  int count = find_row_crossings(columns.data(), 2, 40, 5, table.data(), 0);
  // 3's Ascendant crosses its own Midheaven (0) halfway between 45 and 40.
  ASSERT_GE(count, 1);
  EXPECT_EQ(table[0].first_object, 3);
  EXPECT_EQ(table[0].second_object, 3);
  EXPECT_EQ(table[0].second_line, LINE_MIDHEAVEN);
  EXPECT_DOUBLE_EQ(table[0].latitude, 42.5);
  EXPECT_DOUBLE_EQ(table[0].longitude, 0.0);
  // 3's Ascendant (10 -> -10) and 5's (20 -> 10) never meet: same side.
  for (int k = 0; k < count; ++k)
    EXPECT_FALSE(table[k].second_object == 5 && table[k].second_line == LINE_ASCENDANT);
  EXPECT_EQ(count, 1);

  // Two rising lines that change sides cross where they meet.
  columns[0] = column(3, 170.0, {10.0, NO_LINE}, {20.0, NO_LINE});
  columns[1] = column(5, 170.0, {20.0, NO_LINE}, {10.0, NO_LINE});
  count = find_row_crossings(columns.data(), 2, 40, 5, table.data(), 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(table[0].first_object, 3);
  EXPECT_EQ(table[0].second_object, 5);
  EXPECT_EQ(table[0].second_line, LINE_ASCENDANT);
  EXPECT_DOUBLE_EQ(table[0].latitude, 42.5);
  EXPECT_DOUBLE_EQ(table[0].longitude, 15.0);
}

TEST(AngleLines, LinesThatLieOnEachOtherDoNotCross) {
  // The Node's rising line is the South Node's setting line, up to rounding
  // that falls on either side at either row.
  std::vector<AngleLineColumn> columns = {column(16, 60.0, {10.0, -170.0}, {-10.0, 170.0}),
                                          column(17, -120.0, {-170.0, 10.0 + 1e-12}, {170.0, -10.0 - 1e-12})};
  std::vector<LineCrossing> table(CROSSING_CAPACITY);
  EXPECT_EQ(find_row_crossings(columns.data(), 2, 40, 5, table.data(), 0), 0);

  // Lines that meet exactly at one row and part at the other do cross, there.
  columns[1] = column(17, -120.0, {-170.0, 10.0}, {170.0, 5.0});
  ASSERT_EQ(find_row_crossings(columns.data(), 2, 40, 5, table.data(), 0), 1);
  EXPECT_EQ(table[0].first_line, LINE_ASCENDANT);
  EXPECT_EQ(table[0].second_line, LINE_DESCENDANT);
  EXPECT_DOUBLE_EQ(table[0].latitude, 45.0);
  EXPECT_DOUBLE_EQ(table[0].longitude, 10.0);
}

TEST(AngleLines, NoCrossingNextToARowWhereTheBodyDoesNotRise) {
  std::vector<AngleLineColumn> columns = {column(3, 0.0, {NO_LINE, NO_LINE}, {-10.0, 12.0}),
                                          column(5, 5.0, {20.0, 8.0}, {NO_LINE, NO_LINE})};
  std::vector<LineCrossing> table(CROSSING_CAPACITY);
  EXPECT_EQ(find_row_crossings(columns.data(), 2, 40, 5, table.data(), 0), 0);
}

TEST(AngleLines, TheTableStopsAtItsCapacity) {
  std::vector<AngleLineColumn> columns = {column(3, 0.0, {10.0, 10.0}, {-10.0, -10.0})};
  std::vector<LineCrossing> table(CROSSING_CAPACITY);
  EXPECT_EQ(find_row_crossings(columns.data(), 1, 40, 5, table.data(), CROSSING_CAPACITY - 1),
            CROSSING_CAPACITY);
  EXPECT_EQ(find_row_crossings(columns.data(), 1, 40, 5, table.data(), CROSSING_CAPACITY), CROSSING_CAPACITY);
}

TEST(AngleLines, CrossingsSortNorthernmostFirstKeepingTies) {
  std::vector<LineCrossing> table = {{10, 0, 1, 0, 2, 2},
                                     {30, 0, 2, 0, 3, 2},
                                     {10, 0, 3, 0, 4, 2},
                                     {-5, 0, 4, 0, 5, 2},
                                     {30, 0, 5, 0, 6, 2}};
  sort_crossings(table.data(), 5);
  const int order[] = {2, 5, 1, 3, 4};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(table[k].first_object, order[k]);
}

}  // namespace
