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

// Given x in radians; returns sin x.
[[gnu::always_inline]] inline double fast_sin(double x) {
  using namespace fast_trig_detail;
  if (!(std::fabs(x) < LARGEST_REDUCED)) return std::sin(x);
  int quarter;
  const double y = reduce(x, quarter);
  switch (quarter) {
    case 0:
      return sine_kernel(y);
    case 1:
      return cosine_kernel(y);
    case 2:
      return -sine_kernel(y);
    default:
      return -cosine_kernel(y);
  }
}

// Given x in radians; returns cos x.
[[gnu::always_inline]] inline double fast_cos(double x) {
  using namespace fast_trig_detail;
  if (!(std::fabs(x) < LARGEST_REDUCED)) return std::cos(x);
  int quarter;
  const double y = reduce(x, quarter);
  switch (quarter) {
    case 0:
      return cosine_kernel(y);
    case 1:
      return -sine_kernel(y);
    case 2:
      return -cosine_kernel(y);
    default:
      return sine_kernel(y);
  }
}
