#include "calc/angle_lines.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/insertion_sort.h"

double midheaven_line(double meridian, double right_ascension, double reference_longitude) {
  double m = meridian - right_ascension;
  if (m < 0.0) m += TWO_PI;
  if (m > PI) m -= TWO_PI;
  double longitude = m * DEGREES_PER_RADIAN + reference_longitude;
  if (longitude > 180.0) longitude -= 360.0;
  return longitude;
}

double nadir_line(double midheaven_longitude) {
  double longitude = midheaven_longitude + 180.0;
  if (longitude > 180.0) longitude -= 360.0;
  return longitude;
}

bool rising_arc(double declination, double latitude, double& arc) {
  double f = std::tan(declination) * std::tan(latitude / DEGREES_PER_RADIAN);
  if (f * f > 1.0) return false;
  arc = std::asin(f);
  return true;
}

// Two rising or setting lines closer than this (degrees) at both rows lie on
// each other all the way between them: the Node's rising line is the South
// Node's setting line. They are one line, not a crossing; without the test
// rounding alone would make them cross at any row.
constexpr double SAME_LINE = 1.0e-7;

// Brings a difference of two angles in -3pi..2pi into -pi..pi.
static double into_half_turns(double t) {
  if (t < 0.0) t += TWO_PI;
  if (t > PI) t -= TWO_PI;
  return t;
}

double ascendant_line(double right_ascension, double arc, double sidereal) {
  double h = right_ascension - arc;
  if (h < 0.0) h += TWO_PI;
  h -= HALF_PI;
  if (h < 0.0) h += TWO_PI;
  return into_half_turns(sidereal - h);
}

double descendant_line(double right_ascension, double arc, double sidereal) {
  return into_half_turns(sidereal - (right_ascension + arc + HALF_PI));
}

int find_row_crossings(const AngleLineColumn* columns, int column_count, int latitude, int step,
                       LineCrossing* table, int count) {
  for (int hi = 0; hi < column_count; ++hi) {
    const AngleLineColumn& h = columns[hi];
    for (int oi = 0; oi < column_count; ++oi) {
      const AngleLineColumn& o = columns[oi];
      for (int line = LINE_ASCENDANT; line <= LINE_DESCENDANT; ++line) {
        const double v = h.previous[line], a = h.current[line];
        // A line against the other body's meridian lines.
        for (int meridian = LINE_MIDHEAVEN; meridian <= LINE_NADIR; ++meridian) {
          const double m = meridian == LINE_MIDHEAVEN ? o.midheaven : o.nadir;
          if (count < CROSSING_CAPACITY && std::fabs(v - a) < 180.0 && sign_of(m - v) != sign_of(m - a)) {
            table[count++] = {
                latitude + step * std::fabs(m - a) / std::fabs(v - a), m, h.object, line, o.object, meridian};
          }
        }
        // A line against the other body's rising and setting lines, each
        // pair once.
        if (h.object >= o.object) continue;
        for (int other = LINE_ASCENDANT; other <= LINE_DESCENDANT; ++other) {
          const double f = o.previous[other], g = o.current[other];
          if (std::fabs(f - v) < SAME_LINE && std::fabs(g - a) < SAME_LINE) continue;
          if (count < CROSSING_CAPACITY && std::fabs(v - a) + std::fabs(f - g) < 180.0 &&
              sign_of(f - v) != sign_of(g - a)) {
            double p = std::fabs(a - g) / (std::fabs(a - g) + std::fabs(v - f));
            table[count++] = {latitude + step * p, a + (v - a) * p, h.object, line, o.object, other};
          }
        }
      }
    }
  }
  return count;
}

void sort_crossings(LineCrossing* table, int count) {
  // Northernmost first: the key is the latitude turned round.
  insertion_sort(table, count, [](const LineCrossing& c) { return -c.latitude; });
}
