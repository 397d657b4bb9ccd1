// Validation vectors for the angle and calendar routines. Julian days come
// from published tables (the Julian day of 1 January 2000 at noon, the
// reform dates, the classic BC examples) and from Python's proleptic
// Gregorian calendar, not from the code under test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/angles.h"

namespace {

TEST(Angles, NormalizeDegrees) {
  struct Case {
    double in, out;
  } cases[] = {
      {360.0, 0.0},
      {-0.0001, 359.9999},
      {725.0, 5.0},
      {-725.0, 355.0},
      {0.0, 0.0},
      {359.5, 359.5},
      {1e7 + 0.25, std::fmod(1e7, 360.0) + 0.25},
  };
  for (const Case& c : cases) EXPECT_NEAR(normalize_degrees(c.in), c.out, 1e-9) << c.in;
  // Whatever the input, the result stays in range.
  for (double x : {-1e-300, 359.99999999999994, -359.99999999999994, 1e15 - 1e-3, -1e15}) {
    double r = normalize_degrees(x);
    EXPECT_GE(r, 0.0) << x;
    EXPECT_LT(r, 360.0) << x;
  }
}

TEST(Angles, NormalizeRadiansEndsForAnyInput) {
  EXPECT_NEAR(normalize_radians(-0.5), TWO_PI - 0.5, 1e-15);
  EXPECT_NEAR(normalize_radians(3 * TWO_PI + 1.0), 1.0, 1e-12);
  // 5.948e284 is the mean anomaly of a progression at 1e-300 days a year:
  // a reduction by a multiple of 2pi leaves it far outside the circle.
  for (double x : {1e300, -1e300, 5.9480676339111323e+284, -3.3e200, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    double r = normalize_radians(x);
    EXPECT_GE(r, 0.0) << x;
    EXPECT_LT(r, TWO_PI) << x;
  }
}

// Reduction by one subtraction of 2pi at a time, rounding every step: the
// reduction of the mean anomalies, which the positions depend on to the last
// bit, whatever shortcut normalize_radians takes.
double reduced_turn_by_turn(double x) {
  while (x >= TWO_PI) x -= TWO_PI;
  while (x < 0.0) x += TWO_PI;
  return x;
}

TEST(Angles, NormalizeRadiansMatchesTheTurnByTurnLoopToTheLastBit) {
  std::vector<double> inputs;
  // Each side of every multiple of 2pi and of every binade edge up to 2^14,
  // a few units in the last place apart.
  std::vector<double> edges;
  for (int n = 1; n < 2700; ++n) edges.push_back(n * TWO_PI);
  for (int e = 2; e <= 14; ++e) edges.push_back(std::ldexp(1.0, e));
  for (double edge : edges) {
    double below = edge, above = edge;
    for (int k = 0; k < 4; ++k) {
      inputs.push_back(below = std::nextafter(below, 0.0));
      inputs.push_back(above = std::nextafter(above, HUGE_VAL));
    }
    inputs.push_back(edge);
  }
  // And a spread of values with odd and even last bits.
  std::uint64_t state = 88172645463325252ull;
  for (int k = 0; k < 50000; ++k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    inputs.push_back(static_cast<double>(state >> 11) * 0x1p-53 * 17000.0);
  }
  int mismatches = 0;
  for (double x : inputs) {
    const double expected = reduced_turn_by_turn(x);
    if (normalize_radians(x) != expected && ++mismatches <= 5)
      ADD_FAILURE() << std::hexfloat << x << " gives " << normalize_radians(x) << ", not " << expected;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(Angles, WrapHouse) {
  struct Case {
    int in, out;
  } cases[] = {{1, 1}, {12, 12}, {13, 1}, {0, 12}, {-1, 11}, {-12, 12}, {25, 1}, {2147483647, 7}};
  for (const Case& c : cases) EXPECT_EQ(wrap_house(c.in), c.out) << c.in;
}

TEST(Angles, Arcs) {
  EXPECT_DOUBLE_EQ(arc_difference(350, 10), 20);
  EXPECT_DOUBLE_EQ(arc_difference(10, 350), -20);
  EXPECT_DOUBLE_EQ(arc_difference(0, 180), -180);
  EXPECT_DOUBLE_EQ(arc_difference(180, 0), 180);
  EXPECT_DOUBLE_EQ(arc_distance(350, 10), 20);
  EXPECT_DOUBLE_EQ(arc_distance(10, 190), 180);
  EXPECT_DOUBLE_EQ(arc_midpoint(350, 10), 0);
  EXPECT_DOUBLE_EQ(arc_midpoint(10, 350), 0);
  EXPECT_DOUBLE_EQ(arc_midpoint(100, 120), 110);
}

TEST(Angles, AngleOfVector) {
  struct Case {
    double x, y, angle;
  } cases[] = {
      {0, 0, HALF_PI},    {-1, 0, PI},        {1, 0, 0},           {0, 1, HALF_PI},   {0, -1, 1.5 * PI},
      {1, -1, 1.75 * PI}, {-1, 1, 0.75 * PI}, {-1, -1, 1.25 * PI}, {1, 1, 0.25 * PI},
  };
  for (const Case& c : cases) EXPECT_NEAR(angle_of_vector(c.x, c.y), c.angle, 1e-15) << c.x << "," << c.y;
}

TEST(Angles, RotateCoordinatesRoundTripsAndKeepsPolesFinite) {
  const double e = 23.4392911 / DEGREES_PER_RADIAN;
  // 90 degrees of ecliptic longitude lies at 6 h of right ascension and
  // at the declination of the obliquity.
  double lon = HALF_PI, lat = 0;
  rotate_coordinates(lon, lat, e);
  EXPECT_NEAR(lon, HALF_PI, 1e-12);
  EXPECT_NEAR(lat, e, 1e-12);
  for (double l : {0.3, 2.0, 4.5}) {
    for (double b : {-1.2, 0.0, 0.7}) {
      double x = l, y = b;
      rotate_coordinates(x, y, e);
      rotate_coordinates(x, y, -e);
      EXPECT_NEAR(x, l, 1e-12);
      EXPECT_NEAR(y, b, 1e-12);
    }
  }
  for (double b : {HALF_PI, -HALF_PI}) {
    double x = 1.0, y = b;
    rotate_coordinates(x, y, e);
    EXPECT_FALSE(std::isnan(x) || std::isnan(y));
  }
}

TEST(Angles, RotateLongitudeAgreesWithRotateCoordinates) {
  const double e = 0.409;
  for (double lon : {0.2, 1.0, 3.0, 5.5}) {
    for (double lat : {-0.8, 0.1, 1.1}) {
      double x = lon, y = lat;
      rotate_coordinates(x, y, -e);
      EXPECT_NEAR(rotate_longitude(lat, lon, -e), x, 1e-9) << lon << "," << lat;
    }
  }
}

TEST(Angles, SexagesimalPacking) {
  struct Case {
    double packed, decimal;
  } cases[] = {{11.30, 11.5},
               {-1.30, -1.5},
               {-0.30, -0.5},
               {0.0, 0.0},
               {122.20, 122.0 + 1.0 / 3},
               {23.59, 23.0 + 59.0 / 60}};
  for (const Case& c : cases) {
    EXPECT_NEAR(hm_to_decimal(c.packed), c.decimal, 1e-12) << c.packed;
    EXPECT_NEAR(decimal_to_hm(c.decimal), c.packed, 1e-12) << c.decimal;
  }
  // Round trips over every minute of a day, and with the sign.
  for (int m = 0; m < 24 * 60; ++m) {
    double packed = m / 60 + (m % 60) / 100.0;
    EXPECT_NEAR(decimal_to_hm(hm_to_decimal(packed)), packed, 1e-12);
    EXPECT_NEAR(decimal_to_hm(hm_to_decimal(-packed)), -packed, 1e-12);
  }
}

TEST(Calendar, DaysInMonth) {
  struct Case {
    int month, year, days;
  } cases[] = {{2, 1500, 29}, {2, 1700, 28}, {2, 2000, 29}, {2, 1900, 28}, {2, 2023, 28},  {2, 1582, 28},
               {2, 1580, 29}, {2, 0, 29},    {2, -100, 29}, {4, 2001, 30}, {12, 2001, 31}, {10, 1582, 31}};
  for (const Case& c : cases) EXPECT_EQ(days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
  EXPECT_EQ(days_in_month_reform(10, 1582), 21);
  EXPECT_EQ(days_in_month_reform(10, 1583), 31);
}

TEST(Calendar, AddDaysStepsOverTheReformGap) {
  EXPECT_EQ(add_days_across_reform(10, 4, 1582, 1), 15);
  EXPECT_EQ(add_days_across_reform(10, 15, 1582, -1), 4);
  EXPECT_EQ(add_days_across_reform(10, 3, 1582, 1), 4);
  EXPECT_EQ(add_days_across_reform(10, 10, 1582, 0), 10);
  EXPECT_EQ(add_days_across_reform(10, 4, 1583, 1), 5);
}

TEST(Calendar, JulianDayValidationVectors) {
  struct Case {
    int month, day, year;
    double hours;
    bool gregorian;
    double jd;
  } cases[] = {
      {1, 1, 2000, 12.0, true, 2451545.0},
      {10, 4, 1582, 0.0, false, 2299159.5},
      {10, 15, 1582, 0.0, true, 2299160.5},
      {1, 1, 1900, 0.0, true, 2415020.5},
      {10, 4, 1957, 0.81 * 24, true, 2436116.31},
      {1, 27, 333, 12.0, false, 1842713.0},
      {4, 10, 837, 0.3 * 24, false, 2026871.8},
      {7, 12, -1000, 12.0, false, 1356001.0},
      {2, 29, -1000, 0.0, false, 1355866.5},
      {8, 17, -1001, 0.9 * 24, false, 1355671.4},
      {1, 1, -4712, 12.0, false, 0.0},
      {2, 28, 1700, 0.0, true, 2342030.5},
      {3, 1, 1700, 0.0, true, 2342031.5},
      {3, 1, 1600, 0.0, true, 2305507.5},
      {2, 29, 2000, 0.0, true, 2451603.5},
      {12, 31, 9999, 0.0, true, 5373483.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(julian_day(c.month, c.day, c.year, c.hours, c.gregorian), c.jd, 1e-6)
        << c.month << "/" << c.day << "/" << c.year;
}

TEST(Calendar, DayNumberAcrossTheReform) {
  EXPECT_EQ(day_number(10, 15, 1582), 2299161);
  EXPECT_EQ(day_number(10, 4, 1582), 2299160);
  // The days that never were count as Julian dates.
  EXPECT_EQ(day_number(10, 10, 1582), 2299166);
  int m, d, y;
  day_number_to_date(2299161, m, d, y);
  EXPECT_EQ(m * 10000 + d * 100 + y, 10 * 10000 + 15 * 100 + 1582);
  day_number_to_date(2299160, m, d, y);
  EXPECT_EQ(m * 10000 + d * 100 + y, 10 * 10000 + 4 * 100 + 1582);
  // A day past the end of a month counts on into the next.
  EXPECT_EQ(day_number(1, 32, 2001), day_number(2, 1, 2001));
  EXPECT_EQ(day_number(12, 32, 1999), day_number(1, 1, 2000));
  EXPECT_EQ(day_number(3, 0, 2000), day_number(2, 29, 2000));
}

TEST(Calendar, DayNumberRoundTripsEveryDayFromBcToFarFuture) {
  // Walking day by day through both calendars: every date converts to the
  // next day number, and back to itself.
  int expected = day_number(1, 1, -4000);
  for (int year = -4000; year <= 3000; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= days_in_month(month, year); ++day) {
        if (year == 1582 && month == 10 && day > 4 && day < 15) continue;
        ASSERT_EQ(day_number(month, day, year), expected) << month << "/" << day << "/" << year;
        int m, d, y;
        day_number_to_date(expected, m, d, y);
        ASSERT_TRUE(m == month && d == day && y == year)
            << month << "/" << day << "/" << year << " came back as " << m << "/" << d << "/" << y;
        ++expected;
      }
    }
  }
}

TEST(Calendar, JulianDayToDateWithHours) {
  int m, d, y;
  double h;
  julian_day_to_date(2436116.31, true, m, d, y, h);
  EXPECT_EQ(m * 10000 + d * 100 + y, 10 * 10000 + 4 * 100 + 1957);
  EXPECT_NEAR(h, 0.81 * 24, 1e-6);
  julian_day_to_date(1355671.4, false, m, d, y, h);
  EXPECT_EQ(m, 8);
  EXPECT_EQ(d, 17);
  EXPECT_EQ(y, -1001);
  EXPECT_NEAR(h, 0.9 * 24, 1e-6);
}

TEST(Calendar, DayOfWeek) {
  struct Case {
    int month, day, year, weekday;
  } cases[] = {{1, 1, 2000, 6},  {10, 15, 1582, 5}, {10, 4, 1582, 4}, {3, 1, 1600, 3},
               {2, 28, 1700, 0}, {12, 31, 9999, 5}, {1, 1, 1583, 6},  {1, 1, -4712, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(day_of_week(c.month, c.day, c.year), c.weekday) << c.month << "/" << c.day << "/" << c.year;
}

TEST(Calendar, ChartJulianDay) {
  // 8 Jan 1995 at 18:30 Pacific standard time is 2:30 Greenwich the next
  // day: the day number scale runs half a day ahead of the Julian day.
  double j = chart_julian_day(1, 8, 1995, 18.30, 0.0, 8.00);
  EXPECT_NEAR(j, day_number(1, 8, 1995) + (18.5 + 8.0) / 24.0, 1e-9);
  EXPECT_NEAR(j - 0.5, julian_day(1, 9, 1995, 2.5, true), 1e-9);
  EXPECT_NEAR(chart_julian_day(7, 1, 2000, 12.00, 1.00, -1.00), day_number(7, 1, 2000) + 10.0 / 24, 1e-9);
}

TEST(Calendar, AbsurdDatesStayDefined) {
  // Far outside the accepted years the conversions saturate, never overflow.
  EXPECT_GT(day_number(1, 2000000000, 2000), 0);
  int m, d, y;
  day_number_to_date(1e12, m, d, y);
  EXPECT_GE(day_of_week(12, 2000000000, 20000), 0);
}

TEST(Helpers, TextsAndBytes) {
  EXPECT_EQ(text_length(""), 0);
  EXPECT_EQ(text_length("Sirius"), 6);
  EXPECT_LT(text_compare("Achernar", "Adara"), 0);
  EXPECT_GT(text_compare("Vega", "Spica"), 0);
  EXPECT_EQ(text_compare("Vega", "Vega"), 0);
  EXPECT_LT(text_compare("Veg", "Vega"), 0);
  // Bytes compare as signed values: a byte of 128 or more sorts first.
  EXPECT_LT(text_compare("\xc3\x96", "A"), 0);
  char buf[4] = {'a', 'b', 'c', 'd'};
  zero_bytes(buf, 0);
  EXPECT_EQ(buf[0], 'a');
  zero_bytes(buf, 2);
  EXPECT_EQ(buf[1], 0);
  EXPECT_EQ(buf[2], 'c');
  copy_bytes("xyz", buf, 3);
  EXPECT_EQ(buf[2], 'z');
  double a = 1, b = 2;
  swap_doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace

namespace {

TEST(Helpers, DignityLetter) {
  struct Case {
    int object, sign;
    char letter;
  } cases[] = {
      {1, 5, 'R'},
      {1, 11, 'F'},
      {1, 1, 'e'},
      {1, 7, 'd'},
      {1, 2, '-'},
      // Mars rules Aries and co-rules Scorpio: both falls come before the
      // exaltation in Capricorn.
      {5, 1, 'R'},
      {5, 8, 'R'},
      {5, 7, 'F'},
      {5, 2, 'F'},
      {5, 10, 'e'},
      {5, 4, 'd'},
      {41, 5, ' '},
      {87, 1, ' '},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dignity_letter(c.object, c.sign), c.letter) << c.object << " in " << c.sign;
}

}  // namespace
