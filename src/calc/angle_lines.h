// Angle lines: the places on Earth where a body stands on one of the four
// angles at a given moment, and the latitudes where two such lines cross.
//
// Longitudes are geographic, in degrees, west positive, -180..180, as the
// chart records keep them. A body's equatorial position comes from
// fixed_equatorial (calc/horizon.h).
#pragma once

#include <array>

// The four lines of a body, in the order the crossings name them.
inline constexpr int LINE_ASCENDANT = 0;
inline constexpr int LINE_DESCENDANT = 1;
inline constexpr int LINE_MIDHEAVEN = 2;
inline constexpr int LINE_NADIR = 3;
// A rising or setting longitude that does not exist at a latitude: far
// enough from every real longitude that no crossing is found beside it.
inline constexpr double NO_LINE = 10000.0;

// Given the right ascension of the Midheaven and of a body (radians) and the
// reference longitude L0 (degrees, west positive, brought into 0..360);
// returns the longitude (degrees, west positive, -180..180) where the body
// culminates at the moment.
double midheaven_line(double meridian, double right_ascension, double reference_longitude);
// Given a Midheaven line's longitude (degrees); returns the Nadir line's,
// half a turn away, -180..180.
double nadir_line(double midheaven_longitude);
// Given a body's declination (radians) and a latitude (degrees); returns
// whether the body rises and sets there, and then in arc the rising arc
// asin(tan(declination) x tan(latitude)), radians.
bool rising_arc(double declination, double latitude, double& arc);
// Given a body's right ascension and rising arc (radians) and the sidereal
// angle of the reference place (the Midheaven's right ascension plus L0,
// radians 0..2pi); returns the longitude where the body rises (ascendant)
// or sets (descendant), radians, west positive, -pi..pi.
double ascendant_line(double right_ascension, double arc, double sidereal);
double descendant_line(double right_ascension, double arc, double sidereal);

// ---- Crossings of the lines ----

inline constexpr int CROSSING_CAPACITY = 750;

struct LineCrossing {
  double latitude;   // degrees, north positive
  double longitude;  // degrees, west positive
  int first_object;
  int first_line;  // LINE_ASCENDANT or LINE_DESCENDANT
  int second_object;
  int second_line;  // any of the four
};

// One column of the table: a body's Midheaven and Nadir longitudes and its
// Ascendant and Descendant longitudes at the previous and the current
// latitude row (degrees, NO_LINE where it does not rise), indexed by
// LINE_ASCENDANT and LINE_DESCENDANT.
struct AngleLineColumn {
  int object;
  double midheaven;
  double nadir;
  std::array<double, 2> previous;
  std::array<double, 2> current;
};

// Given the columns in increasing object order after the row at latitude
// (whole degrees; the previous row lies step degrees further north), the
// table and the number of crossings in it; appends every crossing between
// the two rows of a rising or setting line with another body's line (or
// its own Midheaven and Nadir lines), at most up to CROSSING_CAPACITY, and
// returns the new count. A crossing's place is interpolated between the
// rows. Two rising or setting lines that lie on each other at both rows are
// one line and do not cross.
int find_row_crossings(const AngleLineColumn* columns, int column_count, int latitude, int step,
                       LineCrossing* table, int count);
// Sorts the first count crossings northernmost first; equal latitudes keep
// their order.
void sort_crossings(LineCrossing* table, int count);
