#include "calc/angles.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "calc/fast_trig.h"
#include "data/tables.h"

namespace {

// Truncates toward zero into an int; values beyond the int range (only
// reached by absurd dates) saturate instead of being undefined.
int truncate_to_int(double x) {
  if (!(x > static_cast<double>(INT_MIN))) return x != x ? 0 : INT_MIN;
  if (!(x < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(x);
}

// The day number of 15 October 1582, the first Gregorian day.
constexpr double FIRST_GREGORIAN_DAY = 2299161.0;

// Beyond this many radians the subtraction loop of normalize_radians would
// take more than a few hundred thousand steps; such angles (a mean anomaly
// some 30000 years from now, or an absurd one) are reduced in one step
// instead. Below it the loop runs as written: its rounding, repeated for
// every turn, is part of the result (Mercury's mean anomaly 13 centuries
// away is tens of thousands of turns).
constexpr double LOOP_REDUCTION_LIMIT = 131072.0 * TWO_PI;
// Below this every subtraction of 2pi is exact.
constexpr double REDUCED_EXACTLY = 64.0;
// 2pi in two parts: 47 significant bits, whose products with a count below
// 16 are exact, and the rest, 3 * 2^-47.
constexpr double TWO_PI_HIGH = 0x1.921fb54442d00p+2;
constexpr double TWO_PI_LOW = 0x1.8p-46;
static_assert(TWO_PI_HIGH + TWO_PI_LOW == TWO_PI);
constexpr double INVERSE_TWO_PI = 1.0 / TWO_PI;

}  // namespace

double normalize_radians(double x) {
  if (!std::isfinite(x)) return 0.0;
  if (std::fabs(x) > LOOP_REDUCTION_LIMIT) {
    // The remainder of a division is exact, however large x is (a
    // product of 2pi and a huge quotient would be off by more than 2pi).
    x = std::fmod(x, TWO_PI);
    if (x < 0.0) x += TWO_PI;
    return x < TWO_PI ? x : 0.0;
  }
  while (x >= REDUCED_EXACTLY) {
    // Within one binade from 128 up, every subtraction of 2pi takes away
    // the same rounded amount (2pi has no tie there), so a run of them that
    // stays in the binade is made at once, to the same last bit. Between 64
    // and 128 the amount is a tie: the first subtraction rounds to an even
    // last bit, and from an even one every later subtraction takes away the
    // same amount again. Then one subtraction crosses the bottom.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const double bottom = std::bit_cast<double>(bits & 0xfff0000000000000ull);
    if (bottom != REDUCED_EXACTLY || (bits & 1) == 0) {
      const double next = x - TWO_PI;
      if (next >= bottom) {
        const double step = x - next;
        // The count from the reciprocal of 2pi may be one off: one too many
        // is taken back here, one too few leaves a run for the next round.
        double count = static_cast<double>(static_cast<long long>((x - bottom) * INVERSE_TWO_PI));
        if (x - count * step < bottom) count -= 1.0;
        x -= count * step;
      }
    }
    x -= TWO_PI;
  }
  if (x >= TWO_PI) {
    // Below 64 each subtraction of 2pi is exact (2pi is a multiple of
    // 2^-47, and so of the spacing of every double from 2pi to 64): the loop
    // would end on x - n 2pi itself, which two exact products give at once.
    // An n one off either way from the reciprocal is mended, exactly too.
    const double n = static_cast<double>(static_cast<int>(x * INVERSE_TWO_PI));
    x = (x - n * TWO_PI_HIGH) - n * TWO_PI_LOW;
    if (x < 0.0) x += TWO_PI;
    if (x >= TWO_PI) x -= TWO_PI;
    return x;
  }
  while (x < 0.0) x += TWO_PI;
  return x;
}

int sign_of_longitude(double longitude) {
  int sign = (std::fabs(longitude) < 1.0e6 ? static_cast<int>(longitude) : 0) / 30 + 1;
  return wrap_house(sign);
}

int wrap_house(int n) {
  // The same as subtracting or adding 12 until 1..12, without the loop.
  int r = (n - 1) % 12;
  if (r < 0) r += 12;
  return r + 1;
}

double arc_difference(double a, double b) {
  double d = b - a;
  if (std::fabs(d) < 180.0) return d;
  return sign_of(d) * (std::fabs(d) - 360.0);
}

double angle_of_vector(double x, double y) {
  double r;
  if (x != 0.0 && y != 0.0)
    r = fast_atan(y / x);
  else if (x == 0.0)
    r = y < 0.0 ? -HALF_PI : HALF_PI;
  else
    r = x < 0.0 ? PI : 0.0;
  if (r < 0.0) r += PI;
  if (y < 0.0) r += PI;
  return r;
}

void polar_to_rect(double angle, double radius, double& x, double& y) {
  // An exact zero angle is nudged off the axis, as the whole program does.
  if (angle == 0.0) angle = POLAR_NUDGE;
  double sine, cosine;
  fast_sincos(angle, sine, cosine);
  x = radius * cosine;
  y = radius * sine;
}

void rect_to_polar(double x, double y, double& angle, double& radius) {
  if (y == 0.0) y = POLAR_NUDGE;
  radius = std::sqrt(x * x + y * y);
  angle = angle_of_vector(x, y);
}

double rotate_longitude(double lat, double lon, double tilt) {
  double x1, y1, x2, y2, a, r, x3, y3, result, ignored;
  polar_to_rect(lat, 1.0, x1, y1);
  polar_to_rect(lon, x1, x2, y2);
  rect_to_polar(y2, y1, a, r);
  a += tilt;
  polar_to_rect(a, r, x3, y3);
  rect_to_polar(x2, x3, result, ignored);
  if (result < 0.0) result += TWO_PI;
  return result;
}

void rotate_coordinates(double& lon, double& lat, double tilt) {
  double sl = std::sin(lat), cl = std::cos(lat);
  double so = std::sin(lon);
  double st = std::sin(tilt), ct = std::cos(tilt);
  double new_lon = angle_of_vector(std::cos(lon) * cl, cl * so * ct - sl * st);
  // Rounding can carry the sine of a pole a hair past 1.
  double s = cl * so * st + sl * ct;
  if (s > 1.0) s = 1.0;
  if (s < -1.0) s = -1.0;
  lon = new_lon;
  lat = std::asin(s);
}

void spherical_to_rect(double r, double lon, double lat, double& x, double& y, double& z) {
  double lo = lon / DEGREES_PER_RADIAN, la = lat / DEGREES_PER_RADIAN;
  x = r * std::cos(la) * std::cos(lo);
  y = r * std::cos(la) * std::sin(lo);
  z = r * std::sin(la);
}

double hm_to_decimal(double x) {
  double a = std::fabs(x), whole = std::floor(a);
  return sign_of(x) * (whole + (a - whole) * 100.0 / 60.0);
}

double decimal_to_hm(double x) {
  double a = std::fabs(x), whole = std::floor(a);
  return sign_of(x) * (whole + (a - whole) * 60.0 / 100.0);
}

int days_in_month(int month, int year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      // Before the reform every fourth year was a leap year.
      if (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0 || year <= 1582)) return 29;
      return 28;
    default:
      return 31;
  }
}

int days_in_month_reform(int month, int year) {
  if (month == 10 && year == 1582) return 21;
  return days_in_month(month, year);
}

int add_days_across_reform(int month, int day, int year, int delta) {
  int r = day + delta;
  if (month == 10 && year == 1582 && r > 4 && r <= 14) {
    if (delta < 0)
      r -= 10;
    else if (delta > 0)
      r += 10;
  }
  return r;
}

double julian_day(int month, int day, int year, double hours, bool gregorian) {
  double y = year;
  if (month <= 2) y -= 1.0;
  double u = y + 4712.0;
  double m = month + 1.0;
  if (m < 4.0) m += 12.0;  // January is month 14 and February 15 of the year before
  double jd = std::floor(365.25 * u) + std::floor(30.6 * m + 0.000001) + day + hours / 24.0 - 63.5;
  if (gregorian) {
    // The century years that the Gregorian calendar drops.
    double b = std::floor(std::fabs(y) / 100.0) - std::floor(std::fabs(y) / 400.0);
    if (y < 0.0) b = -b;
    jd = jd - b + 2.0;
    if (y < 0.0 && y / 100.0 == std::floor(y / 100.0) && y / 400.0 != std::floor(y / 400.0)) jd -= 1.0;
  }
  return jd;
}

int day_number(int month, int day, int year) {
  bool gregorian = year > 1582 || (year == 1582 && month > 10) || (year == 1582 && month == 10 && day >= 15);
  return truncate_to_int(std::floor(julian_day(month, day, year, 12.0, gregorian) + 0.5));
}

int day_of_week(int month, int day, int year) {
  // Widened so that the saturated day numbers of absurd dates cannot overflow.
  long long w = (static_cast<long long>(day_number(month, day, year)) + 1) % 7;
  if (w < 0) w += 7;
  return static_cast<int>(w);
}

double chart_julian_day(int month, int day, int year, double time, double daylight, double zone) {
  return day_number(month, day, year) +
         (hm_to_decimal(time) - hm_to_decimal(daylight) + hm_to_decimal(zone)) / 24.0;
}

void julian_day_to_date(double jd, bool gregorian, int& month, int& day, int& year, double& hours) {
  double u0 = jd + 32082.5;
  if (gregorian) {
    double u1 = u0 + std::floor(u0 / 36525.0) - std::floor(u0 / 146100.0) - 38.0;
    if (jd >= 1830691.5) u1 += 1.0;
    u0 = u0 + std::floor(u1 / 36525.0) - std::floor(u1 / 146100.0) - 38.0;
  }
  double u2 = std::floor(u0 + 123.0);
  double u3 = std::floor((u2 - 122.2) / 365.25);
  double u4 = std::floor((u2 - std::floor(365.25 * u3)) / 30.6001);
  month = truncate_to_int(u4 - 1.0);
  if (month > 12) month -= 12;
  day = truncate_to_int(u2 - std::floor(365.25 * u3) - std::floor(30.6001 * u4));
  year = truncate_to_int(u3 + std::floor((u4 - 1.9999) / 12.0) - 4800.0);
  hours = (jd - std::floor(jd + 0.5) + 0.5) * 24.0;
}

void day_number_to_date(double day_number, int& month, int& day, int& year) {
  double hours;
  julian_day_to_date(day_number, day_number >= FIRST_GREGORIAN_DAY, month, day, year, hours);
}

char dignity_letter(int object, int sign) {
  if (object < 0 || object > 40) return ' ';
  int opposite = wrap_house(sign + 6);
  int ruler = object_rulers[object], co_ruler = object_co_rulers[object];
  if (ruler == sign || co_ruler == sign) return 'R';
  if (ruler == opposite || co_ruler == opposite) return 'F';
  int exaltation = object_exaltations[object];
  if (exaltation == sign) return 'e';
  if (exaltation == opposite) return 'd';
  return '-';
}

int text_length(const char* text) {
  return static_cast<int>(std::strlen(text));
}

int text_compare(const char* a, const char* b) {
  while (*a == *b && *a != '\0') {
    ++a;
    ++b;
  }
  return static_cast<signed char>(*a) - static_cast<signed char>(*b);
}

void zero_bytes(void* pointer, int count) {
  if (count > 0) std::memset(pointer, 0, static_cast<std::size_t>(count));
}

void copy_bytes(const void* source, void* destination, int count) {
  // Forward copy: an overlap with the destination after the source repeats
  // the first bytes, as a byte loop does.
  const unsigned char* s = static_cast<const unsigned char*>(source);
  unsigned char* d = static_cast<unsigned char*>(destination);
  for (int i = 0; i < count; ++i) d[i] = s[i];
}

void swap_doubles(double* a, double* b) {
  double t = *a;
  *a = *b;
  *b = t;
}
