#include "calc/planets.h"

#include <cfloat>
#include <cmath>

#include "calc/angles.h"
#include "calc/fast_trig.h"
#include "calc/orbital_elements.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// Gauss's gravitational constant: the Earth's mean motion in radians per day
// for an orbit of 1 AU.
constexpr double GAUSS_CONSTANT = 0.01720209;
// Light needs 0.0057756 days to cross one AU.
constexpr double LIGHT_DAYS_PER_AU = 0.0057756;
// Largest eccentricity used: the eccentricity polynomials are fits for a few
// centuries, and Chiron's runs past 1 some 13000 years out, where an ellipse
// no longer exists; the orbit is then kept as the narrowest ellipse.
constexpr double MAX_ECCENTRICITY = 0.999999;
constexpr double CATALOGUE_ZODIAC_SHIFT = 24.736467;
// General precession, 49.85 arc-seconds a year, in radians per day.
constexpr double STAR_VELOCITY = 6.616316861137879e-07;

// Objects computed from orbital elements: the Sun (from the Earth's orbit),
// Mercury..Vesta and the Uranian bodies.
bool from_elements(int object, bool uranians) {
  return object == 1 || (object >= 3 && object <= 15) || (uranians && object >= 33 && object <= 40);
}

// Orbital elements typed in by hand may be anything a real number can be
// (1e300, "inf", "nan"); a coordinate or rate they make unusable is taken as
// 0 so that no NaN or infinity reaches a display or a search.
double finite_or_zero(double x) {
  // One comparison (false for NaN and both infinities) costs less here
  // than the classification of std::isfinite.
  return std::fabs(x) <= DBL_MAX ? x : 0.0;
}

// The orbit-plane position and velocity of one body, turned into the ecliptic.
// The mean anomaly (radians 0..2pi) and the eccentricity of one body.
void mean_anomaly_and_eccentricity(int object, double& mean_anomaly, double& e) {
  const OrbitalElementRecord& q = orbital_elements[orbital_element_record(object)];
  const double T = julian_centuries;
  mean_anomaly = normalize_radians(element_value(q[ELEMENT_M0], q[ELEMENT_M1], q[ELEMENT_M2]));
  e = q[ELEMENT_E0] + q[ELEMENT_E1] * T + q[ELEMENT_E2] * T * T;
  if (e > MAX_ECCENTRICITY) e = MAX_ECCENTRICITY;
  if (e < -MAX_ECCENTRICITY) e = -MAX_ECCENTRICITY;
}

// Given a body's eccentricity and its eccentric anomaly E (radians), the
// position and velocity of its orbit turned into the ecliptic.
void compute_orbit(int object, double e, double E, double& x, double& y, double& z, double& vx, double& vy) {
  const OrbitalElementRecord& q = orbital_elements[orbital_element_record(object)];
  const double a = q[ELEMENT_A];
  double sin_e, cos_e;
  fast_sincos(E, sin_e, cos_e);

  // Rate of the eccentric anomaly, radians per day. A semi-major axis of 0
  // (only from a hand-edited record) gives a body at rest, not a division
  // by zero.
  const double rate_divisor = std::fabs(a) * std::sqrt(std::fabs(a)) * (1.0 - e * cos_e);
  const double n = rate_divisor > 0.0 ? GAUSS_CONSTANT / rate_divisor : 0.0;
  const double w = element_value(q[ELEMENT_W0], q[ELEMENT_W1], q[ELEMENT_W2]);
  const double node = element_value(q[ELEMENT_N0], q[ELEMENT_N1], q[ELEMENT_N2]);
  const double inclination = element_value(q[ELEMENT_I0], q[ELEMENT_I1], q[ELEMENT_I2]);
  const double minor_axis_ratio = std::sqrt(1.0 - e * e);

  // Position and velocity turn alike: the sines and cosines are found once.
  const OrbitRotation turn = orbit_rotation(w, node, inclination);
  double vz = 0.0;
  vx = -a * n * sin_e;
  vy = a * n * minor_axis_ratio * cos_e;
  rotate_orbit_vector(turn, vx, vy, vz);

  x = a * (cos_e - e);
  y = a * minor_axis_ratio * sin_e;
  z = 0.0;
  rotate_orbit_position(turn, w, inclination, x, y, z);
  x = finite_or_zero(x);
  y = finite_or_zero(y);
  z = finite_or_zero(z);
  vx = finite_or_zero(vx);
  vy = finite_or_zero(vy);
}

// Longitude rate (radians per day) of a body at (x, y) moving with (vx, vy);
// 0 for a body at the centre (or one beyond any distance a double holds).
double longitude_rate(double x, double y, double vx, double vy) {
  const double r2 = x * x + y * y;
  return r2 > 0.0 ? finite_or_zero((x * vy - y * vx) / r2) : 0.0;
}

// The last turn, of the line of nodes to its longitude; a y of exactly 0
// stands a hair off the axis.
void turn_to_node(const OrbitRotation& turn, double x, double y, double& out_x, double& out_y) {
  if (y == 0.0) y = POLAR_NUDGE;
  out_x = x * turn.cos_n - y * turn.sin_n;
  out_y = x * turn.sin_n + y * turn.cos_n;
}

}  // namespace

double element_value(double q0, double q1, double q2) {
  const double T = julian_centuries;
  return (q0 + q1 * T + q2 * T * T) / DEGREES_PER_RADIAN;
}

OrbitRotation orbit_rotation(double w, double node, double inclination) {
  OrbitRotation turn;
  fast_sincos(w, turn.sin_w, turn.cos_w);
  fast_sincos(inclination, turn.sin_i, turn.cos_i);
  fast_sincos(node, turn.sin_n, turn.cos_n);
  return turn;
}

void rotate_orbit_vector(const OrbitRotation& turn, double& x, double& y, double& z) {
  // Each turn as rect_to_polar and polar_to_rect would make it: a y of
  // exactly 0 stands a hair off the axis, and the tilt sees the plane's own
  // z as that hair.
  const double y0 = y == 0.0 ? POLAR_NUDGE : y;
  const double x1 = x * turn.cos_w - y0 * turn.sin_w;
  const double y1 = x * turn.sin_w + y0 * turn.cos_w;
  const double y2 = y1 * turn.cos_i - POLAR_NUDGE * turn.sin_i;
  z = y1 * turn.sin_i + POLAR_NUDGE * turn.cos_i;
  turn_to_node(turn, x1, y2, x, y);
}

void rotate_orbit_position(const OrbitRotation& turn, double w, double inclination, double& x, double& y,
                           double& z) {
  if (inclination != 0.0) {
    rotate_orbit_vector(turn, x, y, z);
    return;
  }
  // A body in the plane of the ecliptic (the Earth, the Uranians) is turned
  // through the polar form itself, rounding included: it keeps the
  // hair-breadth height the polar turn gives it, where a rotation would give
  // every such body exactly one height and put their latitudes seen from
  // each other on the nudge.
  double p, r, x1, y1, y2;
  rect_to_polar(x, y, p, r);
  polar_to_rect(p + w, r, x1, y1);
  rect_to_polar(y1, 0.0, p, r);
  polar_to_rect(p + inclination, r, y2, z);
  turn_to_node(turn, x1, y2, x, y);
}

void orbit_to_ecliptic(double w, double node, double inclination, double& x, double& y, double& z) {
  rotate_orbit_position(orbit_rotation(w, node, inclination), w, inclination, x, y, z);
}

void apply_perturbations(int object, double& x, double& y, double& z) {
  if (object < PERTURBED_FIRST_OBJECT || object >= PERTURBED_FIRST_OBJECT + PERTURBED_PLANETS) return;
  const PlanetPerturbations& planet = PLANET_PERTURBATIONS[object - PERTURBED_FIRST_OBJECT];
  const double T = julian_centuries;
  for (int k = 0; k < planet.block_count; ++k) {
    const PerturbationBlock& block = planet.blocks[k];
    double value = block.p0 + block.p1 * T + block.p2 * T * T;
    for (int t = 0; t < block.term_count; ++t) {
      const OrbitCorrectionTerm& term = block.terms[t];
      value += term.amplitude * fast_cos((term.rate * T + term.phase) / DEGREES_PER_RADIAN);
    }
    switch (k) {
      case 0:
        y += value;
        break;
      case 1:
        x += value;
        break;
      default:
        z += value;
        break;
    }
  }
}

void rect_to_ecliptic(int object, double correction, bool latitude_wanted) {
  PositionSet& set = position_sets[SET_CURRENT];
  // The angle and the distance as rect_to_polar gives them; the distance
  // serves the latitude alone.
  const double x = space_x[object];
  const double y = space_y[object] == 0.0 ? POLAR_NUDGE : space_y[object];
  const double p = angle_of_vector(x, y);
  set.longitude[object] = normalize_degrees(p * DEGREES_PER_RADIAN - correction + zodiac_offset);
  if (!latitude_wanted) return;
  const double r = std::sqrt(x * x + y * y);
  double q, ignored;
  rect_to_polar(r, space_z[object], q, ignored);
  if (settings.center_object == 1 && object == 1) q = 0.0;
  double latitude = q * DEGREES_PER_RADIAN;
  while (latitude > 90.0) latitude -= 180.0;
  while (latitude < -90.0) latitude += 180.0;
  set.latitude[object] = latitude;
}

void compute_planets(bool latitudes) {
  PositionSet& set = position_sets[SET_CURRENT];
  const bool uranians = settings.include_uranians;
  // Ecliptic velocity vectors, AU per day, kept for the change of centre.
  std::array<double, BASE_OBJECT_COUNT> vx{};
  std::array<double, BASE_OBJECT_COUNT> vy{};
  // Start from a clean slate so that nothing of an earlier cast (or of a
  // body not computed now) is carried into this one.
  for (int i = 0; i < BASE_OBJECT_COUNT; ++i) space_x[i] = space_y[i] = space_z[i] = 0.0;

  // The bodies from orbital elements, and Kepler's equation for them by
  // fixed-point iteration, always five rounds, all bodies side by side.
  // (Only the first bodies entries are ever read: the arrays are left
  // uncleared, which the cast would otherwise pay for at every step.)
  std::array<int, BASE_OBJECT_COUNT> body;
  std::array<double, BASE_OBJECT_COUNT> mean_anomaly, eccentricity, anomaly;
  int bodies = 0;
  for (int i = 1; i < BASE_OBJECT_COUNT; ++i) {
    if (!from_elements(i, uranians)) continue;
    if (i > 1 && object_restricted[i]) continue;
    body[bodies] = i;
    mean_anomaly_and_eccentricity(i, mean_anomaly[bodies], eccentricity[bodies]);
    anomaly[bodies] = mean_anomaly[bodies];
    ++bodies;
  }
  for (int round = 0; round < 5; ++round) {
    for (int b = 0; b < bodies; ++b) anomaly[b] = mean_anomaly[b] + eccentricity[b] * fast_sin(anomaly[b]);
  }

  const int centre = settings.center_object;
  // Seen from another centre than the Sun, every body but the centre is
  // placed again below: its heliocentric longitude would only be replaced.
  const bool placed_again = centre != 1 && centre >= 0 && centre < BASE_OBJECT_COUNT;
  for (int b = 0; b < bodies; ++b) {
    const int i = body[b];
    double x, y, z;
    compute_orbit(i, eccentricity[b], anomaly[b], x, y, z, vx[i], vy[i]);
    apply_perturbations(i, x, y, z);
    set.velocity[i] = longitude_rate(x, y, vx[i], vy[i]);
    space_x[i] = x;
    space_y[i] = y;
    space_z[i] = z;
    // Object 1 here is the Earth, whose heliocentric place is kept below.
    if (i == 1 || !placed_again || i == centre) rect_to_ecliptic(i, 0.0, latitudes);
  }

  // What was computed for object 1 is the Earth's heliocentric orbit; the
  // Sun itself stands at the origin and keeps the Earth's rate.
  space_x[0] = space_x[1];
  space_y[0] = space_y[1];
  space_z[0] = space_z[1];
  set.longitude[0] = set.longitude[1];
  set.latitude[0] = set.latitude[1];
  set.velocity[0] = set.velocity[1];
  vx[0] = vx[1];
  vy[0] = vy[1];
  space_x[1] = space_y[1] = space_z[1] = 0.0;
  set.longitude[1] = set.latitude[1] = 0.0;
  vx[1] = vy[1] = 0.0;

  if (centre == 1) {
    if (settings.listing_relative_speed) {
      for (int i = 0; i < BASE_OBJECT_COUNT; ++i) set.velocity[i] = PI / 180.0;
    }
    return;
  }
  if (centre < 0 || centre >= BASE_OBJECT_COUNT) return;

  std::array<double, BASE_OBJECT_COUNT> heliocentric_rate;
  for (int i = 0; i < BASE_OBJECT_COUNT; ++i) heliocentric_rate[i] = set.velocity[i];
  for (int i = 0; i < BASE_OBJECT_COUNT; ++i) {
    if (i == 2 || i == centre) continue;
    space_x[i] -= space_x[centre];
    space_y[i] -= space_y[centre];
    space_z[i] -= space_z[centre];
  }
  // Placed again: the Earth (object 0, which holds its heliocentric place
  // now) and every body computed above, each on its own.
  for (int b = -1; b < bodies; ++b) {
    const int i = b < 0 ? 0 : body[b];
    if (i == centre) continue;
    const double x = space_x[i];
    const double y = space_y[i];
    const double z = space_z[i];
    set.velocity[i] = longitude_rate(x, y, vx[i] - vx[centre], vy[i] - vy[centre]);
    // Seen from the Earth a body shows where it was when its light left it:
    // the light time in days times its daily motion in degrees.
    double correction = 0.0;
    if (centre == 0) {
      // A body beyond any distance a double holds (only from a hand-edited
      // orbit) has no light time to speak of.
      correction = finite_or_zero(std::sqrt(x * x + y * y + z * z) * LIGHT_DAYS_PER_AU * set.velocity[i] *
                                  DEGREES_PER_RADIAN);
    }
    rect_to_ecliptic(i, correction, latitudes);
    if (settings.listing_relative_speed) {
      // A body with no heliocentric motion (only from a hand-edited orbit)
      // shows 0 rather than a division by zero.
      set.velocity[i] =
          heliocentric_rate[i] != 0.0 ? set.velocity[i] / heliocentric_rate[i] / DEGREES_PER_RADIAN : 0.0;
    }
  }
  space_x[centre] = space_y[centre] = space_z[centre] = 0.0;
}

void compute_moon_and_node(double& moon_longitude, double& moon_latitude, double& node_longitude,
                           double& node_latitude, bool latitude) {
  const double T = julian_centuries;
  // Fundamental arguments in arc-seconds.
  const double L = 973563.0 + 1732564379.0 * T - 4.0 * T * T;   // Moon's mean longitude
  const double G = 1012395.0 + 6189.0 * T;                      // Sun's perigee
  const double N = 933060.0 - 6962911.0 * T + 7.5 * T * T;      // Moon's mean node
  const double P = 1203586.0 + 14648523.0 * T - 37.0 * T * T;   // Moon's perigee
  const double D = 1262655.0 + 1602961611.0 * T - 5.0 * T * T;  // mean elongation
  // The same in degrees.
  const double l = (L - P) / 3600.0;      // Moon's mean anomaly
  const double m = (L - D - G) / 3600.0;  // Sun's mean anomaly
  const double F = (L - N) / 3600.0;      // argument of latitude
  const double d = D / 3600.0;
  auto s = [](double degrees) { return fast_sin(degrees / DEGREES_PER_RADIAN); };

  // Terms in arc-seconds.
  const double longitude_series = 22639.6 * s(l) - 4586.4 * s(l - 2 * d) + 2369.9 * s(2 * d) +
                                  769 * s(2 * l) - 669 * s(m) - 411.6 * s(2 * F) - 212 * s(2 * l - 2 * d) -
                                  206 * s(l + m - 2 * d) + 192 * s(l + 2 * d) - 165 * s(m - 2 * d) +
                                  148 * s(l - m) - 125 * s(d) - 110 * s(l + m) - 55 * s(2 * F - 2 * d) -
                                  45 * s(2 * F + l) + 40 * s(l - 2 * F);
  moon_longitude = normalize_degrees((L + longitude_series) / 3600.0 + zodiac_offset);

  moon_latitude = 0.0;
  if (latitude) {
    const double latitude_series = 18461.5 * s(F) + 1010 * s(l + F) - 999 * s(F - l) - 624 * s(F - 2 * d) +
                                   199 * s(F + 2 * d - l) - 167 * s(l + F - 2 * d) + 117 * s(F + 2 * d) +
                                   62 * s(2 * l + F) - 33 * s(F - 2 * d - l) - 32 * s(F - 2 * l) -
                                   30 * s(m + F - 2 * d);
    moon_latitude = std::fmod(latitude_series / 3600.0, 360.0);
  }

  double node = N;
  if (settings.true_node) {
    node += 5392 * s(2 * F - 2 * d) - 541 * s(m) - 442 * s(2 * d) + 423 * s(2 * F) - 291 * s(2 * l - 2 * F);
  }
  node_longitude = normalize_degrees(node / 3600.0 + zodiac_offset);
  node_latitude = 0.0;
}

namespace {

// True when star a belongs after star b in the order of the given letter.
bool star_sorts_after(int order, int a, int b) {
  const PositionSet& set = position_sets[SET_CURRENT];
  const int object_a = 40 + a;
  const int object_b = 40 + b;
  switch (order) {
    case 'n':
      return text_compare(object_names[object_a], object_names[object_b]) > 0;
    case 'b':
      return star_magnitudes[object_a] > star_magnitudes[object_b];
    case 'z':
      return set.longitude[object_a] > set.longitude[object_b];
    case 'l':
      return set.latitude[object_a] < set.latitude[object_b];
    default:
      return false;
  }
}

}  // namespace

void compute_stars(double adjust) {
  PositionSet& set = position_sets[SET_CURRENT];
  for (int k = 1; k <= 47; ++k) {
    const StarCatalogueEntry& star = STAR_CATALOGUE[k - 1];
    const int object = 40 + k;
    double right_ascension =
        star.ra_hours * 360.0 / 24.0 + star.ra_minutes * 15.0 / 60.0 + star.ra_seconds * 0.25 / 60.0;
    double minutes = star.dec_minutes;
    double seconds = star.dec_seconds;
    if (star.dec_degrees < 0.0) {
      minutes = -minutes;
      seconds = -seconds;
    }
    double declination = star.dec_degrees + minutes / 60.0 + seconds / 3600.0;
    right_ascension /= DEGREES_PER_RADIAN;
    declination /= DEGREES_PER_RADIAN;
    // Equatorial to ecliptic: lon, lat replace right ascension, declination.
    rotate_coordinates(right_ascension, declination, -CATALOGUE_OBLIQUITY);
    set.longitude[object] =
        normalize_degrees(right_ascension * DEGREES_PER_RADIAN - CATALOGUE_ZODIAC_SHIFT + adjust);
    set.latitude[object] = declination * DEGREES_PER_RADIAN;
    set.velocity[object] = STAR_VELOCITY;
  }
  order_stars();
}

void order_stars() {
  for (int k = 1; k <= 47; ++k) star_order[k] = k;
  const int order = settings.include_stars;
  if (order <= 1) return;
  // Insertion sort: stable, so equal keys keep catalogue order.
  for (int i = 2; i <= 47; ++i) {
    for (int j = i; j > 1 && star_sorts_after(order, star_order[j - 1], star_order[j]); --j) {
      const int held = star_order[j];
      star_order[j] = star_order[j - 1];
      star_order[j - 1] = held;
    }
  }
}

const std::array<StarCatalogueEntry, 47> STAR_CATALOGUE = {{
    {1, 37, 42.9, -57, 14, 12},   // Achernar
    {2, 31, 50.5, 89, 15, 51},    // Polaris
    {3, 17, 46.1, -62, 34, 32},   // Zeta Retic.
    {3, 49, 11.1, 24, 8, 12},     // Pleiades
    {4, 35, 55.2, 16, 30, 33},    // Aldebaran
    {5, 16, 41.3, 45, 59, 53},    // Capella
    {5, 14, 32.2, -8, 12, 6},     // Rigel
    {5, 25, 7.8, 6, 20, 59},      // Bellatrix
    {5, 26, 17.5, 28, 36, 27},    // Alnath
    {5, 36, 12.7, -1, 12, 7},     // Orion
    {5, 55, 10.3, 7, 24, 25},     // Betelgeuse
    {5, 59, 31.7, 44, 56, 51},    // Menkalinan
    {6, 22, 41.9, -17, 57, 22},   // Murzim
    {6, 23, 57.2, -52, 41, 44},   // Canopus
    {6, 37, 42.7, 16, 23, 57},    // Alhena
    {6, 45, 8.9, -16, 42, 58},    // Sirius
    {6, 58, 37.5, -28, 58, 20},   // Adara
    {7, 8, 23.4, -26, 23, 35},    // Wezen
    {7, 34, 35.9, 31, 53, 18},    // Castor
    {7, 39, 18.1, 5, 13, 30},     // Procyon
    {7, 45, 18.9, 28, 1, 34},     // Pollux
    {8, 9, 31.9, -47, 20, 12},    // Suhail
    {8, 22, 30.8, -59, 30, 34},   // Avior
    {9, 13, 12.1, -69, 43, 2},    // Miaplacidus
    {9, 27, 35.2, -8, 39, 31},    // Alphard
    {10, 8, 22.3, 11, 58, 2},     // Regulus
    {11, 3, 43.6, 61, 45, 3},     // Dubhe
    {12, 26, 35.9, -63, 5, 56},   // Acrux
    {12, 31, 9.9, -57, 6, 47},    // Gacrux
    {12, 47, 43.3, -59, 41, 19},  // Becrux
    {12, 54, 1.7, 55, 57, 35},    // Alioth
    {13, 25, 11.5, -11, 9, 41},   // Spica
    {13, 47, 32.3, 49, 18, 48},   // Alkaid
    {14, 3, 49.4, -60, 22, 22},   // Agena
    {14, 15, 39.6, 19, 10, 57},   // Arcturus
    {14, 39, 36.2, -60, 50, 7},   // Rigel Kent.
    {16, 29, 24.4, -26, 25, 55},  // Antares
    {17, 33, 36.4, -37, 6, 13},   // Shaula
    {17, 37, 19, -42, 59, 52},    // Sargas
    {18, 24, 10.3, -34, 23, 5},   // Kaus Austr.
    {18, 36, 56.2, 38, 47, 1},    // Vega
    {19, 50, 46.9, 8, 52, 6},     // Altair
    {20, 25, 38.8, -56, 44, 7},   // Peacock
    {20, 41, 25.8, 45, 16, 49},   // Deneb
    {22, 8, 13.9, -46, 57, 40},   // Alnair
    {22, 57, 39, -29, 37, 20},    // Fomalhaut
    {0, 42, 7, 41, 16, 0},        // Andromeda
}};
