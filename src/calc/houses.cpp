#include "calc/houses.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/fast_trig.h"
#include "data/tables.h"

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
double cusp_from(const HouseFrame& h, double x, double y) {
  return n(angle_of_vector(x, y) * DEG + h.offset);
}

// The Placidus cusps 5, 6, 2 and 3, degrees without the offset: the ecliptic
// points whose semi-arcs (nocturnal "above" the horizon's east, diurnal
// "below") are divided by f, each found by iterating from d degrees of right
// ascension past the meridian. The four iterations are independent and run
// side by side.
void placidus_cusps(const HouseFrame& h, double phi, std::array<double, 4>& cusp) {
  constexpr std::array<double, 4> d = {30.0, 60.0, 120.0, 150.0};
  constexpr std::array<double, 4> f = {3.0, 1.5, 1.5, 3.0};
  constexpr std::array<bool, 4> above = {false, false, true, true};
  const double r0 = h.ramc, e = h.obliquity;
  const double p = phi == 0.0 ? 0.0001 : phi;
  const double tan_p = std::tan(p), tan_e = std::tan(e);
  std::array<double, 4> r;
  for (int k = 0; k < 4; ++k) r[k] = d[k] / DEG + r0;
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 4; ++k) {
      const double s = above[k] ? 1.0 : -1.0;
      const double x = clamped_acos(tan_p * s * fast_sin(r[k]) * tan_e);
      r[k] = above[k] ? r0 + PI - x / f[k] : r0 + x / f[k];
    }
  }
  for (int k = 0; k < 4; ++k) {
    double l = std::atan(std::tan(r[k]) / std::cos(e));
    if (l < 0.0) l += PI;
    if (std::sin(r[k]) < 0.0) l += PI;
    cusp[k] = l * DEG;
  }
}

// Topocentric cusp, radians without the offset: the ecliptic point on the
// house circle d degrees of oblique ascension past the meridian, whose pole
// has the latitude p.
double topocentric_cusp(const HouseFrame& h, double d, double p) {
  double oa = normalize_radians(d / DEG + h.ramc);
  double x = std::atan(std::tan(p) / std::cos(oa));
  double y = std::atan(std::cos(x) * std::tan(oa) / std::cos(x + h.obliquity));
  if (y < 0.0) y += PI;
  if (std::sin(oa) < 0.0) y += PI;
  return y;
}

void placidus(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  std::array<double, 4> cusp;
  placidus_cusps(h, phi, cusp);
  c[1] = n(h.ascendant - h.offset);
  c[4] = n(h.midheaven + 180.0 - h.offset);
  c[5] = cusp[0] + 180.0;
  c[6] = cusp[1] + 180.0;
  c[2] = cusp[2];
  c[3] = cusp[3];
  for (int i = 1; i <= 6; ++i) {
    c[i] = n(c[i] + h.offset);
    c[i + 6] = n(c[i] + 180.0);
  }
}

// Koch cusps trisect the semi-arc of the Midheaven's degree, taken at the
// birth latitude.
void koch(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  double a = clamped_asin(std::sin(h.ramc) * std::tan(phi) * std::tan(h.obliquity));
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
    double r = n(h.ramc * DEG + d + a * DEG * f) / DEG;
    c[i] = cusp_from(h, std::cos(r) * std::cos(h.obliquity) - k * std::tan(phi) * std::sin(h.obliquity),
                     std::sin(r));
  }
}

// Campanus divides the prime vertical into twelve equal arcs.
void campanus(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double k = (30.0 * i + 60.000001) / DEG;
    double d = std::atan(std::tan(k) * std::cos(phi));
    if (d < 0.0) d += PI;
    if (std::sin(k) < 0.0) d += PI;
    double r = h.ramc + d;
    c[i] = cusp_from(
        h, std::cos(r) * std::cos(h.obliquity) - std::sin(d) * std::tan(phi) * std::sin(h.obliquity),
        std::sin(r));
  }
}

// Meridian houses divide the equator from the meridian, projected along
// circles through the celestial poles.
void meridian(const HouseFrame& h, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double r = h.ramc + (30.0 * i + 60.0) / DEG;
    c[i] = cusp_from(h, std::cos(r) * std::cos(h.obliquity), std::sin(r));
  }
}

// Regiomontanus divides the equator, projected along circles through the
// north and south points of the horizon.
void regiomontanus(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double d = (30.0 * i + 60.0) / DEG;
    double r = h.ramc + d;
    c[i] = cusp_from(
        h, std::cos(r) * std::cos(h.obliquity) - std::sin(d) * std::tan(phi) * std::sin(h.obliquity),
        std::sin(r));
  }
}

// Porphyry trisects each quadrant between the angles in longitude. The
// angles carry the offset already.
void porphyry(const HouseFrame& h, std::array<double, SIGN_COUNT + 1>& c) {
  double q = h.ascendant - h.midheaven;
  if (q < 0.0) q += 360.0;
  q /= 3.0;
  c[5] = n(h.midheaven + 180.0 + q);
  c[6] = n(h.midheaven + 180.0 + 2.0 * q);
  double q2 = n(h.midheaven + 180.0) - h.ascendant;
  if (q2 < 0.0) q2 += 360.0;
  q2 /= 3.0;
  c[1] = h.ascendant;
  c[2] = n(h.ascendant + q2);
  c[3] = n(h.ascendant + 2.0 * q2);
  c[4] = n(h.ascendant + 3.0 * q2);
  for (int k = 1; k <= 6; ++k) c[k + 6] = n(c[k] + 180.0);
}

// Morinus divides the equator and projects along circles through the poles
// of the ecliptic.
void morinus(const HouseFrame& h, std::array<double, SIGN_COUNT + 1>& c) {
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double r = h.ramc + (30.0 * i + 60.0) / DEG;
    c[i] = cusp_from(h, std::cos(r), std::sin(r) * std::cos(h.obliquity));
  }
}

void topocentric(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  c[4] = normalize_radians((h.midheaven + 180.0 - h.offset) / DEG);
  double t = std::tan(phi);
  double p1 = std::atan(t / 3.0), p2 = std::atan(t / 1.5);
  c[5] = topocentric_cusp(h, 30.0, p1) + PI;
  c[6] = topocentric_cusp(h, 60.0, p2) + PI;
  c[1] = topocentric_cusp(h, 90.0, phi);
  c[2] = topocentric_cusp(h, 120.0, p2);
  c[3] = topocentric_cusp(h, 150.0, p1);
  for (int k = 1; k <= 6; ++k) {
    c[k] = n(c[k] * DEG + h.offset);
    c[k + 6] = n(c[k] + 180.0);
  }
}

// Alcabitius trisects the diurnal and nocturnal semi-arcs of the Ascendant
// in right ascension.
void alcabitius(const HouseFrame& h, double phi, std::array<double, SIGN_COUNT + 1>& c) {
  double d = clamped_asin(std::sin((h.ascendant - h.offset) / DEG) * std::sin(h.obliquity));
  double a = clamped_acos(-std::tan(phi) * std::tan(d)) * DEG;  // diurnal semi-arc
  double b = 180.0 - a;                                         // nocturnal semi-arc
  double r10 = h.ramc * DEG;
  const double ra[6] = {r10 - b, r10 - 2.0 * b / 3.0, r10 - b / 3.0, r10, r10 + a / 3.0, r10 + 2.0 * a / 3.0};
  for (int k = 0; k < 6; ++k) c[7 + k] = culminating_longitude(n(ra[k]) / DEG, h.obliquity, h.offset);
  for (int k = 1; k <= 6; ++k) c[k] = n(c[k + 6] + 180.0);
}

// Neo-Porphyry spreads the excess of the eastern quadrant over 90 degrees
// unevenly: its middle house takes twice the share of the outer ones.
void neo_porphyry(const HouseFrame& h, std::array<double, SIGN_COUNT + 1>& c) {
  double q = (arc_distance(h.midheaven, h.ascendant) - 90.0) / 4.0;
  c[7] = n(h.ascendant + 180.0);
  c[10] = h.midheaven;
  c[11] = n(c[10] + 30.0 + q);
  c[12] = n(c[11] + 30.0 + 2.0 * q);
  c[9] = n(c[10] - 30.0 + q);
  c[8] = n(c[9] - 30.0 + 2.0 * q);
  for (int k = 1; k <= 6; ++k) c[k] = n(c[k + 6] - 180.0);
}

}  // namespace

double culminating_longitude(double ra, double obliquity, double offset) {
  double m = std::atan(std::tan(ra) / std::cos(obliquity));
  if (m < 0.0) m += PI;
  if (ra > PI) m += PI;
  return n(m * DEG + offset);
}

HouseResult compute_houses(int system, const HouseFrame& frame, std::array<double, SIGN_COUNT + 1>& c) {
  if (system < 0 || system >= HOUSE_SYSTEM_COUNT) system = HOUSES_PLACIDUS;
  HouseFrame h = frame;
  HouseResult result{system, false, h.latitude, h.ascendant};
  double& phi = h.latitude;
  if (std::fabs(phi) > POLAR_CIRCLE_LATITUDE && (system == HOUSES_PLACIDUS || system == HOUSES_KOCH)) {
    result.narrowed = true;
    phi = phi < 0.0 ? -POLAR_CIRCLE_LATITUDE : POLAR_CIRCLE_LATITUDE;
  }
  // Inside the polar circles the horizon can meet the ecliptic west of the
  // meridian; the Ascendant is then the opposite point.
  if (arc_difference(h.midheaven, h.ascendant) < 0.0) h.ascendant = n(h.ascendant + 180.0);
  result.latitude = phi;
  result.ascendant = h.ascendant;

  switch (system) {
    case HOUSES_KOCH:
      koch(h, phi, c);
      break;
    case HOUSES_EQUAL:
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(h.ascendant + 30.0 * (i - 1));
      break;
    case HOUSES_CAMPANUS:
      campanus(h, phi, c);
      break;
    case HOUSES_MERIDIAN:
      meridian(h, c);
      break;
    case HOUSES_REGIOMONTANUS:
      regiomontanus(h, phi, c);
      break;
    case HOUSES_PORPHYRY:
      porphyry(h, c);
      break;
    case HOUSES_MORINUS:
      morinus(h, c);
      break;
    case HOUSES_TOPOCENTRIC:
      topocentric(h, phi, c);
      break;
    case HOUSES_ALCABITIUS:
      alcabitius(h, phi, c);
      break;
    case HOUSES_EQUAL_MC:
      // Cusp 10 is the Midheaven, cusp 1 lies 90 degrees after it.
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(h.midheaven - 270.0 + 30.0 * (i - 1));
      break;
    case HOUSES_NEO_PORPHYRY:
      neo_porphyry(h, c);
      break;
    case HOUSES_WHOLE:
      // House 1 is the whole sign of the Ascendant.
      for (int i = 1; i <= SIGN_COUNT; ++i)
        c[i] = n(30.0 * (static_cast<int>(h.ascendant) / 30) + 30.0 * (i - 1));
      break;
    case HOUSES_VEDIC:
      // The Ascendant is the middle of house 1.
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = n(h.ascendant - 15.0 + 30.0 * (i - 1));
      break;
    case HOUSES_NULL:
      for (int i = 1; i <= SIGN_COUNT; ++i) c[i] = 30.0 * (i - 1);
      break;
    default:
      placidus(h, phi, c);
      break;
  }
  return result;
}
