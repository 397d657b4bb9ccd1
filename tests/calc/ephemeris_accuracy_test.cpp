// The ephemeris engine against an outside reference: apparent geocentric
// positions from a high-precision ephemeris at the same instants of
// ephemeris time (tests/calc/data/ephemeris_reference.txt). The worst error
// of each body must stay within the bound published in docs/accuracy.md.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/angles.h"
#include "calc/ephemeris.h"
#include "data/settings.h"

namespace {

constexpr const char* BODY_NAMES[18] = {"Sun",    "Moon",   "Mercury", "Venus",  "Mars",      "Jupiter",
                                        "Saturn", "Uranus", "Neptune", "Pluto",  "Mean node", "True node",
                                        "Chiron", "Lilith", "Ceres",   "Pallas", "Juno",      "Vesta"};

// Worst longitude and latitude errors, arcseconds.
struct Worst {
  double longitude = 0, latitude = 0;
  double longitude_jd = 0;
  int count = 0;
};

// Bounds in arcseconds, the worst errors measured rounded up by about a
// fifth: longitude and latitude over 1800-2400, then over 3000 BC to AD
// 3000 (where the span lists the body).
struct Bound {
  double modern_longitude, modern_latitude, long_longitude, long_latitude;
};
constexpr std::array<Bound, 18> BOUNDS = {{
    {0.8, 1.5, 255, 7},       // Sun
    {18, 2.7, 250, 80},       // Moon
    {3.2, 7.6, 280, 12.7},    // Mercury
    {2.8, 6.4, 290, 36},      // Venus
    {5.5, 12.4, 1100, 310},   // Mars
    {0.35, 0.7, 55, 1.2},     // Jupiter
    {0.34, 1.2, 23, 1.5},     // Saturn
    {0.36, 0.4, 13.2, 0.43},  // Uranus
    {0.39, 0.8, 7.7, 0.9},    // Neptune
    {0.4, 7.5, 7.4, 8},       // Pluto
    {31, 0, 830, 0},          // Mean node
    {56, 0, 0, 0},            // True node
    {0.37, 3.1, 0, 0},        // Chiron
    {7.7, 2, 1800, 230},      // Lilith
    {17, 16, 0, 0},           // Ceres
    {465, 155, 0, 0},         // Pallas
    {215, 135, 0, 0},         // Juno
    {44, 24, 0, 0},           // Vesta
}};

void measure(const std::string& wanted, std::array<Worst, 18>& worst, double from = -1e9, double to = 1e9) {
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/calc/data/ephemeris_reference.txt");
  ASSERT_TRUE(in) << "reference positions missing";
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string span;
    double jd, longitude, latitude;
    int body;
    fields >> span >> jd >> body >> longitude >> latitude;
    if (span != wanted || jd < from || jd > to) continue;
    double l, r, b, v;
    ASSERT_EQ(compute_ephemeris_body(body, jd - ENGINE_EPOCH, false, l, r, b, v), 0) << line;
    Worst& w = worst[body];
    const double dl = std::fabs(arc_difference(longitude, l)) * 3600.0;
    const double db = std::fabs(latitude - b) * 3600.0;
    if (dl > w.longitude) w.longitude = dl, w.longitude_jd = jd;
    if (db > w.latitude) w.latitude = db;
    ++w.count;
  }
}

TEST(EphemerisAccuracy, WithinTheBoundsOverEighteenHundredToTwentyFourHundred) {
  std::array<Worst, 18> worst{};
  measure("modern", worst);
  for (int body = 0; body < 18; ++body) {
    std::printf("%-10s %5d  longitude %9.3f\"  latitude %9.3f\"  (worst at JD %.1f)\n", BODY_NAMES[body],
                worst[body].count, worst[body].longitude, worst[body].latitude, worst[body].longitude_jd);
    EXPECT_GE(worst[body].count, 200) << BODY_NAMES[body];
    EXPECT_LE(worst[body].longitude, BOUNDS[body].modern_longitude) << BODY_NAMES[body];
    EXPECT_LE(worst[body].latitude, BOUNDS[body].modern_latitude) << BODY_NAMES[body];
  }
}

void print_worst(const char* title, const std::array<Worst, 18>& worst) {
  std::printf("%s\n", title);
  for (int body = 0; body < 18; ++body) {
    if (worst[body].count == 0) continue;
    std::printf("%-10s %5d  longitude %9.3f\"  latitude %9.3f\"  (worst at JD %.1f)\n", BODY_NAMES[body],
                worst[body].count, worst[body].longitude, worst[body].latitude, worst[body].longitude_jd);
  }
}

// The figures published for the two centuries around 2000.
TEST(EphemerisAccuracy, PrintsTheFiguresForNineteenHundredToTwentyOneHundred) {
  std::array<Worst, 18> worst{};
  measure("modern", worst, 2415020.5, 2488069.5);
  print_worst("1900-2100", worst);
}

TEST(EphemerisAccuracy, WithinTheBoundsOverSixThousandYears) {
  std::array<Worst, 18> worst{};
  measure("long", worst);
  for (int body = 0; body < 18; ++body) {
    if (worst[body].count == 0) continue;
    std::printf("%-10s %5d  longitude %9.3f\"  latitude %9.3f\"  (worst at JD %.1f)\n", BODY_NAMES[body],
                worst[body].count, worst[body].longitude, worst[body].latitude, worst[body].longitude_jd);
    EXPECT_GE(worst[body].count, 200) << BODY_NAMES[body];
    EXPECT_LE(worst[body].longitude, BOUNDS[body].long_longitude) << BODY_NAMES[body];
    EXPECT_LE(worst[body].latitude, BOUNDS[body].long_latitude) << BODY_NAMES[body];
  }
}

}  // namespace
