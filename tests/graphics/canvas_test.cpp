#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas_fixture.h"

namespace {

using canvastest::drawn_pixels;
using canvastest::Pixel;
using canvastest::PixelSet;

// A zeroed, active canvas of the given size, holding the whole image or a band.
void make_canvas(int width, int height, int band_start = 0, int band_height = 0) {
  ASSERT_TRUE(allocate_canvas(width, height, band_height != 0 ? band_height : height));
  canvas.band_start = band_start;
  canvas.band_height = band_height;
  canvas.active = true;
  set_draw_color(9);
}

// The line walked one step at a time, the plain slow way: the reference
// the bounded line routine must agree with for every input.
PixelSet naive_line(long long x1, long long y1, long long x2, long long y2, long long skip, int width,
                    int height) {
  PixelSet set;
  if (skip < 0) skip = 0;
  long long x = x1, y = y1, k = 0;
  long long xs = x2 - x1 >= 0 ? 1 : -1, ys = y2 - y1 >= 0 ? 1 : -1;
  long long a = std::llabs(x2 - x1), b = std::llabs(y2 - y1);
  bool x_major = !(a < b);
  if (!x_major) std::swap(a, b);
  long long major_step = x_major ? xs : ys;
  long long e = a / 2 - ((a % 2 == 0 && major_step < 0) ? 1 : 0);
  for (long long i = 0; i <= a; ++i) {
    if (k == 0)
      set.insert({static_cast<int>(std::clamp<long long>(x, 0, width - 1)),
                  static_cast<int>(std::clamp<long long>(y, 0, height - 1))});
    k = k < skip ? k + 1 : 0;
    if (x_major)
      x += xs;
    else
      y += ys;
    e += b;
    if (e >= a) {
      e -= a;
      if (x_major)
        y += ys;
      else
        x += xs;
    }
  }
  return set;
}

class CanvasTest : public canvastest::CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    make_canvas(480, 480);
  }
};

TEST_F(CanvasTest, LinesPlotTheErrorTermPixels) {
  struct Case {
    int x1, y1, x2, y2, skip;
    PixelSet expected;
  };
  const std::vector<Case> cases = {
      {3, 4, 3, 4, 0, {{3, 4}}},
      {0, 0, 4, 2, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 0, 10, 0, 2, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}},
      {0,
       0,
       10,
       0,
       -3,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}},
      {5, 5, 5, 0, 1, {{5, 5}, {5, 3}, {5, 1}}},
      {0, 0, 3, 3, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    make_canvas(40, 40);
    draw_line(c.x1, c.y1, c.x2, c.y2, c.skip);
    EXPECT_EQ(drawn_pixels(), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(CanvasTest, LineAgreesWithTheStepByStepWalkOnAndOffTheImage) {
  // Small image, end points up to far off every side, all skips: the
  // shortcut over off-image stretches must plot exactly the walked pixels.
  std::srand(7);
  const int width = 23, height = 17;
  for (int trial = 0; trial < 3000; ++trial) {
    int span = trial % 3 == 0 ? 60 : 600;
    int x1 = std::rand() % (2 * span) - span, y1 = std::rand() % (2 * span) - span;
    int x2 = std::rand() % (2 * span) - span, y2 = std::rand() % (2 * span) - span;
    int skip = std::rand() % 4;
    make_canvas(width, height);
    draw_line(x1, y1, x2, y2, skip);
    ASSERT_EQ(drawn_pixels(), naive_line(x1, y1, x2, y2, skip, width, height))
        << x1 << "," << y1 << " to " << x2 << "," << y2 << " skip " << skip;
    if (skip == 0) {
      make_canvas(width, height);
      draw_line(x2, y2, x1, y1, 0);
      ASSERT_EQ(drawn_pixels(), naive_line(x1, y1, x2, y2, 0, width, height)) << "reverse differs";
    }
  }
}

TEST_F(CanvasTest, FarCoordinatesStayInBoundsAndTakeNoTime) {
  auto start = std::chrono::steady_clock::now();
  const int extremes[] = {INT_MIN, -1000000000, -3, 0, 479, 1000000000, INT_MAX};
  for (int x1 : extremes)
    for (int y1 : extremes)
      for (int x2 : extremes)
        for (int y2 : {INT_MIN, 240, INT_MAX}) {
          draw_line(x1, y1, x2, y2, 0);
          draw_line(x1, y1, x2, y2, 5);
          draw_clipped_line(x1, y1, x2, y2, 10, 10, 400, 400, 0);
          draw_wrapped_line(x1 < 0 ? 0 : x1, y1, x2, y2, 1, 478);
          draw_wrapped_line(x1 < 0 ? 0 : x1, y1, x2, y2, -1, 478);
          fill_block(x1, y1, x2, y2);
          draw_box(x1, y1, x2, y2, x2, y2);
          draw_thick_point(x1, y1);
        }
  draw_ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  draw_ellipse(INT_MAX, 0, INT_MIN, 479);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);
  // A diagonal across the whole int range passes through the image corner to corner.
  make_canvas(480, 480);
  draw_line(INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX, 0);
  for (int i = 0; i < 480; ++i) EXPECT_EQ(canvas_pixel(i, i), 9) << i;
}

TEST_F(CanvasTest, PointsClampOntoTheEdgeAndPackTwoPerByte) {
  draw_point(-5, 10);
  draw_point(500, 500);
  EXPECT_EQ(drawn_pixels(), (PixelSet{{0, 10}, {479, 479}}));

  make_canvas(480, 480);
  set_draw_color(9);
  draw_point(6, 0);
  set_draw_color(12);
  draw_point(7, 0);
  EXPECT_EQ(canvas.pixels[3], 0x9C);
  set_draw_color(5);
  draw_point(7, 0);  // rewriting one nibble keeps the other
  EXPECT_EQ(canvas.pixels[3], 0x95);

  make_canvas(480, 480);
  draw_thick_point(0, 0);
  EXPECT_EQ(drawn_pixels(), (PixelSet{{0, 0}, {1, 0}, {0, 1}}));

  canvas.active = false;
  make_canvas(10, 10);
  canvas.active = false;
  draw_point(1, 1);
  fill_block(0, 0, 9, 9);
  draw_line(0, 0, 9, 9, 0);
  draw_ellipse(0, 0, 9, 9);
  EXPECT_TRUE(drawn_pixels().empty());
}

TEST_F(CanvasTest, BlocksAreIntersectedWithTheImage) {
  fill_block(-10, -10, 5, 5);
  PixelSet square;
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 5; ++x) square.insert({x, y});
  EXPECT_EQ(drawn_pixels(), square);

  make_canvas(480, 480);
  fill_block(10, 0, 5, 0);
  fill_block(600, 0, 700, 10);
  fill_block(-50, 0, -1, 10);
  EXPECT_TRUE(drawn_pixels().empty());

  // Odd widths: the spare nibble of the last byte is never written.
  make_canvas(7, 3);
  fill_block(0, 0, 100, 100);
  EXPECT_EQ(drawn_pixels().size(), 21u);
  EXPECT_EQ(canvas.pixels[3], 0x90);
  // Blocks starting and ending on odd and even columns.
  for (int x1 = 0; x1 < 5; ++x1)
    for (int x2 = x1; x2 < 7; ++x2) {
      make_canvas(7, 1);
      fill_block(x1, 0, x2, 0);
      PixelSet row;
      for (int x = x1; x <= x2; ++x) row.insert({x, 0});
      EXPECT_EQ(drawn_pixels(), row) << x1 << ".." << x2;
    }
}

TEST_F(CanvasTest, BoxSidesLieInsideTheRectangle) {
  make_canvas(20, 20);
  draw_box(2, 3, 9, 10, 2, 1);
  PixelSet expected;
  for (int y = 3; y <= 10; ++y)
    for (int x = 2; x <= 9; ++x)
      if (y == 3 || y == 10 || x <= 3 || x >= 8) expected.insert({x, y});
  EXPECT_EQ(drawn_pixels(), expected);
}

TEST_F(CanvasTest, ClearFillsWithTheBackgroundUnlessTrailsAreKept) {
  make_canvas(9, 4);
  canvas.background_color = 15;
  clear_canvas();
  EXPECT_EQ(drawn_pixels().size(), 36u);
  EXPECT_EQ(canvas.current_color, 15);
  settings.keep_trails = true;
  canvas.background_color = 0;
  clear_canvas();
  EXPECT_EQ(drawn_pixels().size(), 36u);
}

TEST_F(CanvasTest, BandsKeepOnlyTheirOwnRows) {
  make_canvas(480, 600, 400, 200);
  draw_point(10, 399);
  EXPECT_TRUE(
      std::all_of(canvas.pixels.begin(), canvas.pixels.end(), [](unsigned char b) { return b == 0; }));
  draw_point(10, 400);
  EXPECT_EQ(canvas.pixels[5], 0x90);
  // A point below the image clamps onto its last row, which this band holds.
  draw_point(20, 10000);
  EXPECT_EQ(canvas_pixel(20, 599), 9);
  // Blocks are cut to the band: rows 400..599 only.
  make_canvas(480, 600, 400, 200);
  fill_block(0, 390, 1, 410);
  EXPECT_EQ(drawn_pixels().size(), 22u);
  EXPECT_EQ(canvas_pixel(0, 400), 9);
  EXPECT_EQ(canvas_pixel(0, 410), 9);
}

TEST_F(CanvasTest, EllipsesTouchTheirBox) {
  make_canvas(40, 40);
  draw_ellipse(10, 10, 10, 10);
  EXPECT_EQ(drawn_pixels(), (PixelSet{{10, 10}}));

  make_canvas(40, 40);
  draw_ellipse(0, 0, 20, 20);
  PixelSet pixels = drawn_pixels();
  EXPECT_TRUE(pixels.count({0, 10}));
  EXPECT_TRUE(pixels.count({20, 10}));
  EXPECT_TRUE(pixels.count({10, 0}));
  EXPECT_TRUE(pixels.count({10, 20}));
  for (const Pixel& p : pixels) {
    EXPECT_LE(p.first, 20);
    EXPECT_LE(p.second, 20);
  }
  // Symmetric about both axes of the box.
  for (const Pixel& p : pixels)
    EXPECT_TRUE(pixels.count({20 - p.first, p.second})) << p.first << "," << p.second;

  // Odd box sides: the centre and radii are cut to whole pixels, so the
  // right and bottom sides (21, 9) are not reached; the 181 points two
  // degrees apart, each cut toward the centre, joined by lines.
  make_canvas(40, 40);
  draw_ellipse(0, 0, 21, 9);
  PixelSet expected;
  int px = 20, py = 4;
  for (int degrees = 0; degrees <= 360; degrees += 2) {
    double angle = degrees / 57.29577951308232;
    int nx = 10 + static_cast<int>(std::cos(angle) * 10.5), ny = 4 + static_cast<int>(std::sin(angle) * 4.5);
    PixelSet part = naive_line(px, py, nx, ny, 0, 40, 40);
    expected.insert(part.begin(), part.end());
    px = nx;
    py = ny;
  }
  EXPECT_EQ(drawn_pixels(), expected);
  EXPECT_EQ(std::max_element(expected.begin(), expected.end())->first, 20);
}

TEST_F(CanvasTest, WrappedLinesSplitAtTheMapEdge) {
  draw_wrapped_line(-1, 0, 7, 9, 1, 100);
  EXPECT_EQ(drawn_pixels(), (PixelSet{{7, 9}}));

  make_canvas(480, 480);
  draw_wrapped_line(470, 100, 10, 120, 1, 478);
  PixelSet expected = naive_line(470, 100, 478, 109, 0, 480, 480);
  PixelSet second = naive_line(1, 109, 10, 120, 0, 480, 480);
  expected.insert(second.begin(), second.end());
  EXPECT_EQ(drawn_pixels(), expected);

  // A short segment is an ordinary line.
  make_canvas(480, 480);
  draw_wrapped_line(100, 100, 150, 120, 1, 478);
  EXPECT_EQ(drawn_pixels(), naive_line(100, 100, 150, 120, 0, 480, 480));

  // Segments that cross an edge, as the two pieces they are drawn as: to
  // the edge the segment leaves by, and on from the edge it comes back at.
  struct Crossing {
    int x1, y1, x2, y2, x_min;
    int leave_x, enter_x, y_edge;
  };
  const Crossing crossings[] = {
      // Leftwards from the left half: t = 9 x 20 / 18 + 0.5 = 10.5, cut to 10.
      {10, 100, 470, 120, 1, 1, 478, 110},
      // Upwards: t = 8 x -20 / 18 + 0.5 = -8.39, cut toward zero to -8.
      {470, 100, 10, 80, 1, 478, 1, 92},
      // Forward, jumping back to the left: it continues from the left edge.
      {470, 50, 20, 60, -1, 478, 1, 53},
      // Forward and rightwards beyond seven eighths of the map: taken as a wrap as well.
      {10, 50, 440, 60, -1, 478, 1, 55},
  };
  for (const Crossing& c : crossings) {
    make_canvas(480, 480);
    draw_wrapped_line(c.x1, c.y1, c.x2, c.y2, c.x_min, 478);
    PixelSet expected = naive_line(c.x1, c.y1, c.leave_x, c.y_edge, 0, 480, 480);
    PixelSet rest = naive_line(c.enter_x, c.y_edge, c.x2, c.y2, 0, 480, 480);
    expected.insert(rest.begin(), rest.end());
    EXPECT_EQ(drawn_pixels(), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
  // Forward and rightwards within seven eighths of the map: an ordinary line.
  make_canvas(480, 480);
  draw_wrapped_line(10, 50, 420, 60, -1, 478);
  EXPECT_EQ(drawn_pixels(), naive_line(10, 50, 420, 60, 0, 480, 480));

  // A narrow graph whose left margin (24 columns) is wider than the limit
  // for steps back (a quarter of half the map, 16 columns): a trail that
  // stays in its column or steps back a little is still an ordinary line,
  // and a jump from the right end back to the left still wraps.
  const Crossing narrow[] = {
      {60, 10, 60, 20, -24, 0, 0, 0},
      {60, 10, 57, 20, -24, 0, 0, 0},
      // t = (156 - 150) x 10 / (133 - 120) + 0.5 = 5.1, cut to 5.
      {150, 10, 30, 20, -24, 156, 24, 15},
  };
  for (const Crossing& c : narrow) {
    make_canvas(180, 180);
    draw_wrapped_line(c.x1, c.y1, c.x2, c.y2, c.x_min, 156);
    PixelSet expected;
    if (c.leave_x == 0) {
      expected = naive_line(c.x1, c.y1, c.x2, c.y2, 0, 180, 180);
    } else {
      expected = naive_line(c.x1, c.y1, c.leave_x, c.y_edge, 0, 180, 180);
      PixelSet rest = naive_line(c.enter_x, c.y_edge, c.x2, c.y2, 0, 180, 180);
      expected.insert(rest.begin(), rest.end());
    }
    EXPECT_EQ(drawn_pixels(), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(CanvasTest, ClippedLinesStopAtTheRectangle) {
  draw_clipped_line(50, 50, 150, 50, 0, 0, 100, 100, 0);
  PixelSet expected;
  for (int x = 50; x <= 100; ++x) expected.insert({x, 50});
  EXPECT_EQ(drawn_pixels(), expected);

  make_canvas(480, 480);
  draw_clipped_line(50, 50, 150, 150, 0, 0, 100, 80, 0);
  EXPECT_EQ(drawn_pixels(), naive_line(50, 50, 80, 80, 0, 480, 480));

  // An end beyond the left side moves along the line with the shift cut
  // toward zero: 50 - (-7 x -50) / 57 gives row 44, not 43.
  make_canvas(480, 480);
  draw_clipped_line(50, 0, -7, 50, 0, 0, 100, 100, 0);
  EXPECT_EQ(drawn_pixels(), naive_line(50, 0, 0, 44, 0, 480, 480));
  // Beyond the left and the top side: onto the left side (row -9), then from
  // there onto the top side (column 14).
  make_canvas(480, 480);
  draw_clipped_line(30, 10, -3, -10, 0, 0, 100, 100, 0);
  EXPECT_EQ(drawn_pixels(), naive_line(30, 10, 14, 0, 0, 480, 480));

  // Both ends beyond the same side: nothing divides by zero.
  make_canvas(480, 480);
  draw_clipped_line(-5, 10, -5, 20, 0, 0, 100, 100, 0);
  EXPECT_EQ(drawn_pixels(), naive_line(0, 10, 0, 20, 0, 480, 480));
}

TEST_F(CanvasTest, ColourSetupsForNormalReversedAndMonochrome) {
  object_colors.fill(9);
  settings.graphics_color = true;
  settings.graphics_reversed = false;
  setup_graphics_colors();
  EXPECT_EQ(canvas.foreground_color, 15);
  EXPECT_EQ(canvas.background_color, 0);
  EXPECT_EQ(canvas.secondary_color, 7);
  EXPECT_EQ(canvas.tertiary_color, 8);
  EXPECT_EQ(canvas.aspect_colors[1], aspect_colors[1]);
  EXPECT_EQ(canvas.element_colors[3], 12);
  EXPECT_EQ(canvas.object_colors[1], 9);

  settings.graphics_reversed = true;
  setup_graphics_colors();
  EXPECT_EQ(canvas.foreground_color, 0);
  EXPECT_EQ(canvas.background_color, 15);
  EXPECT_EQ(canvas.secondary_color, 8);
  EXPECT_EQ(canvas.tertiary_color, 7);

  for (bool reversed : {false, true}) {
    settings.graphics_reversed = reversed;
    settings.graphics_color = false;
    setup_graphics_colors();
    int fore = canvas.foreground_color;
    EXPECT_EQ(fore, reversed ? 0 : 15);
    EXPECT_EQ(canvas.secondary_color, fore);
    EXPECT_EQ(canvas.tertiary_color, fore);
    for (int c : canvas.general_colors) EXPECT_EQ(c, fore);
    for (int c : canvas.aspect_colors) EXPECT_EQ(c, fore);
    for (int c : canvas.element_colors) EXPECT_EQ(c, fore);
    for (int c : canvas.rainbow_colors) EXPECT_EQ(c, fore);
    for (int c : canvas.object_colors) EXPECT_EQ(c, fore);
  }
}

}  // namespace
