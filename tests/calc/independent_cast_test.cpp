// Whole casts against a second implementation written independently of this
// code (tools/reference/independent_cast.py): every formula, constant, sign,
// iteration count and step of the cast must agree with it to the last
// figure a display can show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/cast_fixture.h"

namespace {

// One block of the fixture file, from its "chart" line to its "end" line. The cusp and order
// arrays have one spare element so that cusps 1..12 and star ranks 1..47 index them directly;
// element 0 is not read.
struct ExpectedCast {
  std::string settings_line;
  // month day year time daylight zone longitude latitude, then the settings.
  std::vector<double> fields;
  double t, asc, mc, ramc_value, obliquity_value, offset, zone;
  double cusp[13];
  double longitude[OBJECT_COUNT], latitude[OBJECT_COUNT], velocity[OBJECT_COUNT];
  int house[OBJECT_COUNT];
  int order[48];
};

// Reads line by line, the first word of each line choosing what it fills; lines with another first
// word are passed over. A record joins the result at "end", so a block cut short is dropped. A
// file that cannot be opened yields an empty vector, which the size check in the test turns into a
// failure.
std::vector<ExpectedCast> load_casts() {
  std::vector<ExpectedCast> casts;
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/calc/data/independent_casts.txt");
  std::string line;
  ExpectedCast c{};
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "chart") {
      // Starting from an empty record matters because the fields are appended below: without it
      // the second chart's numbers would follow the first's and load() would read the first chart
      // again.
      c = ExpectedCast{};
      // Skips the five letters of "chart" and the space after them; the rest names the case in
      // failure messages.
      c.settings_line = line.substr(6);
      double v;
      while (words >> v) c.fields.push_back(v);
    } else if (kind == "values") {
      words >> c.t >> c.asc >> c.mc >> c.ramc_value >> c.obliquity_value >> c.offset >> c.zone;
    } else if (kind == "cusps") {
      for (int i = 1; i <= 12; ++i) words >> c.cusp[i];
    } else if (kind == "object") {
      int i;
      words >> i;
      words >> c.longitude[i] >> c.latitude[i] >> c.velocity[i] >> c.house[i];
    } else if (kind == "order") {
      for (int k = 1; k <= 47; ++k) words >> c.order[k];
    } else if (kind == "end") {
      casts.push_back(c);
    }
  }
  return casts;
}

double circular(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d < 180.0 ? d : 360.0 - d;
}

class IndependentCast : public CastTest {
 protected:
  // Loads the chart and settings of one line of the fixture.
  static void load(const std::vector<double>& f) {
    // The daylight field stands fifth in the file but is the last argument here.
    set_chart(static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]), f[3], f[5], f[6], f[7],
              f[4]);
    settings.house_system = static_cast<int>(f[8]);
    settings.sidereal = f[9] != 0;
    settings.sidereal_offset = f[10];
    settings.center_object = static_cast<int>(f[11]);
    settings.listing_relative_speed = f[12] != 0;
    settings.true_node = f[13] != 0;
    settings.include_uranians = f[14] != 0;
    settings.include_stars = static_cast<int>(f[15]);
    settings.right_ascension = f[16] != 0;
    settings.progress = f[17] != 0;
    settings.solar_arc = f[18] != 0;
    progression_jd = f[19];
    settings.progression_days = f[20];
    settings.harmonic = static_cast<int>(f[21]);
    settings.object_on_angle = static_cast<int>(f[22]);
    settings.flip_houses = f[23] != 0;
    settings.decan = f[24] != 0;
    settings.navamsa = f[25] != 0;
    settings.geodetic_houses = f[26] != 0;
    settings.cusps_as_house_positions = f[27] != 0;
    settings.night_parts_mode = static_cast<int>(f[28]);
    // Bit i restricts object i, so a mask of 5 restricts objects 0 and 2. Forty bits need a long
    // long, and a double holds such integers exactly.
    const long long mask = static_cast<long long>(f[29]);
    for (int i = 0; i < 40; ++i) object_restricted[i] = (mask >> i & 1) != 0;
  }
};

TEST_F(IndependentCast, EveryNumberOfTheCastAgrees) {
  const std::vector<ExpectedCast> casts = load_casts();
  // Without this, a lost or shortened fixture would leave the loop little or nothing to compare
  // and the test would pass.
  ASSERT_GE(casts.size(), 20u);
  for (const ExpectedCast& c : casts) {
    reset_globals();
    load(c.fields);
    testing::internal::CaptureStderr();
    const double t = cast_chart();
    testing::internal::GetCapturedStderr();
    // A harmonic multiplies the last bits of a longitude with it.
    const double tolerance = 1e-9 * settings.harmonic;
    SCOPED_TRACE(c.settings_line);
    EXPECT_NEAR(t, c.t, 1e-12);
    EXPECT_NEAR(circular(ascendant, c.asc), 0, 1e-9);
    EXPECT_NEAR(circular(midheaven, c.mc), 0, 1e-9);
    EXPECT_NEAR(ramc, c.ramc_value, 1e-11);
    EXPECT_NEAR(obliquity, c.obliquity_value, 1e-13);
    EXPECT_NEAR(zodiac_offset, c.offset, 1e-9);
    EXPECT_NEAR(chart_slots[SLOT_CURRENT].zone, c.zone, 1e-12);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(circular(set().cusp[i], c.cusp[i]), 0, 1e-9) << "cusp " << i;
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      EXPECT_NEAR(circular(set().longitude[i], c.longitude[i]), 0, tolerance) << "object " << i;
      EXPECT_NEAR(set().latitude[i], c.latitude[i], 1e-9) << "object " << i;
      // Relative above a speed of 1 and absolute below it: an expected 13 allows 1.3e-11, an
      // expected 0.01 allows 1e-12.
      EXPECT_NEAR(set().velocity[i], c.velocity[i], 1e-12 * std::fmax(1.0, std::fabs(c.velocity[i])))
          << "object " << i;
      EXPECT_EQ(set().house[i], c.house[i]) << "object " << i;
    }
    if (settings.include_stars != 0) {
      for (int k = 1; k <= 47; ++k) EXPECT_EQ(star_order[k], c.order[k]) << "star " << k;
    }
  }
}

}  // namespace
