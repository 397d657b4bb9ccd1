// Sine and cosine of the inner loops of the cast (Kepler's equation, the
// Placidus iteration), where the library's routines spend most of their time
// on arguments past a quarter turn. The argument is brought into
// -pi/4..pi/4 by the multiple of pi/2 nearest to it, with pi/2 split in three
// parts so that the reduction stays exact for the angles a cast meets; the
// kernels are the classic minimax polynomials of fdlibm. Both agree with the
// library within one unit in the last place for |x| below 1e5 radians; larger
// arguments are handed to the library.
#pragma once

#include <cmath>

namespace fast_trig_detail {

constexpr double INVERSE_HALF_PI = 6.36619772367581382433e-01;
// pi/2 in three parts: 33 bits, the next 33, and the rest.
constexpr double HALF_PI_1 = 1.57079632673412561417e+00;
constexpr double HALF_PI_2 = 6.07710050630396597660e-11;
constexpr double HALF_PI_3 = 2.02226624879595063154e-21;
constexpr double LARGEST_REDUCED = 1.0e5;
// Added and taken away again, it rounds a double below 2^51 to an integer.
constexpr double ROUNDING_SHIFT = 6755399441055744.0;

// Kernels on -pi/4..pi/4.
[[gnu::always_inline]] inline double sine_kernel(double x) {
  const double z = x * x;
  const double r = 8.33333333332248946124e-03 +
                   z * (-1.98412698298579493134e-04 +
                        z * (2.75573137070700676789e-06 +
                             z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
  return x + z * x * (-1.66666666666666324348e-01 + z * r);
}
[[gnu::always_inline]] inline double cosine_kernel(double x) {
  const double z = x * x;
  const double r = z * (4.16666666666666019037e-02 +
                        z * (-1.38888888888741095749e-03 +
                             z * (2.48015872894767294178e-05 +
                                  z * (-2.75573143513906633035e-07 +
                                       z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  const double half_z = 0.5 * z;
  const double w = 1.0 - half_z;
  return w + (((1.0 - w) - half_z) + z * r);
}

// Given x, returns the quarter turn q (0..3) and the rest y, x = q pi/2 + y.
[[gnu::always_inline]] inline double reduce(double x, int& quarter) {
  const double n = (x * INVERSE_HALF_PI + ROUNDING_SHIFT) - ROUNDING_SHIFT;
  quarter = static_cast<int>(static_cast<long long>(n) & 3);
  return ((x - n * HALF_PI_1) - n * HALF_PI_2) - n * HALF_PI_3;
}

}  // namespace fast_trig_detail

// Given x in radians; returns sin x and cos x, from one reduction.
[[gnu::always_inline]] inline void fast_sincos(double x, double& sine, double& cosine) {
  using namespace fast_trig_detail;
  if (!(std::fabs(x) < LARGEST_REDUCED)) {
    sine = std::sin(x);
    cosine = std::cos(x);
    return;
  }
  int quarter;
  const double y = reduce(x, quarter);
  const double s = sine_kernel(y), c = cosine_kernel(y);
  switch (quarter) {
    case 0:
      sine = s;
      cosine = c;
      break;
    case 1:
      sine = c;
      cosine = -s;
      break;
    case 2:
      sine = -s;
      cosine = -c;
      break;
    default:
      sine = -c;
      cosine = s;
      break;
  }
}

// Given x; returns atan x in radians, -pi/2..pi/2: the argument is moved
// near 0, 0.5, 1, 1.5 or infinity by the identities of the arc tangent and
// the rest comes from fdlibm's minimax polynomial.
inline double fast_atan(double x) {
  using namespace fast_trig_detail;
  constexpr double HI[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01, 9.82793723247329054082e-01,
                           1.57079632679489655800e+00};
  constexpr double LO[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17,
                           6.12323399573676603587e-17};
  const double a = std::fabs(x);
  if (!(a < 7.3786976294838206464e19)) {  // 2^66, and not a number
    if (a != a) return x;
    return x < 0.0 ? -(HI[3] + LO[3]) : HI[3] + LO[3];
  }
  int id;
  double t;
  if (a < 0.4375) {
    if (a < 7.450580596923828125e-9) return x;  // 2^-27
    id = -1;
    t = x;
  } else if (a < 1.1875) {
    if (a < 0.6875) {
      id = 0;
      t = (2.0 * a - 1.0) / (2.0 + a);
    } else {
      id = 1;
      t = (a - 1.0) / (a + 1.0);
    }
  } else if (a < 2.4375) {
    id = 2;
    t = (a - 1.5) / (1.0 + 1.5 * a);
  } else {
    id = 3;
    t = -1.0 / a;
  }
  const double z = t * t, w = z * z;
  const double s1 = z * (3.33333333333329318027e-01 +
                         w * (1.42857142725034663711e-01 +
                              w * (9.09088713343650656196e-02 +
                                   w * (6.66107313738753120669e-02 +
                                        w * (4.97687799461593236017e-02 + w * 1.62858201153657823623e-02)))));
  const double s2 = w * (-1.99999999998764832476e-01 +
                         w * (-1.11111104054623557880e-01 +
                              w * (-7.69187620504482999495e-02 +
                                   w * (-5.83357013379057348645e-02 + w * -3.65315727442169155270e-02))));
  if (id < 0) return t - t * (s1 + s2);
  const double r = HI[id] - ((t * (s1 + s2) - LO[id]) - t);
  return x < 0.0 ? -r : r;
}

// Given x in radians; returns sin x. Both kernels are evaluated and the
// quarter picks between them, which costs less than a mispredicted branch
// in the iterations that call it.
[[gnu::always_inline]] inline double fast_sin(double x) {
  using namespace fast_trig_detail;
  if (!(std::fabs(x) < LARGEST_REDUCED)) return std::sin(x);
  int quarter;
  const double y = reduce(x, quarter);
  const double s = sine_kernel(y), c = cosine_kernel(y);
  const double v = (quarter & 1) != 0 ? c : s;
  return (quarter & 2) != 0 ? -v : v;
}

// Given x in radians; returns cos x.
[[gnu::always_inline]] inline double fast_cos(double x) {
  using namespace fast_trig_detail;
  if (!(std::fabs(x) < LARGEST_REDUCED)) return std::cos(x);
  int quarter;
  const double y = reduce(x, quarter);
  const double s = sine_kernel(y), c = cosine_kernel(y);
  const double v = (quarter & 1) != 0 ? s : c;
  return ((quarter + 1) & 2) != 0 ? -v : v;
}
