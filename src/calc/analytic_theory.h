// The analytic half of the ephemeris engine: mean orbital elements, the
// nutation in longitude, Kepler's equation, the heliocentric Earth,
// Mercury, Venus and Mars with their perturbation series, and the
// geocentric Moon from its trigonometric series. Angles are degrees unless
// a name says radians; time t is days from Julian day 2433282.0 in
// ephemeris time.
//
// State (file-local, for the whole run): the mean elements, the nutation
// and the perturber anomalies of the last time given to
// update_mean_elements (initially none, so the first call computes).
#pragma once

#include <array>
#include <cstdint>

// Engine bodies with their own mean elements.
enum AnalyticBody {
  ANALYTIC_EARTH = 0,
  ANALYTIC_MOON = 1,
  ANALYTIC_MERCURY = 2,
  ANALYTIC_VENUS = 3,
  ANALYTIC_MARS = 4
};

// Polynomial mean elements of one orbit. The powers of time are Julian
// centuries from the epoch, except L1, which multiplies days. L0, P0, N0 and
// I0 are degrees; L2, L3, P1..P3, N1..N3, I1 and I2 arcseconds.
struct OrbitConstants {
  double a;               // semi-major axis, AU
  double period;          // sidereal period, days
  double epoch;           // engine time of the epoch
  double L0, L1, L2, L3;  // mean longitude
  double P0, P1, P2, P3;  // longitude of the perihelion (the Moon: perigee)
  double E0, E1, E2;      // eccentricity
  double N0, N1, N2, N3;  // longitude of the ascending node
  double I0, I1, I2;      // inclination
};

// The elements of one orbit at the time of the last update_mean_elements.
struct MeanElements {
  double c;               // Julian centuries from the epoch
  double mean_longitude;  // L, degrees
  double perihelion;      // degrees
  double eccentricity;
  double node;          // degrees
  double inclination;   // degrees
  double mean_anomaly;  // M = L - perihelion, degrees
};

// One row of a planetary perturbation series. Its argument is k times the
// perturber's mean anomaly plus j times the perturbed body's own; it adds
// lon_amplitude cos(lon_phase - argument) arcseconds to the longitude and
// log_radius_amplitude cos(radius_phase - argument) units of 1e-9 to the
// common logarithm of the radius vector. A row whose k is 99 ends a table.
struct PerturbationTerm {
  int32_t k;
  int32_t j;
  double lon_amplitude;  // arcseconds
  double lon_phase;      // degrees
  int32_t log_radius_amplitude;
  double radius_phase;  // degrees
  int32_t perturber;    // row of the perturber anomalies
};
inline constexpr int32_t SERIES_END = 99;

// One row of the lunar series: multipliers of the Moon's mean anomaly, the
// Sun's mean anomaly, the Moon's argument of latitude and the mean
// elongation; then amplitudes in arcseconds of a sine in longitude, a sine
// in the argument of latitude and a cosine in the parallax.
struct LunarTerm {
  int32_t moon_anomaly;
  int32_t sun_anomaly;
  int32_t latitude_argument;
  int32_t elongation;
  double longitude;
  double latitude;
  double parallax;
};

extern const std::array<OrbitConstants, 5> orbit_constants;

// Given an engine time; computes the mean elements of the five orbits, the
// nutation in longitude and the 16 perturber anomalies for it. Returns at
// once when t is the time of the previous call.
void update_mean_elements(double t);
// The elements of one AnalyticBody at the time of the last update.
const MeanElements& mean_elements(int body);
// The nutation in longitude at the time of the last update, degrees.
double nutation_longitude();

// Given a mean anomaly M (degrees), an eccentricity e and a tolerance
// (degrees); returns the eccentric anomaly in radians, by Newton's method
// until a step is smaller than the tolerance (at least one step).
double solve_kepler(double M, double e, double tolerance);

// Adds a perturbation series (ended by SERIES_END) to a heliocentric
// longitude (degrees) and radius (AU), with the sums slon (arcseconds) and
// slog_radius (1e-9 of log10 of the radius) already gathered and M the
// body's own mean anomaly in degrees. The longitude is not normalized.
void apply_perturbation_series(const PerturbationTerm* table, double& longitude, double& radius, double slon,
                               double slog_radius, double M);

// Given an engine body (0 the Earth, 2 Mercury, 3 Venus, 4 Mars; 5 and above
// are handed to the ephemeris files) at the time of the last update
// (the caller has called update_mean_elements(t)); returns 0 with the
// heliocentric ecliptic longitude (degrees), radius vector (AU), distance
// from the ecliptic (AU) and their changes per day, or -1 for the Moon, a
// negative body or a file that failed.
int inner_planet_position(int body, double t, double& longitude, double& radius, double& z,
                          double& longitude_change, double& radius_change, double& z_change);

// The geocentric Moon at the time of the last update: longitude (degrees),
// distance (AU) and distance from the ecliptic (AU).
void moon_position(double& longitude, double& distance, double& z);
