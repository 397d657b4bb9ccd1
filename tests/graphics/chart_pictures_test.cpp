// The graphic charts of one chart as users draw them: the built program with
// the sample chart and "-X" switches, each picture compared pixel for pixel
// with its reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/picture_fixture.h"
#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::joined;
using testsupport::run_zodivane;
using testsupport::TempDir;

struct Picture {
  const char* name;
  std::vector<std::string> chart;  // empty: the sample chart
  std::vector<std::string> switches;
};

void expect_pictures(const std::vector<Picture>& pictures) {
  TempDir dir;
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    std::string path = dir.file(std::string(picture.name) + ".bmp");
    std::vector<std::string> chart = picture.chart.empty() ? testsupport::SAMPLE_CHART : picture.chart;
    auto run = run_zodivane(joined(joined({"-X", "-Xo", path}, chart), picture.switches));
    EXPECT_EQ(run.status, 0) << run.err;
    picturetest::expect_reference_picture(picture.name, path);
  }
}

TEST(ChartPictures, Wheels) {
  expect_pictures({
      {"wheel", {}, {}},
      {"wheel_monochrome", {}, {"-Xm"}},
      {"wheel_reversed", {}, {"-Xr"}},
      {"house_wheel_large", {}, {"-w", "-Xs", "300"}},
      {"wheel_smallest", {}, {"-Xw", "180", "-Xs", "100"}},
      // Without the column the information goes to the bottom line.
      {"wheel_info_line", {}, {"-v0", "-Xm"}},
      {"wheel_no_info", {}, {"-Xt", "-Xu"}},
      // "_Xi" leaves the aspect lines out; "_I" draws its corner pattern.
      {"wheel_pattern", {}, {"-Xi", "-I"}},
      {"wheel_fans_monochrome", {}, {"-I", "81", "-Xm", "-Xr"}},
      {"wheel_moon_on_top_flipped", {}, {"-X2", "Moon", "-f"}},
      {"wheel_every_object", {}, {"-R1", "-Xs", "400", "-Xw", "1200"}},
  });
}

TEST(ChartPictures, AspectGrids) {
  expect_pictures({
      {"grid", {}, {"-g"}},
      {"grid_large_applying", {}, {"-ga", "-Xs", "300"}},
      {"grid_transposed_monochrome", {}, {"-g", "-Xi", "-Xm", "-YXg", "12"}},
  });
}

TEST(ChartPictures, CalendarsAndDispositors) {
  const std::vector<std::string> reform = {"-qa", "10", "15", "1582", "12:00", "0", "0E00", "51N30"};
  expect_pictures({
      {"calendar_month", {}, {"-K"}},
      {"calendar_year", {}, {"-Ky"}},
      // October 1582 runs from the 4th straight on to the 15th.
      {"calendar_reform_plain", reform, {"-K", "-Xt", "-Xi", "-Xr"}},
      {"calendar_year_wide", {}, {"-Ky", "-Xw", "1500", "480", "-Xs", "100"}},
      {"dispositors", {}, {"-j"}},
      {"dispositors_monochrome", {}, {"-j", "-Xi", "-Xm", "-Xs", "300", "-Xw", "720"}},
  });
}

TEST(ChartPictures, HorizonAndSpace) {
  expect_pictures({
      {"horizon", {}, {"-Z"}},
      {"horizon_modified_large", {}, {"-Z", "-Xi", "-Xs", "300", "-Xw", "720", "480"}},
      // Without the bottom line the polar view has room for its south letter.
      {"horizon_polar_monochrome", {}, {"-Z0", "-Xm", "-Xt"}},
      {"horizon_polar_stars", {}, {"-Z0", "-U", "-Xw", "900"}},
      {"space", {}, {"-S"}},
      // At 400 percent only the bodies within about 1 AU are drawn.
      {"space_near_reversed", {}, {"-S", "-Xs", "400", "-Xi", "-Xr"}},
  });
}

TEST(ChartPictures, EphemerisGraphs) {
  expect_pictures({
      {"ephemeris_month", {}, {"-E"}},
      // "_Xi" leaves the Moon out; a leap year has 366 rows.
      {"ephemeris_year_modified",
       {"-qa", "2", "29", "2000", "12:00", "0", "0E00", "51N30"},
       {"-Ey", "-Xi", "-Xm"}},
  });
}

}  // namespace
