// PNG pictures: the same pixels and palette as the bitmap of the same
// picture, read back by an independent decoder, and the same bytes for the
// same picture.
#include "graphics/png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/charts.h"
#include "data/settings.h"
#include "graphics/canvas.h"
#include "graphics/pipeline.h"
#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::TempDir;
using testsupport::with_sample_chart;

// The pixel dump of a picture file by the independent reader of its kind.
std::string pixels_of(const TempDir& dir, const std::string& name, const std::string& reader) {
  const std::string dump = dir.file(name + ".txt"), log = dir.file(name + ".log");
  const std::string command = "python3 " ZDVN_TEST_DATA "/graphics/" + reader + " --pixels '" + dump + "' '" +
                              dir.file(name) + "' > '" + log + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << dir.read(name + ".log");
  return dir.read(name + ".txt");
}

TEST(PngNames, OnlyAPngEndingAsksForAPng) {
  struct Case {
    const char* name;
    bool png;
  } cases[] = {{"wheel.png", true}, {"WHEEL.PNG", true},      {".png", true},      {"wheel.bmp", false},
               {"png", false},      {"wheel.png.bmp", false}, {"wheelpng", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(png_file_name(c.name), c.png) << c.name;
  EXPECT_FALSE(png_file_name(nullptr));
}

TEST(PngPictures, SamePixelsAsTheBitmapAndStableBytes) {
  if (!png_available()) GTEST_SKIP() << "built without zlib";
  struct Case {
    std::vector<std::string> words;
    const char* bits;
  } cases[] = {{{"-X"}, "4"}, {{"-X", "-Xm"}, "1"}, {{"-X", "-Xw", "181", "185"}, "4"}, {{"-X", "-XW"}, "4"}};
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* name : {"a.png", "b.png", "a.bmp"}) {
      const auto run = run_zodivane(with_sample_chart(testsupport::joined(c.words, {"-Xo", dir.file(name)})));
      ASSERT_EQ(run.status, 0) << run.err;
    }
    const std::string png = pixels_of(dir, "a.png", "read_png.py");
    EXPECT_EQ(dir.read("a.png.log").substr(dir.read("a.png.log").rfind(' ') + 1), std::string(c.bits) + "\n");
    EXPECT_EQ(png, pixels_of(dir, "a.bmp", "read_bmp.py")) << c.words.back();
    EXPECT_EQ(dir.read("a.png"), dir.read("b.png"));
  }
}

// A picture drawn in process into chart.png, whole or in bands.
class PngRun : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_settings_ = settings;
    saved_main_ = chart_slots[SLOT_MAIN];
    chart_slots[SLOT_MAIN] = {1, 8, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
    path_ = dir_.file("chart.png");
    settings.graphics = true;
    settings.output_file_name = path_.c_str();
    settings.listing_relative_speed = true;  // an information line across the bands
    settings.canvas_width = 241;             // an odd width: a spare nibble in each row
    settings.canvas_height = 481;
    settings.bitmap_mode = 'B';
  }
  void TearDown() override {
    settings = saved_settings_;
    chart_slots[SLOT_MAIN] = saved_main_;
    canvas_memory_limit = 0;
  }
  // The file and the messages of a run whose picture memory is limit bytes
  // (0 for no limit).
  std::pair<std::string, std::string> picture(long long limit) {
    canvas_memory_limit = limit;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(run_graphics());
    const std::string err = testing::internal::GetCapturedStderr();
    canvas_memory_limit = 0;
    return {testsupport::read_file(path_), err};
  }
  TempDir dir_;
  std::string path_;
  Settings saved_settings_;
  ChartRecord saved_main_;
};

// Where memory is short the picture is drawn in bands, the bottom band
// first, as for a bitmap; the PNG gathers them into the same file as one
// drawn whole, in colour and in monochrome.
TEST_F(PngRun, BandsMakeTheSameFileAsOnePass) {
  if (!png_available()) GTEST_SKIP() << "built without zlib";
  for (const bool color : {true, false}) {
    settings.graphics_color = color;
    const auto whole = picture(0);
    ASSERT_EQ(whole.first.substr(1, 3), "PNG");
    // Two bands of 241 rows, then four of 121 (the bottom one 118).
    for (const long long limit : {121LL * 241, 121LL * 121}) {
      const auto banded = picture(limit);
      EXPECT_NE(banded.second.find("Writing part 2 of chart bitmap to file."), std::string::npos);
      EXPECT_TRUE(banded.first == whole.first) << "colour " << color << ", limit " << limit;
    }
  }
}

// A build without zlib writes the bitmap under the PNG name and says so
// once, not once a band.
TEST_F(PngRun, WithoutZlibABitmapIsWrittenAndSaidOnce) {
  if (png_available()) GTEST_SKIP() << "built with zlib";
  const auto banded = picture(121LL * 121);
  EXPECT_EQ(banded.first.substr(0, 2), "BM");
  const std::string warning = "PNG pictures need zlib, which this build does not have: a bitmap is written.";
  const std::size_t at = banded.second.find(warning);
  ASSERT_NE(at, std::string::npos) << banded.second;
  EXPECT_EQ(banded.second.find(warning, at + 1), std::string::npos) << banded.second;
}

}  // namespace
