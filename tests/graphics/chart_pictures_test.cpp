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
      // The bottom line is cut to the picture's width.
      {"wheel_smallest_info_line", {}, {"-v0", "-Xw", "180", "-Xs", "100"}},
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

TEST(ChartPictures, Sectors) {
  expect_pictures({
      {"sectors", {}, {"-l"}},
      // "_Xi": no aspect lines; "_v0": no column, the information at the bottom.
      {"sectors_modified_monochrome", {}, {"-l", "-Xi", "-Xm", "-v0"}},
      {"sectors_large", {}, {"-l", "-Xs", "300", "-Xw", "800"}},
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

// Two charts from chart info files, cast by the relationship modes.
TEST(ChartPictures, Comparisons) {
  TempDir files;
  files.write("first.dat",
              "@0102  ; Zodivane chart info.\n-qb Aug 1 1995 6:30pm ST +5:00 122:20W 47:36N\n-zi \"Sample\" "
              "\"Seattle\"\n");
  files.write("second.dat",
              "@0102  ; Zodivane chart info.\n-qb Jun 21 2000 12:00pm ST +0:00 0:10W 51:30N\n-zi \"Second\" "
              "\"London\"\n");
  const std::vector<std::string> charts = {files.file("first.dat"), files.file("second.dat")};
  expect_pictures({
      {"comparison_bi_wheel", joined({"-r0"}, charts), {}},
      // The column shows the transiting chart; the Moon, restricted as a
      // transiting body, is left out of the outer ring.
      {"comparison_transits", joined({"-rt"}, charts), {"-Xr"}},
      {"comparison_grid_labelled", joined({"-r0"}, charts), {"-g", "-Xs", "300", "-YXg", "14"}},
  });
}

// Every chart kind at the smallest and the largest size, with every object
// and star shown and long names: the program ends normally and writes a
// whole bitmap of the size asked for (the sanitizer build checks that
// nothing is drawn outside the canvas).
TEST(ChartPictures, EveryKindAtTheExtremeSizes) {
  const std::string name(255, 'N'), place(255, 'P');
  const std::vector<std::string> kinds[] = {{},     {"-w"},  {"-g"}, {"-Z"}, {"-Z0"}, {"-S"},
                                            {"-K"}, {"-Ky"}, {"-j"}, {"-E"}, {"-Ey"}};
  struct Size {
    std::vector<std::string> switches;
    unsigned side;
  };
  const Size sizes[] = {{{"-Xw", "180", "-Xs", "100"}, 180}, {{"-Xw", "2730", "-Xs", "400"}, 2730}};
  TempDir dir;
  std::string path = dir.file("extreme.bmp");
  for (const auto& kind : kinds) {
    for (const Size& size : sizes) {
      std::vector<std::string> words = joined({"-X", "-Xo", path, "-R1"}, testsupport::SAMPLE_CHART);
      words = joined(joined(joined(words, {"-zi", name, place}), kind), size.switches);
      SCOPED_TRACE((kind.empty() ? std::string("wheel") : kind[0]) + " at " + std::to_string(size.side));
      auto run = run_zodivane(words);
      EXPECT_EQ(run.status, 0) << run.err;
      std::string file = testsupport::read_file(path);
      ASSERT_GE(file.size(), 118u);
      unsigned width = picturetest::read_u32(file, 18), height = picturetest::read_u32(file, 22);
      EXPECT_EQ(file.size(), 118u + 4u * ((width - 1) / 8 + 1) * height);
      EXPECT_LE(width, 2730u);
      EXPECT_LE(height, 2730u);
    }
  }
}

}  // namespace
