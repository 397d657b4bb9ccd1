#include "calc/houses.h"

#include <cmath>
#include <cstdio>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/tables.h"
#include "io/messages.h"

namespace {

constexpr double DEG = DEGREES_PER_RADIAN;

double n(double x) {
  return normalize_degrees(x);
}

// Arc sine and arc cosine of a value that rounding, or a latitude where the
// circle in question never meets the horizon, may carry past 1: the nearest
// defined value is taken.
double clamped_asin(double x) {
  return std::asin(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}
double clamped_acos(double x) {
  return std::acos(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}

// Given the coordinates of a direction on the ecliptic (as angle_of_vector
// takes them); returns its zodiac longitude in degrees, offset included.
double cusp_from(double x, double y) {
  return n(angle_of_vector(x, y) * DEG + zodiac_offset);
}

// Placidus cusp, degrees without the offset: the ecliptic point whose
// semi-arc (nocturnal "above" the horizon's east, diurnal "below") is
// divided by f, found by iterating from d degrees of right ascension past
// the meridian.
double placidus_cusp(double d, double f, bool above, double phi) {
  double r0 = ramc, e = obliquity;
  double r = d / DEG + r0;
  double s = above ? 1.0 : -1.0;
  double p = phi == 0.0 ? 0.0001 : phi;
  for (int i = 0; i < 10; ++i) {
    double x = clamped_acos(std::tan(p) * s * std::sin(r) * std::tan(e));
    r = above ? r0 + PI - x / f : r0 + x / f;
  }
  double l = std::atan(std::tan(r) / std::cos(e));
  if (l < 0.0) l += PI;
  if (std::sin(r) < 0.0) l += PI;
  return l * DEG;
}

// Topocentric cusp, radians without the offset: the ecliptic point on the
// house circle d degrees of oblique ascension past the meridian, whose pole
// has the latitude p.
double topocentric_cusp(double d, double p) {
  double oa = normalize_radians(d / DEG + ramc);
  double x = std::atan(std::tan(p) / std::cos(oa));
  double y = std::atan(std::cos(x) * std::tan(oa) / std::cos(x + obliquity));
  if (y < 0.0) y += PI;
  if (std::sin(oa) < 0.0) y += PI;
  return y;
}

void placidus(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  c[1] = n(ascendant - zodiac_offset);
  c[4] = n(midheaven + 180.0 - zodiac_offset);
  c[5] = placidus_cusp(30.0, 3.0, false, phi) + 180.0;
  c[6] = placidus_cusp(60.0, 1.5, false, phi) + 180.0;
  c[2] = placidus_cusp(120.0, 1.5, true, phi);
  c[3] = placidus_cusp(150.0, 3.0, true, phi);
  for (int i = 1; i <= 6; ++i) {
    c[i] = n(c[i] + zodiac_offset);
    c[i + 6] = n(c[i] + 180.0);
  }
}

// Koch cusps trisect the semi-arc of the Midheaven's degree, taken at the
// birth latitude.
void koch(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  double a = clamped_asin(std::sin(ramc) * std::tan(phi) * std::tan(obliquity));
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double d = n(60.0 + 30.0 * i);
    double k, f;
    if (d < 180.0) {
      k = 1.0;
      f = d / 90.0 - 1.0;
    } else {
      k = -1.0;
      f = d / 90.0 - 3.0;
    }
    double r = n(ramc * DEG + d + a * DEG * f) / DEG;
    c[i] =
        cusp_from(std::cos(r) * std::cos(obliquity) - k * std::tan(phi) * std::sin(obliquity), std::sin(r));
  }
}

// Campanus divides the prime vertical into twelve equal arcs.
void campanus(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double k = (30.0 * i + 60.000001) / DEG;
    double d = std::atan(std::tan(k) * std::cos(phi));
    if (d < 0.0) d += PI;
    if (std::sin(k) < 0.0) d += PI;
    double r = ramc + d;
    c[i] = cusp_from(std::cos(r) * std::cos(obliquity) - std::sin(d) * std::tan(phi) * std::sin(obliquity),
                     std::sin(r));
  }
}

// Meridian houses divide the equator from the meridian, projected along
// circles through the celestial poles.
void meridian(std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double r = ramc + (30.0 * i + 60.0) / DEG;
    c[i] = cusp_from(std::cos(r) * std::cos(obliquity), std::sin(r));
  }
}

// Regiomontanus divides the equator, projected along circles through the
// north and south points of the horizon.
void regiomontanus(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double d = (30.0 * i + 60.0) / DEG;
    double r = ramc + d;
    c[i] = cusp_from(std::cos(r) * std::cos(obliquity) - std::sin(d) * std::tan(phi) * std::sin(obliquity),
                     std::sin(r));
  }
}

// Porphyry trisects each quadrant between the angles in longitude. The
// angles carry the offset already.
void porphyry(std::array<double, SIGN_COUNT + 1>& c) {
  double q = ascendant - midheaven;
  if (q < 0.0) q += 360.0;
  q /= 3.0;
  c[5] = n(midheaven + 180.0 + q);
  c[6] = n(midheaven + 180.0 + 2.0 * q);
  double q2 = n(midheaven + 180.0) - ascendant;
  if (q2 < 0.0) q2 += 360.0;
  q2 /= 3.0;
  c[1] = ascendant;
  c[2] = n(ascendant + q2);
  c[3] = n(ascendant + 2.0 * q2);
  c[4] = n(ascendant + 3.0 * q2);
  for (int k = 1; k <= 6; ++k) c[k + 6] = n(c[k] + 180.0);
}

// Morinus divides the equator and projects along circles through the poles
// of the ecliptic.
void morinus(std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double r = ramc + (30.0 * i + 60.0) / DEG;
    c[i] = cusp_from(std::cos(r), std::sin(r) * std::cos(obliquity));
  }
}

void topocentric(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  c[4] = normalize_radians((midheaven + 180.0 - zodiac_offset) / DEG);
  double t = std::tan(phi);
  double p1 = std::atan(t / 3.0), p2 = std::atan(t / 1.5);
  c[5] = topocentric_cusp(30.0, p1) + PI;
  c[6] = topocentric_cusp(60.0, p2) + PI;
  c[1] = topocentric_cusp(90.0, phi);
  c[2] = topocentric_cusp(120.0, p2);
  c[3] = topocentric_cusp(150.0, p1);
  for (int k = 1; k <= 6; ++k) {
    c[k] = n(c[k] * DEG + zodiac_offset);
    c[k + 6] = n(c[k] + 180.0);
  }
}

// Alcabitius trisects the diurnal and nocturnal semi-arcs of the Ascendant
// in right ascension.
void alcabitius(double phi, std::array<double, SIGN_COUNT + 1>& c) {
  double d = clamped_asin(std::sin((ascendant - zodiac_offset) / DEG) * std::sin(obliquity));
  double a = clamped_acos(-std::tan(phi) * std::tan(d)) * DEG;  // diurnal semi-arc
  double b = 180.0 - a;                                         // nocturnal semi-arc
  double r10 = ramc * DEG;
  const double ra[6] = {r10 - b, r10 - 2.0 * b / 3.0, r10 - b / 3.0, r10, r10 + a / 3.0, r10 + 2.0 * a / 3.0};
  for (int k = 0; k < 6; ++k) c[7 + k] = meridian_longitude(n(ra[k]) / DEG);
  for (int k = 1; k <= 6; ++k) c[k] = n(c[k + 6] + 180.0);
}

// Neo-Porphyry spreads the excess of the eastern quadrant over 90 degrees
// unevenly: its middle house takes twice the share of the outer ones.
void neo_porphyry(std::array<double, SIGN_COUNT + 1>& c) {
  double q = (arc_distance(midheaven, ascendant) - 90.0) / 4.0;
  c[7] = n(ascendant + 180.0);
  c[10] = midheaven;
  c[11] = n(c[10] + 30.0 + q);
  c[12] = n(c[11] + 30.0 + 2.0 * q);
  c[9] = n(c[10] - 30.0 + q);
  c[8] = n(c[9] - 30.0 + 2.0 * q);
  for (int k = 1; k <= 6; ++k) c[k] = n(c[k + 6] - 180.0);
}

}  // namespace

void compute_houses(int system) {
  if (system < 0 || system >= HOUSE_SYSTEM_COUNT) system = HOUSES_PLACIDUS;
  double& phi = chart_slots[SLOT_CURRENT].latitude;
  std::array<double, SIGN_COUNT + 1>& c = position_sets[SET_CURRENT].cusp;

  if (std::fabs(phi) > POLAR_CIRCLE_LATITUDE && (system == HOUSES_PLACIDUS || system == HOUSES_KOCH)) {
    char text[96];
    std::snprintf(text, sizeof text, "The %s system of houses is not defined at extreme latitudes.",
                  house_system_names[system]);
    print_warning(text);
    phi = phi < 0.0 ? -POLAR_CIRCLE_LATITUDE : POLAR_CIRCLE_LATITUDE;
  }
  // Inside the polar circles the horizon can meet the ecliptic west of the
  // meridian; the Ascendant is then the opposite point.
  if (arc_difference(midheaven, ascendant) < 0.0) ascendant = n(ascendant + 180.0);

  switch (system) {
    case HOUSES_KOCH:
      koch(phi, c);
      break;
    case HOUSES_EQUAL:
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(ascendant + 30.0 * (i - 1));
      break;
    case HOUSES_CAMPANUS:
      campanus(phi, c);
      break;
    case HOUSES_MERIDIAN:
      meridian(c);
      break;
    case HOUSES_REGIOMONTANUS:
      regiomontanus(phi, c);
      break;
    case HOUSES_PORPHYRY:
      porphyry(c);
      break;
    case HOUSES_MORINUS:
      morinus(c);
      break;
    case HOUSES_TOPOCENTRIC:
      topocentric(phi, c);
      break;
    case HOUSES_ALCABITIUS:
      alcabitius(phi, c);
      break;
    case HOUSES_EQUAL_MC:
      // Cusp 10 is the Midheaven, cusp 1 lies 90 degrees after it.
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(midheaven - 270.0 + 30.0 * (i - 1));
      break;
    case HOUSES_NEO_PORPHYRY:
      neo_porphyry(c);
      break;
    case HOUSES_WHOLE:
      // House 1 is the whole sign of the Ascendant.
      for (int i = 1; i <= SIGN_COUNT; ++i)
        c[i] = n(30.0 * (static_cast<int>(ascendant) / 30) + 30.0 * (i - 1));
      break;
    case HOUSES_VEDIC:
      // The Ascendant is the middle of house 1.
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(ascendant - 15.0 + 30.0 * (i - 1));
      break;
    case HOUSES_NULL:
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = 30.0 * (i - 1);
      break;
    default:
      placidus(phi, c);
      break;
  }
}
