// Angle, sexagesimal and calendar arithmetic shared by the whole program.
// Every routine here is pure: it takes numbers and returns numbers, and only
// dignity_letter reads a global (the rulership tables). Angles are doubles in
// degrees unless the routine says radians.
#pragma once

#include <cmath>

// The fixed obliquity of the star catalogue, of the equatorial display and
// of parallels: 23.4457889 degrees, in radians.
inline constexpr double CATALOGUE_OBLIQUITY = 0.4092062118580066;

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
constexpr double HALF_PI = 1.5707963267948966;
// Every conversion between degrees and radians divides or multiplies by this.
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

// ---- Angles ----

// Given any angle in degrees; returns it reduced to 0 <= x < 360. (This and
// the small routines after it are defined here, for the inner loops of the
// searches.)
inline double normalize_degrees(double x) {
  if (x >= 360.0)
    x -= 360.0;
  else if (x < 0.0)
    x += 360.0;
  if (x >= 0.0 && x < 360.0) return x;
  x = x - 360.0 * std::floor(x / 360.0);
  // The reduction of a large value can round to a hair outside the range.
  if (x >= 360.0 || x < 0.0) x = 0.0;
  return x;
}
// Given any angle in radians; returns it reduced to 0 <= x < 2pi.
double normalize_radians(double x);
// Returns -1.0, 0.0 or 1.0 by the sign of x.
inline double sign_of(double x) {
  return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0);
}
// Given a house or sign number of any size; returns it wrapped to 1..12.
int wrap_house(int n);
// Given a longitude in degrees, as a rule 0..360; returns its sign 1..12 by
// the whole degrees cut toward zero. A value beyond any real angle counts as
// Aries rather than overflowing the cut.
int sign_of_longitude(double longitude);
// Given two longitudes in degrees 0..360; returns the unsigned shorter arc
// between them, 0..180.
inline double arc_distance(double a, double b) {
  const double d = std::fabs(a - b);
  return d < 180.0 ? d : 360.0 - d;
}
// Given two longitudes in degrees 0..360; returns the signed shorter arc from
// a to b, -180..180 (an exact 180 gives -180, -180 gives 180).
double arc_difference(double a, double b);
// Given two longitudes in degrees; returns the midpoint on the shorter arc.
inline double arc_midpoint(double a, double b) {
  const double m = (a + b) / 2.0;
  if (arc_distance(a, m) < 90.0) return m;
  return normalize_degrees(m + 180.0);
}
// Given a vector (x, y); returns its direction in radians, 0 <= r < 2pi
// (the zero vector gives pi/2).
double angle_of_vector(double x, double y);
// An exact zero angle, or an exact zero y of a vector turned into an angle,
// is taken as this many radians off the axis throughout the program.
constexpr double POLAR_NUDGE = 1.7453e-09;
// Given an angle in radians and a radius; returns the rectangular point.
void polar_to_rect(double angle, double radius, double& x, double& y);
// Given a rectangular point; returns its direction (radians) and radius.
void rect_to_polar(double x, double y, double& angle, double& radius);
// Given latitude, longitude and tilt in radians; returns, in radians 0..2pi,
// the longitude of the point after turning the sphere by tilt about the axis
// through longitude 0.
double rotate_longitude(double lat, double lon, double tilt);
// Given longitude and latitude in radians, turns them in place by tilt
// (radians) about the axis through longitude 0: tilt = obliquity takes
// ecliptic to equatorial coordinates, tilt = -obliquity takes them back.
void rotate_coordinates(double& lon, double& lat, double tilt);
// Given a radius and longitude and latitude in degrees; returns x, y, z.
void spherical_to_rect(double r, double lon, double lat, double& x, double& y, double& z);

// ---- Hours.minutes and degrees.minutes ----

// Given a packed H.MM or D.MM value (11.30 is 11 h 30 m); returns decimal
// hours or degrees (11.5). The sign applies to the whole value.
double hm_to_decimal(double x);
// Given decimal hours or degrees (11.5); returns the packed form (11.30).
double decimal_to_hm(double x);

// ---- Calendar (months 1..12, years counted with a year 0) ----

// Days in a month; February follows the Julian leap rule up to 1582.
int days_in_month(int month, int year);
// As days_in_month, but October 1582 has 21 days (5..14 October never were).
int days_in_month_reform(int month, int year);
// Given a day and a step in days; returns day + delta, stepping over the
// ten missing days of October 1582 in the direction of the step.
int add_days_across_reform(int month, int day, int year, int delta);
// Given a date, Greenwich hours and the calendar (gregorian set, or Julian);
// returns the Julian day.
double julian_day(int month, int day, int year, double hours, bool gregorian);
// Given a date; returns its integral day number (the Julian day of its noon),
// Gregorian from 15 October 1582 on, Julian before. Days past the end of a
// month count on into the next one.
int day_number(int month, int day, int year);
// Given a date; returns the weekday, 0 = Sunday .. 6 = Saturday.
int day_of_week(int month, int day, int year);
// Given a chart's date and its H.MM time, daylight and zone; returns the day
// number plus Greenwich hours / 24 (half a day ahead of the Julian day).
double chart_julian_day(int month, int day, int year, double time, double daylight, double zone);
// Given a Julian day and the calendar; returns the date and the hours.
void julian_day_to_date(double jd, bool gregorian, int& month, int& day, int& year, double& hours);
// Given a day number; returns the date in the calendar in force that day.
void day_number_to_date(double day_number, int& month, int& day, int& year);

// ---- Other helpers ----

// Given an object and a sign 1..12; returns 'R' (rules), 'F' (fall: rules
// the opposite sign), 'e' (exalted), 'd' (debilitated: exalted in the
// opposite sign), '-' (none), or a blank for the fixed stars.
char dignity_letter(int object, int sign);
// Number of bytes before the terminating zero.
int text_length(const char* text);
// Compares two texts byte by byte (as signed 8-bit values); returns the
// difference at the first unequal byte or terminating zero.
int text_compare(const char* a, const char* b);
// Sets count bytes to zero; nothing for count <= 0.
void zero_bytes(void* pointer, int count);
// Copies count bytes forward, source first.
void copy_bytes(const void* source, void* destination, int count);
// Exchanges two doubles.
void swap_doubles(double* a, double* b);
