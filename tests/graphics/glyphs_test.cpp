/*
 * Checks figure drawing pixel by pixel: the set of pixels a drawing leaves is compared with a set
 * built by hand, or with the same figure drawn straight through draw_turtle from the glyph tables.
 * These comparisons go through render, which sets up the canvas before it draws. The canvas, the
 * settings and the pen position are globals shared with the drawing code, so a setting changed in
 * a test stays in force for its later draws. A sheet of figures is also written as a bitmap and
 * compared byte for byte with a stored one.
 */
#include "graphics/glyphs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "data/settings.h"
#include "data/tables.h"
#include "graphics/bmp.h"
#include "graphics/canvas.h"
#include "graphics/canvas_fixture.h"
#include "graphics/glyph_tables.h"
#include "support/run_program.h"

namespace {

using canvastest::drawn_pixels;
using canvastest::PixelSet;

// The pixels one drawing leaves on a fresh 200 x 200 canvas at the given glyph scale.
PixelSet render(int scale, const std::function<void()>& draw) {
  // The canvas is allocated anew on every call, so a picture that is needed later has to be kept
  // as the returned set. Scale and colours must be in place before draw() runs.
  allocate_canvas(200, 200, 200);
  canvas.band_height = canvas.band_start = 0;
  canvas.active = true;
  canvas.glyph_scale = scale;
  canvas.text_scale = 1;
  canvas.background_color = 0;
  canvas.object_colors.fill(15);
  set_draw_color(15);
  draw();
  return drawn_pixels();
}

// Both ends count: row(10, 13, 10) holds four pixels, the start point of "R3" and its three steps.
// With x2 below x1 the set is empty.
PixelSet row(int x1, int x2, int y) {
  PixelSet set;
  for (int x = x1; x <= x2; ++x) set.insert({x, y});
  return set;
}

class GlyphsTest : public canvastest::CanvasFixture {};

TEST_F(GlyphsTest, TurtleCommands) {
  EXPECT_EQ(render(1, [] { draw_turtle("R3", 10, 10); }), row(10, 13, 10));
  // The scale multiplies the count: R3 at scale 2 makes 6 steps from x = 10 and ends at 16.
  EXPECT_EQ(render(2, [] { draw_turtle("R3", 10, 10); }), row(10, 16, 10));
  // B moves without drawing, and a count of 0 still marks the point under the pen: BR2 goes to (2,
  // 0) and D0 draws that one pixel.
  EXPECT_EQ(render(1, [] { draw_turtle("BR2D0", 0, 0); }), row(2, 2, 0));
  // N puts the pen back where its stroke began, so the second R2 retraces the first and ends at x
  // = 2. Without the return the row would reach x = 4.
  EXPECT_EQ(render(1, [] { draw_turtle("NR2R2", 0, 0); }), row(0, 2, 0));
  EXPECT_EQ(turtle_x, 2);
  EXPECT_EQ(turtle_y, 0);
  // B outweighs N: the blank move is not taken back, and the pen stays at y = -3.
  EXPECT_TRUE(render(1, [] { draw_turtle("BNU3", 0, 0); }).empty());
  EXPECT_EQ(turtle_x, 0);
  EXPECT_EQ(turtle_y, -3);
  EXPECT_EQ(render(1, [] { draw_turtle("d2", 5, 5); }), render(1, [] { draw_turtle("D2", 5, 5); }));
  EXPECT_EQ(render(1, [] { draw_turtle("bnr5nd1", 5, 5); }), (PixelSet{{10, 5}, {10, 6}}));
  // Each direction letter is its unit vector, y downwards.
  EXPECT_EQ(
      render(1, [] { draw_turtle("BR9NUNDNLNRNENFNGNH", 10, 10); }),
      (PixelSet{{19, 10}, {19, 9}, {19, 11}, {18, 10}, {20, 10}, {20, 9}, {20, 11}, {18, 11}, {18, 9}}));
  // Counts of more than one digit, and far off the canvas without harm.
  EXPECT_EQ(render(1, [] { draw_turtle("R12", 0, 0); }), row(0, 12, 0));
  // Nothing is expected of the pixels. The call has to return, although 99999999999999 exceeds a
  // 32-bit int even before the scale of 4 comes in.
  render(4, [] { draw_turtle("U99999999999999R99999999999D99999999999L999999", 100, 100); });
}

// An even scale takes the fine figure at half that scale, so scale 4 draws it at 2. Scales 1 and 3
// have no whole half and use the normal figure.
TEST_F(GlyphsTest, FineFiguresAtEvenScales) {
  auto sun = [] { draw_object_glyph(1, 100, 100); };
  auto turtle = [](const char* commands) { return [commands] { draw_turtle(commands, 100, 100); }; };
  EXPECT_EQ(render(2, sun), render(1, turtle(OBJECT_GLYPHS_FINE[1])));
  EXPECT_EQ(render(3, sun), render(3, turtle(OBJECT_GLYPHS[1])));
  EXPECT_EQ(render(4, sun), render(2, turtle(OBJECT_GLYPHS_FINE[1])));
  EXPECT_EQ(render(1, sun), render(1, turtle(OBJECT_GLYPHS[1])));
  // Mercury has no fine figure: its normal one is drawn at the scale in force.
  EXPECT_EQ(render(2, [] { draw_object_glyph(3, 100, 100); }), render(2, turtle(OBJECT_GLYPHS[3])));
  EXPECT_EQ(canvas.glyph_scale, 2);
  // House number 7 is drawn from the normal table at scale 2, while 8 has a fine figure and is
  // drawn at scale 1.
  EXPECT_EQ(render(2, [] { draw_house_number(7, 100, 100); }), render(2, turtle(HOUSE_NUMBER_GLYPHS[7])));
  EXPECT_EQ(render(2, [] { draw_house_number(8, 100, 100); }),
            render(1, turtle(HOUSE_NUMBER_GLYPHS_FINE[8])));
  // Numbers outside a table draw nothing.
  EXPECT_TRUE(render(2, [] {
                // The six calls share one canvas, so a single pixel from any of them fails the
                // check.
                draw_sign_glyph(14, 100, 100);
                draw_sign_glyph(-1, 100, 100);
                draw_house_number(13, 100, 100);
                draw_aspect_glyph(21, 100, 100);
                draw_object_glyph(88, 100, 100);
                draw_object_glyph(-1, 1, 1);
              }).empty());
}

TEST_F(GlyphsTest, AlternativeFiguresFollowTheGlyphChoice) {
  auto figure = [](const char* commands) {
    // Scale 3 is odd, so both sides of each comparison use the normal tables. At an even scale a
    // fine figure could be drawn instead.
    return render(3, [commands] { draw_turtle(commands, 100, 100); });
  };
  auto object = [](int o) { return render(3, [o] { draw_object_glyph(o, 100, 100); }); };
  auto sign = [](int s) { return render(3, [s] { draw_sign_glyph(s, 100, 100); }); };
  struct Case {
    int choice;
    bool ephemeris;
    int capricorn, uranus, pluto, lilith;
  };
  // Each decimal digit of the choice rules one figure: thousands Capricorn, hundreds Uranus, tens
  // Pluto, units Lilith. A 2 in the first three picks the alternative, so 2223 gives 13, 41 and
  // 42. For the units, 2 gives 43, 3 and 9 give 44, and 0 or 1 gives 17 with the ephemeris on but
  // 44 with it off.
  const Case cases[] = {
      {1111, false, 10, 8, 10, 44}, {1111, true, 10, 8, 10, 17}, {2000, false, 13, 8, 10, 44},
      {200, false, 10, 41, 10, 44}, {20, false, 10, 8, 42, 44},  {2, true, 10, 8, 10, 43},
      {3, true, 10, 8, 10, 44},     {9, true, 10, 8, 10, 44},    {2223, true, 13, 41, 42, 44},
      {0, true, 10, 8, 10, 17},
  };
  for (const Case& c : cases) {
    settings.glyph_choice = c.choice;
    settings.use_ephemeris = c.ephemeris;
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(sign(10), figure(SIGN_GLYPHS[static_cast<std::size_t>(c.capricorn)]));
    EXPECT_EQ(object(8), figure(OBJECT_GLYPHS[static_cast<std::size_t>(c.uranus)]));
    EXPECT_EQ(object(10), figure(OBJECT_GLYPHS[static_cast<std::size_t>(c.pluto)]));
    EXPECT_EQ(object(17), figure(OBJECT_GLYPHS[static_cast<std::size_t>(c.lilith)]));
  }
  // With parallels on, aspects 1 and 2 borrow figures 19 and 20, while aspect 3 keeps its own.
  settings.parallels = true;
  EXPECT_EQ(render(3, [] { draw_aspect_glyph(1, 100, 100); }), figure(ASPECT_GLYPHS[19]));
  EXPECT_EQ(render(3, [] { draw_aspect_glyph(2, 100, 100); }), figure(ASPECT_GLYPHS[20]));
  EXPECT_EQ(render(3, [] { draw_aspect_glyph(3, 100, 100); }), figure(ASPECT_GLYPHS[3]));
  settings.label_objects = false;
  EXPECT_TRUE(object(1).empty());
}

TEST_F(GlyphsTest, TextCellsFlagsAndLabels) {
  auto text = [](const char* t, int x, int y) { return render(1, [t, x, y] { draw_text(t, x, y, 0); }); };
  auto at = [](const char* commands, int x, int y) {
    return [commands, x, y] { draw_turtle(commands, x, y); };
  };
  // The expected picture sets the letters by hand, one cell of 6 pixels apart. The font table
  // starts at code 32, so 'A' (65) is entry 33.
  auto both = [&](int x, int y) {
    return render(1, [&] {
      at(FONT_GLYPHS['A' - 32], x, y)();
      at(FONT_GLYPHS['B' - 32], x + 6, y)();
    });
  };
  // Centred on x: cells start at 95 and 101, tops 5 units above y.
  EXPECT_EQ(text("AB", 100, 50), both(95, 45));
  // TEXT_LEFT starts the first cell one unit right of x, TEXT_RAISED lifts the text by 2 more
  // pixels, and TEXT_TOP puts the tops at y itself.
  EXPECT_EQ(render(1, [] { draw_text("AB", 100, 50, TEXT_LEFT); }), both(101, 45));
  EXPECT_EQ(render(1, [] { draw_text("AB", 100, 50, TEXT_RAISED); }), both(95, 43));
  EXPECT_EQ(render(1, [] { draw_text("AB", 100, 50, TEXT_TOP); }), both(95, 50));
  // The glyph scale: cells of 12 pixels at scale 2.
  EXPECT_EQ(render(2, [] { draw_text("A", 100, 50, TEXT_GLYPH_SCALE | TEXT_LEFT); }),
            render(2, at(FONT_GLYPHS['A' - 32], 102, 40)));
  EXPECT_EQ(canvas.glyph_scale, 2);
  // Code 128 is the degree figure; codes outside the font take a cell and draw nothing.
  EXPECT_EQ(text("\x80", 100, 50), render(1, at(FONT_GLYPHS[96], 98, 45)));
  EXPECT_EQ(text("\x7f", 100, 50), text("_", 100, 50));
  // The literal is split because "\x01A" would be read as the single escape 0x1A. Three cells
  // centred on 100 start at 92, 98 and 104, which puts the A at 98.
  EXPECT_EQ(text("\x01"
                 "A\x81",
                 100, 50),
            render(1, at(FONT_GLYPHS['A' - 32], 98, 45)));

  // Erasing fills the box (101..112, 45..53) with the background, then draws in the saved colour.
  allocate_canvas(200, 200, 200);
  canvas.active = true;
  canvas.text_scale = 1;
  canvas.background_color = 4;
  set_draw_color(15);
  // The ground is 15, unlike both the background 4 and the text colour 9, so untouched, erased and
  // lettered pixels can be told apart.
  fill_block(0, 0, 199, 199);
  set_draw_color(9);
  draw_text("AB", 100, 50, TEXT_LEFT | TEXT_ERASE);
  EXPECT_EQ(canvas.current_color, 9);
  // both() goes through render and replaces the canvas, so the erased text has to be drawn again
  // before its pixels are read.
  PixelSet glyphs = both(101, 45);
  allocate_canvas(200, 200, 200);
  canvas.active = true;
  canvas.background_color = 4;
  set_draw_color(15);
  fill_block(0, 0, 199, 199);
  set_draw_color(9);
  draw_text("AB", 100, 50, TEXT_LEFT | TEXT_ERASE);
  for (int y = 40; y < 60; ++y)
    for (int x = 95; x < 120; ++x) {
      int expected = (x < 101 || x > 112 || y < 45 || y > 53) ? 15 : (glyphs.count({x, y}) ? 9 : 4);
      ASSERT_EQ(canvas_pixel(x, y), expected) << x << "," << y;
    }

  // Stars are labelled with three letters of their names.
  EXPECT_EQ(render(1, [] { draw_object_glyph(56, 100, 100); }), text("Sir", 100, 100));
  std::string star50(object_names[50], 3), star87(object_names[87], 3);
  EXPECT_EQ(render(1, [] { draw_object_glyph(50, 100, 100); }), text(star50.c_str(), 100, 100));
  // With constellations on, objects 50 and 87 get fixed labels, while 86 keeps the first three
  // letters of its name.
  settings.constellations = true;
  EXPECT_EQ(render(1, [] { draw_object_glyph(50, 100, 100); }), text("Aln", 100, 100));
  EXPECT_EQ(render(1, [] { draw_object_glyph(87, 100, 100); }), text("M31", 100, 100));
  EXPECT_EQ(render(1, [] { draw_object_glyph(86, 100, 100); }),
            text(std::string(object_names[86], 3).c_str(), 100, 100));
}

// Every figure of every table, drawn through the symbol routines: normal
// figures at scale 3, and at scale 2 the fine ones where they exist.
void render_figure_sheet() {
  // The test that reads the picture back relies on this size: 480 pixels at two a byte make its
  // 240-byte rows, and 559 is the last row.
  const int width = 480, height = 560;
  allocate_canvas(width, height, height);
  canvas.band_height = canvas.band_start = 0;
  canvas.active = true;
  canvas.text_scale = 1;
  canvas.background_color = 0;
  canvas.object_colors.fill(14);
  set_draw_color(0);
  fill_block(0, 0, width - 1, height - 1);
  int y = 14;
  // The font at text scale 1 and at glyph scale 2.
  for (int scale : {1, 2}) {
    canvas.glyph_scale = scale;
    set_draw_color(15);
    // The lines start at codes 32, 64, 96 and 128. The last holds code 128 alone, because the
    // inner loop stops there.
    for (int code = 32; code <= 128; code += 32) {
      std::string line;
      for (int c = code; c < code + 32 && c <= 128; ++c) line += static_cast<char>(c);
      draw_text(line.c_str(), 4, y, TEXT_LEFT | TEXT_TOP | (scale == 2 ? TEXT_GLYPH_SCALE : 0));
      y += 10 * scale;
    }
  }
  y += 10;
  auto sheet = [&](int color, int first, int last, const std::function<void(int, int, int)>& draw) {
    for (int scale : {3, 2}) {
      canvas.glyph_scale = scale;
      for (int i = first; i <= last; ++i) {
        int column = (i - first) % 16, line = (i - first) / 16;
        set_draw_color(color);
        draw(i, 15 + column * 30, y + line * 28);
      }
      // y is shared by all the sheets, so their order fixes the layout. Objects 0 to 44 need 44 /
      // 16 + 1 = 3 lines, or 84 pixels at each scale. The last sheet ends at y = 536, within the
      // 560 rows.
      y += ((last - first) / 16 + 1) * 28;
    }
  };
  settings.glyph_choice = 1111;
  // With the ephemeris on, units digit 1 gives object 17 its own figure. Otherwise figure 44 would
  // appear in its place.
  settings.use_ephemeris = true;
  settings.parallels = false;
  sheet(11, 1, 13, [](int i, int x, int yy) { draw_sign_glyph(i, x, yy); });
  sheet(0, 0, 44, [](int i, int x, int yy) {
    // Objects 41 to 44 are the alternatives; reach them through the choice digits.
    settings.glyph_choice = i == 41 ? 1211 : i == 42 ? 1121 : i == 43 ? 1112 : i == 44 ? 1113 : 1111;
    int object = i == 41 ? 8 : i == 42 ? 10 : i >= 43 ? 17 : i;
    draw_object_glyph(object, x, yy);
    settings.glyph_choice = 1111;
  });
  sheet(10, 1, 12, [](int i, int x, int yy) { draw_house_number(i, x, yy); });
  sheet(13, 1, 20, [](int i, int x, int yy) {
    settings.parallels = i >= 19;
    draw_aspect_glyph(i >= 19 ? i - 18 : i, x, yy);
    settings.parallels = false;
  });
}

TEST_F(GlyphsTest, EveryFigureMatchesTheReferencePicture) {
  const std::string reference = ZDVN_TEST_DATA "/graphics/data/figures.bmp";
  render_figure_sheet();
  settings.graphics_color = true;
  testsupport::TempDir dir;
  // With ZDVN_UPDATE_FIGURES set, the reference itself is overwritten and then compared with
  // itself, so such a run renews the picture and tests nothing.
  std::string actual_path =
      std::getenv("ZDVN_UPDATE_FIGURES") != nullptr ? reference : dir.file("figures.bmp");
  std::FILE* stream = std::fopen(actual_path.c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  write_bmp(stream);
  std::fclose(stream);
  std::string actual = testsupport::read_file(actual_path);
  std::string expected = testsupport::read_file(reference);
  // Equal sizes let the search below stop inside both strings, since they are known to differ
  // somewhere.
  ASSERT_EQ(actual.size(), expected.size());
  if (actual != expected) {
    // Name the first pixel that differs (rows are stored bottom first, 240 bytes each).
    std::size_t at = 0;
    while (actual[at] == expected[at]) ++at;
    // The pixels follow 118 bytes of headers: 14 + 40, and 16 palette entries of 4 bytes. Byte 359
    // is offset 241, so y = 558 and x = 2; the pixel at x = 3 shares that byte.
    std::size_t offset = at - 118;
    int y = 559 - static_cast<int>(offset / 240), x = static_cast<int>(offset % 240) * 2;
    std::string kept = "/tmp/zodivane-figures-actual.bmp";
    std::FILE* copy = std::fopen(kept.c_str(), "wb");
    if (copy != nullptr) {
      std::fwrite(actual.data(), 1, actual.size(), copy);
      std::fclose(copy);
    }
    FAIL() << "figure sheet differs near pixel (" << x << ", " << y << "); the picture drawn is in " << kept;
  }
}

}  // namespace

namespace {

TEST(GlyphsDeathTest, AnUnknownDirectionIsABadDraw) {
  // The block runs in a child process, so the exit does not end the test run. If draw_turtle
  // returned, exit(0) would give the wrong status and fail the test.
  EXPECT_EXIT(
      {
        draw_turtle("R2X", 0, 0);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "Zodivane: Bad draw.");
  // Inside the prompt loop the error returns; the rest of the figure is dropped.
  Settings saved = settings;
  // R2 is drawn before the X is met and stays on the canvas, while R5 would have carried the row
  // on to x = 7. The settings are put back by hand, before the check.
  settings.prompt_loop = true;
  PixelSet pixels = render(1, [] { draw_turtle("R2XR5", 0, 0); });
  settings = saved;
  EXPECT_EQ(pixels, row(0, 2, 0));
  free_canvas();
}

}  // namespace
