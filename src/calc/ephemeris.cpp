/*
 * Turns an object number and a Julian day into longitude, latitude, daily speed and distance.
 * ephemeris_position picks the body and adds delta T; compute_ephemeris_body then sets the shared
 * mean elements to that time, works out the body and adds nutation last. The elements hold one
 * time at once, so code that steps them for a speed must put them back. Two caches keyed by exact
 * time let bodies asked for at the same moment share the Earth and the Moon.
 */
#include "calc/ephemeris.h"

#include <cmath>

#include "calc/analytic_theory.h"
#include "calc/angles.h"
#include "calc/ephemeris_files.h"
#include "calc/series_tables.h"
#include "data/settings.h"

namespace {

// Light time: 0.0057683 days per AU, applied to the motion seen from the
// Earth (which includes the aberration).
constexpr double LIGHT_DAYS_PER_AU = 0.0057683;

// The heliocentric Earth before light time and nutation, which are applied to each result later.
// The start time matches no real moment, so the first lookup misses.
struct EarthCache {
  double time = 1.7e308;
  double longitude = 0, radius = 0, z = 0;
  double longitude_change = 0, radius_change = 0, z_change = 0;
};
EarthCache earth;

// The geocentric Moon, stored by the BODY_MOON case before any heliocentric shift, because the
// node needs the orbit around the Earth.
struct MoonCache {
  double time = 1.7e308;
  double longitude = 0, distance = 0, z = 0;
};
MoonCache moon_cache;

double asin_degrees(double x) {
  return std::asin(x) * DEGREES_PER_RADIAN;
}

// The Moon as a vector from its longitude, distance and z.
struct Vector {
  double x, y, z;
};
Vector moon_vector(double longitude, double distance, double z) {
  const double rho = std::sqrt(distance * distance - z * z);
  return {rho * std::cos(longitude / DEGREES_PER_RADIAN), rho * std::sin(longitude / DEGREES_PER_RADIAN), z};
}
Vector cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The ascending node of the plane through two lunar positions.
double node_of(const Vector& n) {
  // The node line points along (-n.y, n.x). Dividing by n.z turns a southward normal around, so
  // swapping the two positions gives the same node. A normal of (0, -0.09, 1) gives atan2(0,
  // 0.09), a node at 0 degrees.
  const double d = nonzero(n.z);
  return normalize_degrees(std::atan2(n.x / d, nonzero(-n.y / d)) * DEGREES_PER_RADIAN);
}

void moon_now(double t, double& longitude, double& distance, double& z) {
  if (moon_cache.time == t) {
    longitude = moon_cache.longitude, distance = moon_cache.distance, z = moon_cache.z;
  } else {
    // Computes from the mean elements as they stand, so the caller must have set them to t first.
    moon_position(longitude, distance, z);
  }
}

void true_node(double t, double& longitude, double& speed) {
  double l1, r1, z1, l2, r2, z2, l0, r0, z0;
  // Two planes, each through the Moon at t and 0.005 days to one side, give the node near t +
  // 0.0025 and t - 0.0025. Their midpoint is the node at t; their difference over 0.005 days is
  // the speed in degrees per day.
  update_mean_elements(t + 0.005);
  moon_position(l1, r1, z1);
  update_mean_elements(t - 0.005);
  moon_position(l2, r2, z2);
  update_mean_elements(t);
  moon_now(t, l0, r0, z0);
  const Vector p0 = moon_vector(l0, r0, z0), p1 = moon_vector(l1, r1, z1), p2 = moon_vector(l2, r2, z2);
  const double node1 = node_of(cross(p0, p1));
  const double node2 = node_of(cross(p2, p0));
  longitude = normalize_degrees(node2 + longitude_difference(node1, node2) / 2.0);
  speed = longitude_difference(node1, node2) / 0.005;
}

// Lilith, the mean apogee: the Moon's perigee turned by half a circle and
// carried from the orbit onto the ecliptic.
void lilith(double& longitude, double& latitude) {
  const MeanElements& m = mean_elements(ANALYTIC_MOON);
  const double omega = normalize_degrees(m.perihelion - m.node + 180.0);
  double u = omega;
  if (m.inclination != 0.0 && std::fabs(omega - 90.0) >= 1e-10 && std::fabs(omega - 270.0) >= 1e-10) {
    u = std::atan(std::tan(omega / DEGREES_PER_RADIAN) * std::cos(m.inclination / DEGREES_PER_RADIAN)) *
        DEGREES_PER_RADIAN;
    // atan answers only between -90 and 90, so the far half circle is added back: omega 135 with
    // inclination 5.15 gives -44.88, then 135.12.
    if (omega > 90.0 && omega < 270.0) u += 180.0;
  }
  longitude = normalize_degrees(u + m.node);
  latitude =
      asin_degrees(std::sin(m.inclination / DEGREES_PER_RADIAN) * std::sin(omega / DEGREES_PER_RADIAN));
}

}  // namespace

// The short way from b to a, for longitudes within 0..360: 0.1 less 359.9 is -359.8, returned as
// 0.2. Exactly half a circle comes out as -180.
double longitude_difference(double a, double b) {
  double d = a - b;
  if (d >= 180.0) return d - 360.0;
  if (d < -180.0) return d + 360.0;
  return d;
}

// Holds divisors away from zero but keeps their sign; zero itself becomes +1e-16.
double nonzero(double x) {
  if (std::fabs(x) >= 1e-16) return x;
  return x < 0.0 ? -1e-16 : 1e-16;
}

double delta_t(double t) {
  const double Y = (t + 18262.0) / 365.25 + 100.0;  // years since 1800.0
  const double c = Y / 100.0;
  const double year = std::floor(Y) + 1800.0;
  double seconds;
  if (year >= 1637.0 && year <= 1999.0) {
    const int i = static_cast<int>(year) - 1637;
    // Entries are hundredths of a second, one per year from 1637. The year 1999 also reads index
    // 363, so the table must reach 2000.
    seconds =
        delta_t_table[i] / 100.0 + (Y - std::floor(Y)) * (delta_t_table[i + 1] - delta_t_table[i]) / 100.0;
  } else if (year >= 2000.0) {
    seconds = 25.5 * c * c - 102.0 + 63.0;
  } else if (year >= 948.0) {
    seconds = 25.5 * c * c;
  } else {
    seconds = 1361.7 + 320.0 * c + 44.3 * c * c;
  }
  return seconds / 86400.0;
}

// Subtracts the Earth's vector, taken to lie in the ecliptic, so z passes through unchanged.
// Inputs arrive by value, so a caller may name the same variables as outputs.
void helio_to_geo(double earth_longitude, double earth_radius, double longitude, double radius, double z,
                  double& geo_longitude, double& distance) {
  const double rho = std::sqrt(radius * radius - z * z);
  const double x = rho * std::cos(longitude / DEGREES_PER_RADIAN) -
                   earth_radius * std::cos(earth_longitude / DEGREES_PER_RADIAN);
  const double y = rho * std::sin(longitude / DEGREES_PER_RADIAN) -
                   earth_radius * std::sin(earth_longitude / DEGREES_PER_RADIAN);
  distance = std::sqrt(x * x + y * y + z * z);
  geo_longitude = normalize_degrees(std::atan2(y, nonzero(x)) * DEGREES_PER_RADIAN);
}

int compute_ephemeris_body(int body, double t, bool heliocentric, double& longitude, double& distance,
                           double& latitude, double& speed) {
  update_mean_elements(t);
  const bool needs_earth = heliocentric ? (body == BODY_SUN || body == BODY_MOON)
                                        : (body != BODY_MOON && body != BODY_MEAN_NODE &&
                                           body != BODY_TRUE_NODE && body != BODY_LILITH);
  if (needs_earth && earth.time != t) {
    inner_planet_position(0, t, earth.longitude, earth.radius, earth.z, earth.longitude_change,
                          earth.radius_change, earth.z_change);
    earth.time = t;
  }
  if (body < 0 || body > BODY_VESTA) return -1;

  const double moon_a = orbit_constants[ANALYTIC_MOON].a;
  switch (body) {
    case BODY_SUN:
      longitude = heliocentric ? earth.longitude : normalize_degrees(earth.longitude + 180.0);
      distance = earth.radius;
      speed = earth.longitude_change;
      latitude = 0.0;  // the Earth's orbit lies in the ecliptic
      // At 1 AU and 0.986 degrees a day this takes off 0.0057 degrees, about 20 arc-seconds.
      longitude -= distance * LIGHT_DAYS_PER_AU * speed;
      break;
    case BODY_MOON: {
      double l, r, z, l2, r2, z2;
      moon_position(l, r, z);
      moon_cache = {t, l, r, z};
      // The speed needs a second position 0.0001 days later; the elements then return to t for
      // later readers.
      update_mean_elements(t + 0.0001);
      moon_position(l2, r2, z2);
      update_mean_elements(t);
      if (heliocentric) {
        // A negative Earth radius adds the Earth's vector to the Moon's.
        helio_to_geo(earth.longitude, -earth.radius, l, r, z, l, r);
        helio_to_geo(earth.longitude + 0.0001 * earth.longitude_change,
                     -(earth.radius + 0.0001 * earth.radius_change), l2, r2, z2, l2, r2);
      }
      longitude = l;
      distance = r;
      speed = longitude_difference(l2, l) / 0.0001;
      latitude = asin_degrees(z / r);
      break;
    }
    case BODY_MEAN_NODE:
      longitude = mean_elements(ANALYTIC_MOON).node;
      distance = moon_a;
      latitude = 0.0;
      speed = -0.053;
      break;
    case BODY_TRUE_NODE:
      true_node(t, longitude, speed);
      distance = moon_a;
      latitude = 0.0;
      break;
    case BODY_LILITH:
      lilith(longitude, latitude);
      distance = 2.0 * moon_a * mean_elements(ANALYTIC_MOON).eccentricity;
      speed = 0.111404;
      break;
    default: {
      double L, R, Z, dL, dR, dZ;
      if (inner_planet_position(body, t, L, R, Z, dL, dR, dZ) < 0) return -1;
      if (heliocentric) {
        longitude = L;
        distance = R;
        speed = dL;
      } else {
        double l1, r1;
        helio_to_geo(earth.longitude, earth.radius, L, R, Z, longitude, distance);
        // Both bodies moved on by one day, linearly.
        helio_to_geo(earth.longitude + earth.longitude_change, earth.radius + earth.radius_change, L + dL,
                     R + dR, Z + dZ, l1, r1);
        // Taken before the light-time step below, because l1 carries no such correction.
        speed = longitude_difference(l1, longitude);
      }
      latitude = asin_degrees(Z / distance);
      longitude -= distance * LIGHT_DAYS_PER_AU * speed;
      break;
    }
  }
  longitude = normalize_degrees(longitude + nutation_longitude());
  return 0;
}

bool ephemeris_position(int object, double jd, bool heliocentric, double& longitude, double& latitude,
                        double& speed, double& distance) {
  int body;
  if (object >= 1 && object <= 10) {
    body = object - 1;
  } else if (object == 11) {
    body = BODY_CHIRON;
  } else if (object >= 12 && object <= 15) {
    body = object + 2;
  } else if (object == 16) {
    body = settings.true_node ? BODY_TRUE_NODE : BODY_MEAN_NODE;
  } else if (object == 17) {
    body = BODY_LILITH;
  } else {
    return false;
  }
  double t = jd - ENGINE_EPOCH;
  t += delta_t(t);
  // Distance, latitude and speed stand in a different order in the two functions; all are doubles,
  // so the compiler would not catch a swap.
  return compute_ephemeris_body(body, t, heliocentric, longitude, distance, latitude, speed) == 0;
}
