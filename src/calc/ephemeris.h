// Positions from the ephemeris engine: the analytic theory for the Sun,
// the Moon, Mercury, Venus, Mars, the nodes and Lilith, the ephemeris files
// for Jupiter to Pluto, Chiron and the asteroids.
//
// State (file-local, for the whole run): the Earth's heliocentric position
// and daily changes of the last engine time asked for, and the geocentric
// Moon of the last Moon request; with the caches of the analytic theory
// and of the files.
#pragma once

// Engine body numbers.
enum EphemerisBody {
  BODY_SUN = 0,  // the Earth when heliocentric
  BODY_MOON = 1,
  BODY_MERCURY = 2,
  BODY_VENUS = 3,
  BODY_MARS = 4,
  BODY_JUPITER = 5,
  BODY_SATURN = 6,
  BODY_URANUS = 7,
  BODY_NEPTUNE = 8,
  BODY_PLUTO = 9,
  BODY_MEAN_NODE = 10,
  BODY_TRUE_NODE = 11,
  BODY_CHIRON = 12,
  BODY_LILITH = 13,
  BODY_CERES = 14,
  BODY_PALLAS = 15,
  BODY_JUNO = 16,
  BODY_VESTA = 17,
};

// Engine time is days from this Julian day, in ephemeris time.
inline constexpr double ENGINE_EPOCH = 2433282.0;

// Given an object 1..17, a Julian day in universal time and whether the
// chart is heliocentric; returns true with the longitude (degrees 0..360),
// latitude (degrees), speed (degrees of longitude per day) and distance (AU)
// of the object, or false when no position can be had.
bool ephemeris_position(int object, double jd, bool heliocentric, double& longitude, double& latitude,
                        double& speed, double& distance);

// Given an engine body and an engine time t (ephemeris time); returns 0
// with the apparent longitude (degrees 0..360: light time and nutation
// included), the distance (AU), latitude (degrees) and speed (degrees per
// day), geocentric or heliocentric; -1 for a body out of range or a file
// that failed.
int compute_ephemeris_body(int body, double t, bool heliocentric, double& longitude, double& distance,
                           double& latitude, double& speed);

// Given an engine time; returns ΔT (ephemeris less universal time) in
// days: the historical series for 1637 to 2000, formulas before and after.
double delta_t(double t);

// Given the Earth's heliocentric longitude (degrees) and radius (AU, the
// Earth in the ecliptic) and a body's heliocentric longitude, radius and z;
// returns the body's geocentric longitude (degrees 0..360) and distance (AU).
// A negative Earth radius adds the Earth's vector instead.
void helio_to_geo(double earth_longitude, double earth_radius, double longitude, double radius, double z,
                  double& geo_longitude, double& distance);

// a - b in degrees reduced to -180 <= d < 180.
double longitude_difference(double a, double b);
// x, or 1e-16 with the sign of x (+ for zero) when abs(x) < 1e-16.
double nonzero(double x);
