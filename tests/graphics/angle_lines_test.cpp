// The planetary angle lines map: its lines run through the places the
// angle-line table names, its labels keep apart, and odd places and sizes
// draw without fault.
#include "graphics/angle_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas_fixture.h"
#include "graphics/picture_fixture.h"
#include "graphics/pipeline.h"
#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::joined;
using testsupport::run_zodivane;
using testsupport::TempDir;

// The colour of pixel (x, y) of a 4-bit bitmap file.
int file_pixel(const std::string& file, int x, int y) {
  int width = static_cast<int>(picturetest::read_u32(file, 18)),
      height = static_cast<int>(picturetest::read_u32(file, 22));
  std::size_t row = 4 * static_cast<std::size_t>((width - 1) / 8 + 1);
  unsigned char byte = static_cast<unsigned char>(
      file[118 + row * static_cast<std::size_t>(height - 1 - y) + static_cast<std::size_t>(x / 2)]);
  return x % 2 == 0 ? byte >> 4 : byte & 15;
}

// The longitudes (degrees west) of one row of the angle-line table, one
// per column; "--" columns are left out as NaN.
std::vector<double> table_row(const std::string& table, const std::string& label) {
  std::vector<double> values;
  std::size_t at = table.find(label);
  if (at == std::string::npos) return values;
  std::string line = table.substr(at + label.size(), table.find('\n', at) - at - label.size());
  for (std::size_t i = 0; i + 4 <= line.size(); i += 4) {
    std::string cell = line.substr(i, 4);
    if (cell.find("--") != std::string::npos) {
      values.push_back(std::nan(""));
      continue;
    }
    double degrees = std::atof(cell.c_str());
    values.push_back(cell[3] == 'e' ? -degrees : degrees);
  }
  return values;
}

TEST(AngleLinesMap, TheLinesRunThroughThePlacesTheTableNames) {
  // Three bodies at one pixel a degree: column 180 - west, row 91 - north.
  const std::vector<std::string> chart = joined(testsupport::SAMPLE_CHART, {"-R0", "Sun", "Moon", "Mars"});
  auto text = run_zodivane(joined({"-YQ", "0"}, joined(chart, {"-L"})));
  ASSERT_EQ(text.status, 0) << text.err;
  TempDir dir;
  std::string path = dir.file("lines.bmp");
  auto picture = run_zodivane(joined({"-X", "-Xo", path, "-Xs", "100"}, joined(chart, {"-L"})));
  ASSERT_EQ(picture.status, 0) << picture.err;
  std::string file = testsupport::read_file(path);
  ASSERT_EQ(picturetest::read_u32(file, 18), 360u);

  // Whether a pixel of colour lies within 2 columns and 1 row of (x, y).
  auto near = [&](double west, int y, int color) {
    int x = static_cast<int>(std::trunc(std::fmod(180.0 - west + 720.0, 360.0)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (file_pixel(file, (x + dx + 360) % 360, y + dy) == color) return true;
    return false;
  };
  std::vector<double> midheaven = table_row(text.out, "Midheav: ");
  ASSERT_EQ(midheaven.size(), 3u) << text.out;
  for (double west : midheaven)
    EXPECT_TRUE(near(west, 121, element_colors[1])) << "Midheaven line at " << west;
  int checked = 0;
  for (int latitude = 75; latitude >= -60; latitude -= 5) {
    char label[32];
    std::snprintf(label, sizeof label, "Asc@%2d%c: ", std::abs(latitude), latitude >= 0 ? 'n' : 's');
    std::vector<double> rising = table_row(text.out, label);
    label[0] = 'D', label[1] = 's', label[2] = 'c';
    std::vector<double> setting = table_row(text.out, label);
    ASSERT_EQ(rising.size(), 3u) << label;
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::isnan(rising[i])) continue;
      EXPECT_TRUE(near(rising[i], 91 - latitude, element_colors[0]))
          << "rising at " << latitude << ", " << rising[i];
      EXPECT_TRUE(near(setting[i], 91 - latitude, element_colors[2]))
          << "setting at " << latitude << ", " << setting[i];
      ++checked;
    }
  }
  EXPECT_GT(checked, 60);
}

TEST(AngleLinesMap, TheChartsPlaceSitsOnItsOwnMidheavenLine) {
  // Seattle, 122W20 47N36, at two pixels a degree: the Midheaven line of the
  // chart's Midheaven runs down column trunc(2 x (180 - 122.33)) = 115, and
  // the place's dot sits on it at row trunc(2 x (91 - 47.6)) = 86.
  TempDir dir;
  std::string path = dir.file("place.bmp");
  auto run = run_zodivane(joined(joined({"-X", "-Xo", path}, testsupport::SAMPLE_CHART), {"-L"}));
  ASSERT_EQ(run.status, 0) << run.err;
  std::string file = testsupport::read_file(path);
  EXPECT_EQ(file_pixel(file, 115, 86), general_colors[8]);
  int line = 0;
  for (int y = 40; y < 140; ++y) line += file_pixel(file, 115, y) == element_colors[1];
  EXPECT_GT(line, 50);
}

class LabelSpread : public canvastest::CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    settings.graphic_mode = GRAPHIC_ANGLE_LINES;
    canvas.glyph_scale = 2;  // labels keep 9.45 x 2 pixels apart on a map 720 wide
    positions.fill(-1.0);
  }
  LabelPositions positions;
};

TEST_F(LabelSpread, CloseLabelsMoveApartAndTheRestStay) {
  positions[1] = 100.0;   // the Sun's first entry
  positions[3] = 101.0;   // the Moon's
  positions[41] = 400.0;  // the Ascendant's, an object this map does not show ...
  positions[5] = 401.0;   // ... so only Mercury moves away from it
  positions[7] = 3.0;     // Venus and Mars crowd the left end
  positions[9] = 5.0;
  spread_label_positions(positions);
  EXPECT_GE(positions[3] - positions[1], 18.9);
  EXPECT_NEAR((positions[1] + positions[3]) / 2, 100.5, 4.0);
  EXPECT_EQ(positions[41], 400.0);
  EXPECT_GE(positions[5] - 400.0, 18.9);
  EXPECT_GE(positions[7], 0.0);
  EXPECT_GE(positions[9] - positions[7], 18.9);
  EXPECT_EQ(positions[2], -1.0);  // empty entries stay empty
}

TEST(AngleLinesMap, PolesDateLineAndSizesDrawWithoutFault) {
  struct Case {
    std::vector<std::string> chart;
    std::vector<std::string> switches;
  };
  const Case cases[] = {
      {{"-qa", "6", "21", "2000", "12:00", "0", "0E00", "90N00"}, {"-L0"}},
      {{"-qa", "12", "21", "2000", "0:00", "0", "0E00", "90S00"}, {"-L", "-Xs", "400"}},
      {{"-qa", "3", "20", "2000", "6:00", "0", "180W00", "0N00"}, {"-L", "-Xs", "100", "-Xi"}},
      {{"-qa", "3", "20", "2000", "6:00", "0", "179E59", "66N33"}, {"-L0", "-Xm", "-R1"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::string path = dir.file("lines.bmp");
    auto run = run_zodivane(joined(joined({"-X", "-Xo", path}, c.chart), c.switches));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(testsupport::read_file(path).size(), 118u);
  }
}

TEST(AngleLinesMap, Pictures) {
  struct Picture {
    const char* name;
    std::vector<std::string> switches;
  };
  const Picture pictures[] = {
      {"angle_lines", {"-L"}},
      // The latitude line of the place and a thick dot; Midheaven lines only.
      {"angle_lines_crossings_modified", {"-L0", "-Xi", "-Xs", "100"}},
      {"angle_lines_monochrome_large", {"-L", "-Xm", "-Xs", "300"}},
  };
  TempDir dir;
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    std::string path = dir.file(std::string(picture.name) + ".bmp");
    auto run = run_zodivane(joined(joined({"-X", "-Xo", path}, testsupport::SAMPLE_CHART), picture.switches));
    EXPECT_EQ(run.status, 0) << run.err;
    picturetest::expect_reference_picture(picture.name, path);
  }
}

}  // namespace
