// The ephemeris engine: the file layout and its reading, the interpolation,
// ΔT, the conventions of the body computation, and bad files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "calc/analytic_theory.h"
#include "calc/angles.h"
#include "calc/ephemeris.h"
#include "calc/ephemeris_files.h"
#include "calc/series_tables.h"
#include "support/run_program.h"

namespace {

using testsupport::TempDir;

const std::string DATA = std::string(ZDVN_TEST_DATA) + "/../data/ephemeris/";

// One body's values of a record, read straight from a delivered file.
struct RecordValues {
  double longitude, radius, z;
};
RecordValues read_record(const std::string& file, int record, int record_size, int place) {
  const std::string bytes = testsupport::read_file(DATA + file);
  const auto at = [&](int i) {
    const auto* p =
        reinterpret_cast<const unsigned char*>(bytes.data()) + record * record_size + place * 12 + 4 * i;
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
  };
  return {at(0) / 3600000.0, at(1) / 1e7, at(2) / 1e7};
}

// The polynomial through (x_k, y_k), evaluated at x.
double lagrange(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
  double sum = 0.0;
  for (size_t i = 0; i < xs.size(); ++i) {
    double term = ys[i];
    for (size_t j = 0; j < xs.size(); ++j) {
      if (j != i) term *= (x - xs[j]) / (xs[i] - xs[j]);
    }
    sum += term;
  }
  return sum;
}

double engine_time(double jd) {
  return jd - ENGINE_EPOCH;
}

class Ephemeris : public ::testing::Test {
 protected:
  void SetUp() override { close_ephemeris_files(); }
  void TearDown() override {
    unsetenv("ZDVN5.40");
    close_ephemeris_files();
  }
};

TEST_F(Ephemeris, FileNamesCarryTheKindAndTheNumber) {
  struct Case {
    int kind, number;
    const char* name;
  } cases[] = {{FILE_OUTER_PLANETS, 24, "LRZ5_24"},
               {FILE_OUTER_PLANETS, -1, "LRZ5_M1"},
               {FILE_ASTEROIDS, 24, "CPJV_24"},
               {FILE_CHIRON, 24, "CHI_24"},
               {FILE_CHIRON, -13, "CHI_M13"}};
  for (const Case& c : cases) {
    char name[24];
    ephemeris_file_name(c.kind, c.number, name, sizeof name);
    EXPECT_STREQ(name, c.name);
  }
}

// Julian day 2451545.0: block start 2451520.5, u = 0.30625, records 642 to
// 647 of file 24. Jupiter is interpolated to fourth differences, which is
// the polynomial through all six records; Uranus to second differences,
// the cubic through the middle four.
TEST_F(Ephemeris, InterpolatesTheRecordsAroundTheBlock) {
  const double u = (2451545.0 - 2451520.5) / 80.0;
  EXPECT_DOUBLE_EQ(u, 0.30625);
  struct Case {
    int body, place, first, last;
  } cases[] = {{BODY_JUPITER, 0, 0, 5}, {BODY_URANUS, 2, 1, 4}};
  for (const Case& c : cases) {
    std::vector<double> xs, lon, rad, z;
    for (int k = c.first; k <= c.last; ++k) {
      const RecordValues v = read_record("LRZ5_24", 642 + k, 60, c.place);
      xs.push_back(k - 2);
      lon.push_back(v.longitude), rad.push_back(v.radius), z.push_back(v.z);
    }
    double l, r, zz, dl, dr, dz;
    ASSERT_EQ(file_body_position(c.body, engine_time(2451545.0), l, r, zz, dl, dr, dz), 0);
    EXPECT_NEAR(l, lagrange(xs, lon, u), 1e-9) << c.body;
    EXPECT_NEAR(r, lagrange(xs, rad, u), 1e-11) << c.body;
    EXPECT_NEAR(zz, lagrange(xs, z, u), 1e-11) << c.body;
    // The change per day is the slope of the same polynomial.
    const double h = 1e-4;
    EXPECT_NEAR(dl, (lagrange(xs, lon, u + h) - lagrange(xs, lon, u - h)) / (2 * h) / 80.0, 1e-8) << c.body;
    // At the block start the tabulated value itself.
    ASSERT_EQ(file_body_position(c.body, engine_time(2451520.5), l, r, zz, dl, dr, dz), 0);
    EXPECT_DOUBLE_EQ(l, read_record("LRZ5_24", 644, 60, c.place).longitude) << c.body;
  }
}

// The block starting at Julian day 2500080.5 takes its first record from
// the last of file 24 and the other five from the first of file 25.
TEST_F(Ephemeris, ABlockReadsAcrossTwoFiles) {
  std::vector<double> xs, lon;
  for (int k = 0; k < 6; ++k) {
    const RecordValues v =
        k == 0 ? read_record("LRZ5_24", 1249, 60, 0) : read_record("LRZ5_25", k - 1, 60, 0);
    xs.push_back(k - 2);
    lon.push_back(v.longitude);
  }
  double l, r, z, dl, dr, dz;
  ASSERT_EQ(file_body_position(BODY_JUPITER, engine_time(2500080.5 + 40.0), l, r, z, dl, dr, dz), 0);
  EXPECT_NEAR(l, lagrange(xs, lon, 0.5), 1e-9);
}

// The byte positions of the records, seen in the warnings of files that
// cannot hold them: an empty file for Julian day -0.5 (file -1, record
// 1249) and one for the block of Julian day 2451545.0 (record 642 first).
TEST_F(Ephemeris, RecordPositionsShowInTheWarnings) {
  TempDir dir;
  dir.write("LRZ5_M1", "");
  dir.write("LRZ5_24", "");
  setenv("ZDVN5.40", dir.path().c_str(), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(open_ephemeris_file(FILE_OUTER_PLANETS, -0.5), -1);
  double l, r, z, dl, dr, dz;
  EXPECT_EQ(file_body_position(BODY_SATURN, engine_time(2451545.0), l, r, z, dl, dr, dz), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Seek error in file LRZ5_M1 at position 74940."), std::string::npos) << err;
  EXPECT_NE(err.find("Seek error in file LRZ5_24 at position 38520."), std::string::npos) << err;
}

TEST_F(Ephemeris, AFileNotFoundIsReportedOnEveryRequest) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(open_ephemeris_file(FILE_OUTER_PLANETS, -0.5), -1);
  EXPECT_EQ(open_ephemeris_file(FILE_OUTER_PLANETS, -0.5), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string line = "Ephemeris file LRZ5_M1 not found.";
  ASSERT_NE(err.find(line), std::string::npos) << err;
  EXPECT_NE(err.find(line, err.find(line) + 1), std::string::npos) << err;
}

TEST(EverettInterpolation, ReproducesPolynomialsOfItsOrder) {
  // A cubic is followed exactly by second differences, a quintic by fourth.
  const auto cubic = [](double x) { return 2.0 + 0.5 * x - 0.25 * x * x + 0.125 * x * x * x; };
  const auto cubic_slope = [](double x) { return 0.5 - 0.5 * x + 0.375 * x * x; };
  const auto quintic = [](double x) { return 1.0 + x - 0.3 * x * x * x + 0.02 * x * x * x * x * x; };
  const auto quintic_slope = [](double x) { return 1.0 - 0.9 * x * x + 0.1 * x * x * x * x; };
  double yc[6], yq[6];
  for (int k = 0; k < 6; ++k) yc[k] = cubic(k - 2), yq[k] = quintic(k - 2);
  for (double u : {0.0, 0.30625, 0.5, 0.999}) {
    double value, slope;
    everett_interpolate(yc, 3, u, value, slope);
    EXPECT_NEAR(value, cubic(u), 1e-12) << u;
    EXPECT_NEAR(slope, cubic_slope(u), 1e-12) << u;
    everett_interpolate(yq, 5, u, value, slope);
    EXPECT_NEAR(value, quintic(u), 1e-12) << u;
    EXPECT_NEAR(slope, quintic_slope(u), 1e-12) << u;
  }
}

TEST(EverettInterpolation, CrossesZeroTheShortWay) {
  const double y[6] = {359.5, 359.7, 359.9, 0.1, 0.3, 0.5};
  for (int order : {3, 5}) {
    double value, slope;
    everett_interpolate(y, order, 0.5, value, slope);
    EXPECT_NEAR(normalize_degrees(value), 0.0, 1e-12) << order;
    EXPECT_NEAR(slope, 0.2, 1e-12) << order;
    // At u = 0 the tabulated value, perhaps carried round by a circle.
    everett_interpolate(y, order, 0.0, value, slope);
    EXPECT_NEAR(normalize_degrees(value), 359.9, 1e-12) << order;
  }
}

TEST(EverettInterpolation, BigEndianGroupsComeOutInHostOrder) {
  unsigned char bytes[8] = {0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE};
  reorder_bytes(bytes, 8);
  int32_t values[2];
  std::memcpy(values, bytes, 8);
  EXPECT_EQ(values[0], 0x0102);
  EXPECT_EQ(values[1], -2);
}

TEST(DeltaT, FollowsTheTableAndTheFormulas) {
  // Engine time of the beginning of a year: days from 1800.0 less 18262.
  // Before the table, c counts centuries from 1800.
  const auto year = [](double y) { return (y - 1900.0) * 365.25 - 18262.0; };
  struct Case {
    double year, seconds;
  } cases[] = {{2000, 63.0}, {1900, -2.72}, {1700, 9.0}, {1637, 67.8}, {500, 4688.4}, {1200, 25.5 * 6 * 6}};
  for (const Case& c : cases) EXPECT_NEAR(delta_t(year(c.year)) * 86400.0, c.seconds, 1e-6) << c.year;
  // Within a year of the table the value runs on linearly.
  EXPECT_NEAR(delta_t(year(1999.5)) * 86400.0, (62.50 + 63.00) / 2, 1e-6);
}

TEST(EphemerisBody, TheSunCarriesItsLightTime) {
  const double t = engine_time(2451545.0);
  double l, r, b, v;
  ASSERT_EQ(compute_ephemeris_body(BODY_SUN, t, false, l, r, b, v), 0);
  double L, R, Z, dL, dR, dZ;
  update_mean_elements(t);
  ASSERT_EQ(inner_planet_position(0, t, L, R, Z, dL, dR, dZ), 0);
  const double correction = arc_difference(normalize_degrees(L + 180.0 + nutation_longitude()), l);
  EXPECT_NEAR(correction, -R * 0.0057683 * dL, 1e-12);
  EXPECT_NEAR(correction * 3600.0, -20.5, 0.5);
  EXPECT_EQ(b, 0.0);
}

TEST(EphemerisBody, AHeliocentricSunIsTheEarth) {
  for (double jd : {2415020.0, 2451545.0, 2469807.5}) {
    double geo, helio, b, v, r;
    ASSERT_TRUE(ephemeris_position(1, jd, false, geo, b, v, r));
    ASSERT_TRUE(ephemeris_position(1, jd, true, helio, b, v, r));
    EXPECT_NEAR(std::fabs(arc_difference(geo, helio)), 180.0, 1e-9) << jd;
  }
}

TEST(EphemerisBody, NodesAndLilithNeedNoFile) {
  // AD 3500, far beyond the delivered files.
  testing::internal::CaptureStderr();
  double l, b, v, r;
  for (int object : {16, 17}) EXPECT_TRUE(ephemeris_position(object, 3000000.0, false, l, b, v, r)) << object;
  EXPECT_FALSE(ephemeris_position(6, 3000000.0, false, l, b, v, r));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("Ephemeris file LRZ5_29 not found."), 0u) << err;
}

TEST(EphemerisBody, RejectsNumbersOutOfRange) {
  testing::internal::CaptureStderr();
  double l, b, v, r;
  for (int object : {0, 18, 41, -1}) EXPECT_FALSE(ephemeris_position(object, 2451545.0, false, l, b, v, r));
  for (int body : {-1, 18}) EXPECT_EQ(compute_ephemeris_body(body, 0.0, false, l, r, b, v), -1);
  double z, dl, dr, dz;
  for (int body : {-1, 1}) EXPECT_EQ(inner_planet_position(body, 0.0, l, r, z, dl, dr, dz), -1);
  EXPECT_EQ(file_body_position(BODY_MARS, 0.0, l, r, z, dl, dr, dz), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The theory against tools/ephemeris/theory.py, a model of it written
// apart, with the same tables: every term and constant must agree.
TEST(AnalyticTheory, AgreesWithAnIndependentModel) {
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/calc/data/analytic_theory.txt");
  ASSERT_TRUE(in);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double t, a, b, c;
    int body;
    fields >> t >> body >> a >> b >> c;
    update_mean_elements(t);
    double l, r, z;
    if (body == ANALYTIC_MOON) {
      moon_position(l, r, z);
      EXPECT_NEAR(std::asin(z / r) * DEGREES_PER_RADIAN, c, 1e-9) << line;
    } else {
      double dl, dr, dz;
      ASSERT_EQ(inner_planet_position(body, t, l, r, z, dl, dr, dz), 0);
      EXPECT_NEAR(z, c, 1e-12) << line;
    }
    EXPECT_NEAR(arc_difference(l, a), 0.0, 1e-9) << line;
    EXPECT_NEAR(r, b, 1e-12) << line;
    ++count;
  }
  EXPECT_EQ(count, 40);
}

// The fitted tables are made again by a tool; the rows and values the
// theory fixes must come through it unchanged.
bool same_term(const PerturbationTerm& a, const PerturbationTerm& b) {
  return a.k == b.k && a.j == b.j && a.lon_amplitude == b.lon_amplitude && a.lon_phase == b.lon_phase &&
         a.log_radius_amplitude == b.log_radius_amplitude && a.radius_phase == b.radius_phase &&
         a.perturber == b.perturber;
}

template <size_t N>
int terms_before_end(const std::array<PerturbationTerm, N>& table) {
  int n = 0;
  while (table[n].k != SERIES_END) ++n;
  return n;
}

template <size_t N>
bool holds(const std::array<PerturbationTerm, N>& table, const PerturbationTerm& row) {
  for (const PerturbationTerm& t : table) {
    if (same_term(t, row)) return true;
  }
  return false;
}

TEST(SeriesTables, KeepTheRowsTheTheoryFixes) {
  EXPECT_EQ(terms_before_end(earth_series), 86);
  EXPECT_EQ(terms_before_end(mercury_series), 24);
  EXPECT_EQ(terms_before_end(venus_series), 22);
  EXPECT_EQ(terms_before_end(mars_series), 62);
  EXPECT_TRUE(same_term(earth_series[0], {-1, 1, 0.013, 243.0, 28, 335.0, 8}));
  EXPECT_TRUE(same_term(mercury_series[0], {1, -1, 0.711, 35.47, 491, 305.28, 4}));
  EXPECT_TRUE(same_term(venus_series[0], {-1, 2, 0.264, -19.2, 175, 251.1, 8}));
  EXPECT_TRUE(same_term(mars_series[0], {-1, 1, 0.115, 65.84, 684, 156.14, 12}));
  EXPECT_TRUE(holds(earth_series, {1, -1, 7.208, 179.53, 7067, 89.55, 2}));
  EXPECT_TRUE(holds(earth_series, {-2, 2, 5.526, 148.31, 6842, 58.32, 0}));
  EXPECT_TRUE(holds(mercury_series, {5, -2, 7.356, -12.22, 282, 255.43, 4}));
  EXPECT_TRUE(holds(mercury_series, {2, -1, 3.724, 160.69, 899, 70.49, 4}));
  EXPECT_TRUE(holds(venus_series, {2, -2, 11.261, 148.23, 9772, 58.21, 9}));
  EXPECT_TRUE(holds(venus_series, {3, -3, 7.128, -2.57, 8271, 267.42, 9}));
  EXPECT_TRUE(holds(mars_series, {1, -1, 25.384, 48.96, 23116, 318.87, 14}));
  EXPECT_TRUE(holds(mars_series, {2, -1, 21.869, 188.35, 16624, 98.33, 14}));

  const auto same_lunar = [](const LunarTerm& a, const LunarTerm& b) {
    return a.moon_anomaly == b.moon_anomaly && a.sun_anomaly == b.sun_anomaly &&
           a.latitude_argument == b.latitude_argument && a.elongation == b.elongation &&
           a.longitude == b.longitude && a.latitude == b.latitude && a.parallax == b.parallax;
  };
  EXPECT_TRUE(same_lunar(lunar_terms.front(), {0, 0, 0, 4, 13.902, 14.06, 0.2607}));
  EXPECT_TRUE(same_lunar(lunar_terms.back(), {2, -1, 0, -1, -0.352, -0.37, -0.0028}));
  const LunarTerm fixed[] = {
      {1, 0, 0, 0, 22639.5, 22609.1, 186.5398}, {1, 0, 0, -2, -4586.465, -4578.13, 34.3117},
      {0, 0, 0, 2, 2369.912, 2373.36, 28.2333}, {2, 0, 0, 0, 769.016, 767.96, 10.1657},
      {0, 1, 0, 0, -668.146, -126.98, -0.3997}, {0, 0, 2, 0, -411.608, -0.2, -0.0124}};
  for (const LunarTerm& row : fixed) {
    bool found = false;
    for (const LunarTerm& t : lunar_terms) found = found || same_lunar(t, row);
    EXPECT_TRUE(found) << row.longitude;
  }

  const int years[] = {1637, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 1980, 1990, 1999, 2000};
  const int values[] = {6780, 4800, 900, 1300, 1370, 710, -272, 2915, 5054, 5686, 6250, 6300};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(delta_t_table[years[i] - 1637], values[i]) << years[i];
}

TEST(Kepler, SolvesTheEquation) {
  for (double e : {0.0, 0.0167, 0.2056, 0.9}) {
    for (double m : {0.0, 1.0, 45.0, 179.0, 180.0, 300.0}) {
      const double E = solve_kepler(m, e, 3e-7);
      EXPECT_NEAR(E - e * std::sin(E), m / DEGREES_PER_RADIAN, 1e-8) << e << " " << m;
    }
  }
  EXPECT_DOUBLE_EQ(solve_kepler(180.0, 0.5, 3e-7), PI);
}

// Bad files in the first data directory: each fails the body with a
// warning (or, for a directory, is passed over for the delivered file),
// and nothing is read from outside a file.
TEST_F(Ephemeris, BadFilesFailTheBody) {
  const std::string good = testsupport::read_file(DATA + "LRZ5_24");
  std::mt19937 random(24);
  std::string noise(good.size(), '\0');
  for (char& c : noise) c = static_cast<char>(random());
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"truncated in a record", good.substr(0, 38520 + 30)},
      {"one record short", good.substr(0, good.size() - 60)},
      {"an asteroid file", testsupport::read_file(DATA + "CPJV_24")},
      {"random bytes", noise},
      {"another span", testsupport::read_file(DATA + "LRZ5_23")},
  };
  for (const Case& c : cases) {
    close_ephemeris_files();
    TempDir dir;
    dir.write("LRZ5_24", c.content);
    setenv("ZDVN5.40", dir.path().c_str(), 1);
    testing::internal::CaptureStderr();
    double l, r, z, dl, dr, dz;
    EXPECT_EQ(file_body_position(BODY_JUPITER, engine_time(2451545.0), l, r, z, dl, dr, dz), -1) << c.what;
    // The next request tries again and fails again.
    EXPECT_EQ(file_body_position(BODY_PLUTO, engine_time(2451545.0), l, r, z, dl, dr, dz), -1) << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Seek error in file LRZ5_24 at position"), std::string::npos) << c.what << ": " << err;
  }
  close_ephemeris_files();
  TempDir dir;
  ASSERT_EQ(mkdir(dir.file("LRZ5_24").c_str(), 0700), 0);
  setenv("ZDVN5.40", dir.path().c_str(), 1);
  double l, r, z, dl, dr, dz;
  EXPECT_EQ(file_body_position(BODY_JUPITER, engine_time(2451545.0), l, r, z, dl, dr, dz), 0);
}

// Records with no position (Chiron before AD 675, every body before 3000
// BC) fail the body like a record that cannot be read.
TEST_F(Ephemeris, MissingRecordsFailTheBody) {
  testing::internal::CaptureStderr();
  double l, r, z, dl, dr, dz;
  EXPECT_EQ(file_body_position(BODY_CHIRON, engine_time(1950000.0), l, r, z, dl, dr, dz), -1);
  EXPECT_EQ(file_body_position(BODY_CERES, engine_time(610000.0), l, r, z, dl, dr, dz), -1);
  EXPECT_EQ(file_body_position(BODY_PLUTO, engine_time(610000.0), l, r, z, dl, dr, dz), -1);
  for (double jd : {1970000.0, 2370000.0, 2800000.0}) {
    EXPECT_EQ(file_body_position(BODY_CHIRON, engine_time(jd), l, r, z, dl, dr, dz), 0) << jd;
  }
  EXPECT_EQ(file_body_position(BODY_CERES, engine_time(630000.0), l, r, z, dl, dr, dz), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Seek error in file CHI_19 at position"), std::string::npos) << err;
  EXPECT_NE(err.find("Seek error in file CPJV_6 at position"), std::string::npos) << err;
  EXPECT_NE(err.find("Seek error in file LRZ5_6 at position"), std::string::npos) << err;
}

}  // namespace

namespace {

// A block that fails part-way has already overwritten some of the buffered
// records of the block before it; asking for that earlier block again must
// read it anew rather than interpolate the mixed records.
TEST_F(Ephemeris, AFailedBlockLeavesNoStaleRecords) {
  TempDir dir;
  dir.write("LRZ5_24", testsupport::read_file(DATA + "LRZ5_24"));
  dir.write("LRZ5_25", "");
  setenv("ZDVN5.40", dir.path().c_str(), 1);
  // The block of 2499680.5 lies wholly in file 24; that of 2499760.5 takes
  // its last record from file 25, which is empty.
  double l, r, z, dl, dr, dz;
  ASSERT_EQ(file_body_position(BODY_JUPITER, engine_time(2499700.0), l, r, z, dl, dr, dz), 0);
  const double first = l;
  testing::internal::CaptureStderr();
  EXPECT_EQ(file_body_position(BODY_JUPITER, engine_time(2499780.0), l, r, z, dl, dr, dz), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Seek error in file LRZ5_25 at position 0."), std::string::npos) << err;
  ASSERT_EQ(file_body_position(BODY_JUPITER, engine_time(2499700.0), l, r, z, dl, dr, dz), 0);
  EXPECT_DOUBLE_EQ(l, first);
}

}  // namespace
