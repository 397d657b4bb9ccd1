/*
 * Turns an engine time into heliocentric positions of the Earth, Mercury, Venus and Mars and a
 * geocentric position of the Moon. update_mean_elements must run first for the wanted time: it
 * fills the file-local elements, nutation and perturber anomalies that the position functions
 * read. A planet goes from corrected mean anomaly through Kepler's equation to an orbit projected
 * on the ecliptic, and its perturbation series is added last. The Moon skips Kepler's equation and
 * sums periodic terms directly. The state is shared and unlocked, so work for two times must not
 * be interleaved.
 */
#include "calc/analytic_theory.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/ephemeris_files.h"
#include "calc/series_tables.h"

// The rows stand in AnalyticBody order and are indexed by it. The epoch -18262 is Julian day
// 2415020.0. The Earth's node and inclination are zero because its orbit is the reference plane,
// which lets the projection step in inner_planet_position be skipped.
const std::array<OrbitConstants, 5> orbit_constants = {{
    // Earth (the Sun's mean longitude and perigee plus 180 degrees)
    {1.00000023,
     365.25636042,
     -18262.0,
     99.696678,
     0.9856473354,
     1.089,
     0,
     101.220833,
     6189.03,
     1.63,
     0.012,
     0.01675104,
     -4.18e-05,
     -1.26e-07,
     0,
     0,
     0,
     0,
     0,
     0,
     0},
    // Moon
    {0.0025955307, 27.321661,   -18262.0, 270.4337361, 13.1763965445281, -5.86, 0.0068,
     334.329556,   14648522.52, -37.17,   -0.045,      0.054900489,      0,     0,
     259.183275,   -6962911.23, 7.48,     0.008,       5.145388889,      0,     0},
    // Mercury
    {0.3870986,  87.969252, -18262.0, 178.179078,   4.0923770233, 1.084, 0, 75.89969722,  5599.76, 1.061, 0,
     0.20561421, 2.046e-05, -3e-08,   47.145944444, 4266.75,      0.626, 0, 7.0028805555, 6.699,   -0.066},
    // Venus
    {0.72333162,    224.700726, -18262.0, 342.767053, 1.6021687039, 1.1148,     0,
     130.16383333,  5068.93,    -3.515,   0,          0.00682069,   -4.774e-05, 9.1e-08,
     75.7796472223, 3239.46,    1.476,    0,          3.3936305555, 3.621,      0.0035},
    // Mars
    {1.523691462,  686.9296097, -18262.0, 293.74762778, 0.524071163814, 1.1184,     0,
     334.21820278, 6626.73,     0.4675,   -0.0043,      0.0933129,      9.2064e-05, -7.7e-08,
     48.786441667, 2775.57,     -0.005,   -0.0192,      1.85033333,     -2.43,      0.0454},
}};

namespace {

// Mean anomalies of the perturbing planets: base (degrees) plus rate
// (degrees per Julian year) times the years from Julian day 2396758.0. Each
// perturbed body reads its own fit of the same planets.
struct PerturberRow {
  double base;
  double rate;
};
// The row number is what PerturbationTerm::perturber holds, so reordering or inserting rows would
// make the series tables pick the wrong planet.
constexpr std::array<PerturberRow, 16> perturber_anomaly_table = {{
    {114.5, 585.17493},     // 0 Venus, for the Earth
    {109.856, 191.39977},   // 1 Mars, for the Earth
    {148.031, 30.34583},    // 2 Jupiter, for the Earth
    {284.716, 12.21794},    // 3 Saturn, for the Earth
    {114.508, 585.17656},   // 4 Venus, for Mercury
    {-0.56, 359.99213},     // 5 Earth, for Mercury
    {148.03, 30.34743},     // 6 Jupiter, for Mercury
    {284.72, 12.2196},      // 7 Saturn, for Mercury
    {248.07, 1494.726615},  // 8 Mercury, for Venus and the Earth
    {359.44, 359.993595},   // 9 Earth, for Venus
    {109.86, 191.402867},   // 10 Mars, for Venus
    {148.02, 30.34893},     // 11 Jupiter, for Venus
    {114.503, 585.173715},  // 12 Venus, for Mars
    {359.444, 359.989285},  // 13 Earth, for Mars
    {148.021, 30.34462},    // 14 Jupiter, for Mars
    {284.716, 12.21669},    // 15 Saturn, for Mars
}};

// The time of the elements below; none at first.
double elements_time = 1.7e308;
// Indexed by AnalyticBody; all zeros until the first update_mean_elements.
std::array<MeanElements, 5> elements{};
double nutation = 0.0;
// Degrees, parallel to perturber_anomaly_table.
std::array<double, 16> perturber_anomalies{};

double sin_degrees(double x) {
  return std::sin(x / DEGREES_PER_RADIAN);
}
double cos_degrees(double x) {
  return std::cos(x / DEGREES_PER_RADIAN);
}

// The nutation in longitude (arcseconds) from the Moon's node, mean
// longitude and anomaly and the Earth's mean longitude and anomaly.
double nutation_arcseconds(const MeanElements& moon, const MeanElements& earth) {
  const double om = moon.node, lm = moon.mean_longitude, mm = moon.mean_anomaly;
  const double l = earth.mean_longitude, m = earth.mean_anomaly;
  // The Earth's longitude is the Sun's plus 180 degrees, but it enters here doubled, so the offset
  // becomes a full turn and vanishes. The first term dominates: with the node at 90 degrees it
  // gives about -17.2 arcseconds, or -0.0048 degrees.
  return -(17.2327 + 0.01737 * moon.c) * sin_degrees(om) + 0.2088 * sin_degrees(2 * om) +
         0.0675 * sin_degrees(mm) - 0.0149 * sin_degrees(mm - 2 * lm + 2 * l) -
         0.0342 * sin_degrees(2 * lm - om) + 0.0114 * sin_degrees(2 * lm - mm) -
         0.2037 * sin_degrees(2 * lm) - 0.0261 * sin_degrees(2 * lm + mm) + 0.0124 * sin_degrees(2 * l - om) +
         0.0214 * sin_degrees(2 * l - m) - 1.2729 * sin_degrees(2 * l) - 0.0497 * sin_degrees(2 * l + m) +
         0.1261 * sin_degrees(m);
}

// Long-period corrections of the mean anomaly (degrees) of the Earth and
// Mars; the other bodies have none.
double anomaly_correction(int body, double c) {
  if (body == ANALYTIC_EARTH) {
    // The amplitudes are arcseconds and the phases degrees, with c in Julian centuries; dividing
    // by 3600 gives degrees to add to the mean anomaly.
    return (0.266 * sin_degrees(31.8 + 119.0 * c) + 6.4 * sin_degrees(231.19 + 20.2 * c) +
            (1.882 - 0.016 * c) * sin_degrees(57.24 + 150.27 * c)) /
           3600.0;
  }
  if (body == ANALYTIC_MARS) {
    return (0.606 * sin_degrees(212.87 + 119.051 * c) + 52.49 * sin_degrees(47.48 + 19.771 * c) +
            0.319 * sin_degrees(116.88 + 773.444 * c) + 0.13 * sin_degrees(74.0 + 163.0 * c) +
            0.28 * sin_degrees(300.0 + 40.8 * c) - (37.05 + 13.5 * c)) /
           3600.0;
  }
  return 0.0;
}

// Adds to the Earth's heliocentric longitude and radius the wobble about
// the Earth-Moon barycentre and the planets' pull.
void perturb_earth(double& longitude, double& radius, double M) {
  const MeanElements& earth = elements[ANALYTIC_EARTH];
  const MeanElements& moon = elements[ANALYTIC_MOON];
  const double c = earth.c;
  // Moon minus Sun: the added 180 turns the Earth's longitude into the Sun's. At mean new moon the
  // Moon's longitude is the Earth's plus 180, so the sum is 360 and D is 0.
  const double D = normalize_degrees(moon.mean_longitude - earth.mean_longitude + 180.0);
  const double Mm = moon.mean_anomaly, M0 = earth.mean_anomaly;
  const double G = 2.0 * (earth.mean_longitude - 180.0 - moon.node);
  const double slon = 6.454 * sin_degrees(D) + 0.013 * sin_degrees(3 * D) + 0.177 * sin_degrees(D + Mm) -
                      0.424 * sin_degrees(D - Mm) + 0.039 * sin_degrees(3 * D - Mm) -
                      0.064 * sin_degrees(D + M0) + 0.172 * sin_degrees(D - M0) -
                      0.013 * sin_degrees(D - Mm - M0) - 0.013 * sin_degrees(G) +
                      0.202 * sin_degrees(315.6 + 893.3 * c);
  // In units of 1e-9 of log10 of the radius. The leading 13360 stretches the radius by a factor of
  // about 1.000031, roughly 4600 km at the Earth's distance.
  const double slog = 13360 * cos_degrees(D) + 30 * cos_degrees(3 * D) + 370 * cos_degrees(D + Mm) -
                      1330 * cos_degrees(D - Mm) + 80 * cos_degrees(3 * D - Mm) - 140 * cos_degrees(D + M0) +
                      360 * cos_degrees(D - M0) - 30 * cos_degrees(D - Mm - M0) + 30 * cos_degrees(G);
  // M is the anomaly with the long-period correction, while the sums above use the plain mean
  // anomaly M0.
  apply_perturbation_series(earth_series.data(), longitude, radius, slon, slog, M);
}

}  // namespace

void update_mean_elements(double t) {
  // An exact comparison: it spares the work when several bodies are asked for at one time, and a
  // time differing in the last bit is computed anew.
  if (t == elements_time) return;
  for (int k = 0; k < 5; ++k) {
    const OrbitConstants& o = orbit_constants[k];
    MeanElements& e = elements[k];
    const double days = t - o.epoch;
    const double c = days / 36525.0;
    e.c = c;
    // L1 multiplies days and is already in degrees; the higher powers multiply centuries and are
    // arcseconds, hence the division by 3600.
    e.mean_longitude = normalize_degrees(o.L0 + o.L1 * days + (o.L2 * c * c + o.L3 * c * c * c) / 3600.0);
    e.perihelion = normalize_degrees(o.P0 + (o.P1 * c + o.P2 * c * c + o.P3 * c * c * c) / 3600.0);
    e.eccentricity = o.E0 + o.E1 * c + o.E2 * c * c;
    e.node = normalize_degrees(o.N0 + (o.N1 * c + o.N2 * c * c + o.N3 * c * c * c) / 3600.0);
    e.inclination = o.I0 + (o.I1 * c + o.I2 * c * c) / 3600.0;
    // The difference of two normalized angles can be negative, so it is normalized again: 10 - 101
    // = -91 becomes 269.
    e.mean_anomaly = normalize_degrees(e.mean_longitude - e.perihelion);
  }
  // Must follow the loop, since it reads the new elements of the Moon and the Earth.
  nutation = nutation_arcseconds(elements[ANALYTIC_MOON], elements[ANALYTIC_EARTH]) / 3600.0;
  // Adding 36524 days moves the zero of time from Julian day 2433282.0 to 2396758.0, the base of
  // the perturber table.
  const double years = (t + 36524.0) / 365.25;
  for (int r = 0; r < 16; ++r) {
    perturber_anomalies[r] =
        normalize_degrees(perturber_anomaly_table[r].base + perturber_anomaly_table[r].rate * years);
  }
  elements_time = t;
}

// The reference is to the shared state, so its values change at the next update for another time.
// The body must be 0 to 4.
const MeanElements& mean_elements(int body) {
  return elements[body];
}

double nutation_longitude() {
  return nutation;
}

// Newton's method on E - e sin E = M, starting from E = M. For M = 90 degrees and e = 0.01675 the
// first step is 0.01675 radians, already close to the root. The eccentricity must be below 1 to
// keep the divisor positive.
double solve_kepler(double M, double e, double tolerance) {
  const double m = M / DEGREES_PER_RADIAN;
  const double limit = tolerance / DEGREES_PER_RADIAN;
  double E = m;
  double delta;
  do {
    delta = (e * std::sin(E) + m - E) / (1.0 - e * std::cos(E));
    E += delta;
  } while (std::fabs(delta) >= limit);
  return E;
}

void apply_perturbation_series(const PerturbationTerm* table, double& longitude, double& radius, double slon,
                               double slog_radius, double M) {
  // The loop has no length to check, so each table must end with a SERIES_END row.
  for (const PerturbationTerm* row = table; row->k != SERIES_END; ++row) {
    const double theta = row->k * perturber_anomalies[row->perturber] + row->j * M;
    slon += row->lon_amplitude * cos_degrees(row->lon_phase - theta);
    slog_radius += row->log_radius_amplitude * cos_degrees(row->radius_phase - theta);
  }
  // The sum is a logarithm, so it scales the radius instead of adding to it; a sum of 0 leaves the
  // radius as it was.
  radius *= std::pow(10.0, slog_radius * 1e-9);
  longitude += slon / 3600.0;
}

int inner_planet_position(int body, double t, double& longitude, double& radius, double& z,
                          double& longitude_change, double& radius_change, double& z_change) {
  // These bodies do not use the mean elements; the status of the file reader is passed on
  // unchanged.
  if (body >= 5) {
    return file_body_position(body, t, longitude, radius, z, longitude_change, radius_change, z_change);
  }
  // The outputs are left untouched on this return. The Moon has its own function, moon_position.
  if (body < 0 || body == ANALYTIC_MOON) return -1;
  const MeanElements& el = elements[body];
  const OrbitConstants& o = orbit_constants[body];
  const double e = el.eccentricity;
  // The factor between half-angle tangents: tan(nu / 2) = q tan(E / 2).
  const double q = std::sqrt((1.0 + e) / (1.0 - e));
  const double M = el.mean_anomaly + anomaly_correction(body, el.c);

  const double E = solve_kepler(M, e, 3e-7);
  const double f = 1.0 - e * std::cos(E);
  radius = o.a * f;
  // At aphelion the half-angle tangent is that of a right angle: the true
  // anomaly is the eccentric one there.
  const bool aphelion = std::fabs(PI - E) < 1e-10;
  // For E beyond half a turn the arctangent makes nu negative, the same direction less a full
  // turn; normalizing u absorbs this.
  const double nu = aphelion ? E : 2.0 * std::atan(q * std::tan(E / 2.0));
  // The angle along the orbit from the ascending node.
  const double u = normalize_degrees(nu * DEGREES_PER_RADIAN + el.perihelion - el.node);

  const double sin_i = sin_degrees(el.inclination), cos_i = cos_degrees(el.inclination);
  const double sin_u = sin_degrees(u), cos_u = cos_degrees(u);
  double in_ecliptic = u;
  // Projects u from the orbit onto the ecliptic. Near 90 and 270 degrees the tangent blows up, but
  // there the projection equals u, so u is kept.
  if (sin_i != 0.0 && std::fabs(u - 90.0) >= 1e-10 && std::fabs(u - 270.0) >= 1e-10) {
    in_ecliptic = std::atan(std::tan(u / DEGREES_PER_RADIAN) * cos_i) * DEGREES_PER_RADIAN;
    // The arctangent covers -90 to 90 degrees, so the far half needs half a turn: for u = 120 and
    // a tiny inclination it gives about -60, corrected to 120.
    if (u > 90.0 && u < 270.0) in_ecliptic += 180.0;
  }
  longitude = normalize_degrees(in_ecliptic + el.node);
  z = radius * sin_u * sin_i;
  const double beta = std::asin(sin_u * sin_i);

  // Daily changes of the unperturbed orbit.
  const double n = (360.0 / o.period) / f;
  // The derivative of the half-angle formula. At aphelion both cosines are -1 and the quotient
  // would be 0 / 0, so its limit 1 / q is used.
  const double dnu = aphelion ? n / q : n * q * (1.0 + std::cos(nu)) / (1.0 + std::cos(E));
  radius_change = o.a * n / DEGREES_PER_RADIAN * e * std::sin(E);
  z_change = radius_change * sin_u * sin_i + radius * dnu / DEGREES_PER_RADIAN * cos_u * sin_i;
  const double tilt = sin_i * cos_u / std::cos(beta);
  // Algebraically this is dnu cos i / cos² beta, the rate along the orbit projected on the
  // ecliptic; for the Earth it is dnu itself.
  longitude_change = (dnu / cos_i) * (1.0 - tilt * tilt);

  // The series change the longitude and radius but not z or the daily changes, which stay those of
  // the unperturbed orbit. The longitude may end slightly outside 0 to 360.
  switch (body) {
    case ANALYTIC_EARTH:
      perturb_earth(longitude, radius, M);
      break;
    case ANALYTIC_MERCURY:
      apply_perturbation_series(mercury_series.data(), longitude, radius, 0.0, 0.0, M);
      break;
    case ANALYTIC_VENUS: {
      const double c = el.c;
      const double slon = (2.761 - 0.22 * c) * sin_degrees(237.24 + 150.27 * c) +
                          0.269 * sin_degrees(212.2 + 119.05 * c) - 0.208 * sin_degrees(175.8 + 1223.5 * c);
      apply_perturbation_series(venus_series.data(), longitude, radius, slon, 0.0, M);
      break;
    }
    // Mars is the one body left here, as the others have a case or have returned above.
    default:
      apply_perturbation_series(mars_series.data(), longitude, radius, 0.0, 0.0, M);
      break;
  }
  return 0;
}

void moon_position(double& longitude, double& distance, double& z) {
  const MeanElements& moon = elements[ANALYTIC_MOON];
  const MeanElements& earth = elements[ANALYTIC_EARTH];
  const double d = moon.c * 36525.0;
  // Scales the integer coefficients below to 1e-12 revolutions per day; q does the same for
  // squared days at 1e-16. In A2, 147094228 means one turn in about 6798 days, or 18.6 years.
  const double b = d * 1e-12;
  const double q = d * d * 1e-16;

  // Long-period arguments, in revolutions.
  const double A1 = TWO_PI * (0.53733431 - 10104982 * b + 191 * q);
  const double A2 = TWO_PI * (0.71995354 - 147094228 * b + 43 * q);
  const double A3 = TWO_PI * (0.14222222 + 1536238 * b);
  const double A4 = TWO_PI * (0.48398132 - 147269147 * b + 43 * q);
  const double A5 = TWO_PI * (0.52453688 - 147162675 * b + 43 * q);
  const double A6 = TWO_PI * (0.84536324 - 11459387 * b);
  const double A7 = TWO_PI * (0.23363774 + 1232723 * b + 191 * q);
  const double A8 = TWO_PI * (0.5875 + 9050118 * b);
  const double A9 = TWO_PI * (0.61043085 - 67718733 * b);

  // Corrections in arcseconds.
  const double H = 0.84 * std::sin(A3) + 0.31 * std::sin(A7) + 14.27 * std::sin(A1) + 7.261 * std::sin(A2) +
                   0.282 * std::sin(A4) + 0.237 * std::sin(A6);
  const double Hl =
      H + 2.1 * std::sin(A3) + 2.076 * std::sin(A2) + 0.84 * std::sin(A4) + 0.593 * std::sin(A6);
  const double HF =
      H - (0.63 * std::sin(A3) + 95.96 * std::sin(A2) + 15.58 * std::sin(A4) + 1.86 * std::sin(A5));
  const double Sp = -6.4 * std::sin(A3) - 0.27 * std::sin(A8) - 1.89 * std::sin(A6) + 0.2 * std::sin(A9);
  const double HD = H - Sp;
  // A dimensionless scale for the latitude terms that stays within about 0.06 percent of 1.
  const double Fk = 1.000002708 + 139.978 * (-4.318 * std::cos(A2) - 0.698 * std::cos(A4)) / 3600.0 / 360.0;

  // The four fundamental arguments, radians.
  const double l = (moon.mean_anomaly + Hl / 3600.0) / DEGREES_PER_RADIAN;
  // The Earth's mean anomaly serves as the Sun's, because the 180 degrees in its longitude and
  // perihelion cancel.
  const double ls = (earth.mean_anomaly + Sp / 3600.0) / DEGREES_PER_RADIAN;
  const double F = (moon.mean_longitude - moon.node + HF / 3600.0) / DEGREES_PER_RADIAN;
  const double D = (moon.mean_longitude + 180.0 - earth.mean_longitude + HD / 3600.0) / DEGREES_PER_RADIAN;
  // The shrinking eccentricity of the Earth's orbit.
  const double Ek = 1.0 - 6.832e-8 * d;

  double sum_longitude = 0.0, sum_latitude = 0.0, sum_parallax = 0.0;
  for (const LunarTerm& term : lunar_terms) {
    const double theta =
        term.moon_anomaly * l + term.sun_anomaly * ls + term.latitude_argument * F + term.elongation * D;
    double s = std::sin(theta);
    // Terms with the Sun's anomaly shrink with the Earth's eccentricity: once for a multiplier of
    // 1 or -1, twice for 2 or -2. The parallax cosine below is not scaled.
    if (term.sun_anomaly != 0) {
      s *= Ek;
      if (term.sun_anomaly == 2 || term.sun_anomaly == -2) s *= Ek;
    }
    if (term.latitude_argument != 0) s *= Fk * Fk;
    sum_longitude += term.longitude * s;
    sum_latitude += term.latitude * s;
    sum_parallax += term.parallax * std::cos(theta);
  }

  // Further small terms in arcseconds, with phases in revolutions and rates in revolutions per
  // day.
  const double P = 0.822 * std::sin(TWO_PI * (0.3248 - 0.0017125594 * d)) +
                   0.307 * std::sin(TWO_PI * (0.14905 - 0.0034251187 * d)) +
                   0.348 * std::sin(TWO_PI * (0.68266 - 0.0006873156 * d)) +
                   0.662 * std::sin(TWO_PI * (0.65162 + 0.0365724168 * d)) +
                   0.643 * std::sin(TWO_PI * (0.88098 - 0.0025069941 * d)) +
                   1.137 * std::sin(TWO_PI * (0.85823 + 0.036448727 * d)) +
                   0.436 * std::sin(TWO_PI * (0.71892 + 0.036217918 * d)) +
                   0.327 * std::sin(TWO_PI * (0.97639 + 0.000173491 * d));
  longitude = normalize_degrees(moon.mean_longitude + (P + H + sum_longitude) / 3600.0);
  // Solar parallax over lunar parallax, both in arcseconds.
  distance = 8.794 / (3422.451 + sum_parallax);

  // The amplitude of the latitude in arcseconds, about 5.14 degrees, with its periodic changes.
  const double S = 18519.7 - 0.725 * std::cos(D) + 0.601 * std::cos(2 * D) + 0.394 * std::cos(3 * D) -
                   0.445 * std::cos(l + 4 * D) + 0.455 * std::cos(l + D) + 5.679 * std::cos(2 * l - 2 * D) -
                   1.3 * std::cos(3 * l) - 1.302 * std::cos(ls) - 0.416 * std::cos(ls - 4 * D) -
                   0.74 * std::cos(2 * ls - 2 * D) + 0.787 * std::cos(l + ls + 2 * D) +
                   0.461 * std::cos(l + ls) + 2.056 * std::cos(l + ls - 2 * D) -
                   0.471 * std::cos(l + ls - 4 * D) - 0.443 * std::cos(ls - l + 2 * D) +
                   0.679 * std::cos(ls - l) - 1.54 * std::cos(ls - l - 2 * D);
  const double N = -526.069 * std::sin(F - 2 * D) - 3.352 * std::sin(F - 4 * D) +
                   44.297 * std::sin(l + F - 2 * D) - 6.0 * std::sin(l + F - 4 * D) +
                   20.599 * std::sin(F - l) - 30.598 * std::sin(F - 2 * D - l) -
                   24.649 * std::sin(F - 2 * l) - 2.0 * std::sin(F - 2 * D - 2 * l) -
                   22.571 * std::sin(ls + F - 2 * D) + 10.985 * std::sin(F - 2 * D - ls);
  // The series' latitude sum shifts the argument of latitude, not the latitude itself, so it is
  // converted to radians and added to F.
  const double Fp = F + sum_latitude / 3600.0 / DEGREES_PER_RADIAN;
  const double beta =
      S * Fk * std::sin(Fp) - 0.000336992 * S * Fk * Fk * Fk * std::sin(3 * Fp) + (S / 18519.7) * N;
  // Uses the distance set above, so the order matters. At a latitude of 18519.7 arcseconds z is
  // about 0.09 of the distance, positive north of the ecliptic.
  z = distance * std::sin(beta / 3600.0 / DEGREES_PER_RADIAN);
}
