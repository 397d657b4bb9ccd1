// PNG pictures: the same pixels and palette as the bitmap of the same
// picture, read back by an independent decoder, and the same bytes for the
// same picture.
#include "graphics/png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
