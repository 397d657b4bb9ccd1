// The wheels drawn in the program's own process: the multi-chart wheels and
// the comparison grid from position sets filled as the relationship cast
// leaves them, banded runs, and the properties every wheel must have
// whatever the chart: glyphs inside their ring, spread glyphs apart, and an
// information column that stays inside the picture.
#include "graphics/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/picture_fixture.h"
#include "graphics/pipeline.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"
#include "textout/format.h"

namespace {

const ChartRecord SAMPLE = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
const ChartRecord SECOND = {6, 21, 2000, 12.00, 0.0, 0.0, 0.10, 51.30, "", ""};
const ChartRecord THIRD = {3, 20, 2010, 6.15, 1.0, -1.0, -13.25, 52.31, "", ""};
const ChartRecord FOURTH = {12, 31, 1975, 23.45, 0.0, 8.0, 118.15, 34.03, "", ""};

class WheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the action leaves the records: cusp objects, Uranians and stars
    // restricted, the chart cast into slot 0 and kept as the main chart.
    for (int o = OBJECT_ASCENDANT; o < OBJECT_COUNT; ++o)
      object_restricted[static_cast<std::size_t>(o)] = true;
    assign_object_colors();
    chart_slots[SLOT_MAIN] = SAMPLE;
    cast_chart_into(SAMPLE, SET_CURRENT);
    settings.graphics = true;
  }
  void TearDown() override {
    free_aspect_grid();
    free_canvas();
    canvas.band_height = canvas.band_start = 0;
    canvas_memory_limit = 0;
  }

  // The charts of a relationship mode as its cast leaves them: the first
  // and second charts in their position sets, the second's bodies in the
  // first's houses as the current set.
  void cast_relationship(int mode) {
    settings.relationship = mode;
    chart_slots[SLOT_SECOND] = SECOND;
    chart_slots[SLOT_THIRD] = THIRD;
    chart_slots[SLOT_FOURTH] = FOURTH;
    cast_chart_into(SAMPLE, SET_FIRST);
    cast_chart_into(SECOND, SET_SECOND);
    position_sets[SET_CURRENT].cusp = position_sets[SET_FIRST].cusp;
    place_all_in_houses();
    chart_slots[SLOT_CURRENT] = SAMPLE;
  }

  // Runs the graphics pipeline into a file of dir and returns its path.
  std::string draw(const std::string& name) {
    path_ = dir_.file(name + ".bmp");
    settings.output_file_name = path_.c_str();
    testing::internal::CaptureStderr();
    run_graphics();
    testing::internal::GetCapturedStderr();
    return path_;
  }

  // Draws into a canvas of the given size without the pipeline, with the
  // run's colours.
  void prepare_canvas(int width, int height) {
    allocate_canvas(width, height, height);
    canvas.band_height = canvas.band_start = 0;
    canvas.active = true;
    canvas.glyph_scale = settings.size_percent / 100;
    canvas.text_scale = 1;
    setup_graphics_colors();
    clear_canvas();
  }

  testsupport::SavedChartState saved_;
  testsupport::TempDir dir_;
  std::string path_;
};

TEST_F(WheelTest, MultiChartPicturesMatchTheirReferences) {
  struct Case {
    const char* name;
    int mode;
    void (*options)();
  };
  const Case cases[] = {
      {"bi_wheel", RELATION_DUAL, [] {}},
      // Transits: the outer ring follows the transit restrictions (the Moon
      // is left out), the column shows the transit chart.
      {"bi_wheel_transits_monochrome", RELATION_TRANSIT, [] { settings.graphics_color = false; }},
      {"bi_wheel_house_sectors_large", RELATION_PROGRESSED,
       [] {
         settings.show_wheel = true;
         settings.size_percent = 300;
         settings.canvas_width = settings.canvas_height = 720;
       }},
      {"tri_wheel_modified", RELATION_TRIPLE, [] { settings.graphics_modified = true; }},
      {"quad_wheel", RELATION_QUADRUPLE, [] {}},
      {"quad_wheel_modified_monochrome", RELATION_QUADRUPLE,
       [] {
         settings.graphics_modified = true;
         settings.graphics_color = false;
       }},
      {"comparison_grid", RELATION_DUAL, [] { settings.show_grid = true; }},
      // The second chart's positions stand as dotted lines down the graph.
      {"ephemeris_comparison", RELATION_DUAL, [] { settings.show_ephemeris = true; }},
      {"comparison_grid_midpoints_large", RELATION_DUAL,
       [] {
         settings.show_midpoints = true;
         settings.size_percent = 300;
         settings.grid_cells = 12;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::SavedChartState kept;
    for (int o = OBJECT_ASCENDANT; o < OBJECT_COUNT; ++o)
      object_restricted[static_cast<std::size_t>(o)] = true;
    cast_relationship(c.mode);
    c.options();
    picturetest::expect_reference_picture(c.name, draw(c.name));
    // The drawer puts the records back as it found them: the main chart in slot 0.
    EXPECT_EQ(chart_slots[SLOT_CURRENT].year, SAMPLE.year);
    free_aspect_grid();
  }
}

// Drawn in bands, each band draws the whole chart again (the quad-wheel
// casting its third and fourth charts each time): the file is the same.
TEST_F(WheelTest, ABandedQuadWheelIsTheSamePicture) {
  cast_relationship(RELATION_QUADRUPLE);
  settings.bitmap_mode = 'B';
  canvas_memory_limit = 320 * 100;
  picturetest::expect_reference_picture("quad_wheel", draw("banded"));
}

// The sectors chart replaces positions and restricts what it cannot place
// for each band, and puts everything back after it.
TEST_F(WheelTest, ABandedSectorsChartIsTheSamePicture) {
  settings.show_sectors = true;
  std::string whole = testsupport::read_file(draw("whole"));
  auto restricted = object_restricted;
  settings.bitmap_mode = 'B';
  canvas_memory_limit = 320 * 150;
  std::string banded = testsupport::read_file(draw("banded"));
  EXPECT_EQ(banded.size(), 153718u);
  EXPECT_TRUE(banded == whole);
  EXPECT_EQ(object_restricted, restricted);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].day, SAMPLE.day);
}

TEST_F(WheelTest, SpreadingPushesCloseGlyphsApart) {
  prepare_canvas(480, 480);
  double m = canvas.glyph_scale * (1792.0 / 480.0);
  struct Case {
    const char* what;
    std::vector<double> longitudes;  // of the Sun, Moon, Mercury ...
  };
  const Case cases[] = {
      {"two at one place", {100.0, 100.0}},
      {"three on 0 Aries", {359.9, 0.0, 0.1}},
      {"one apart and two together", {10.0, 200.0, 200.0}},
      {"five in two degrees", {45.0, 45.5, 46.0, 46.5, 47.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    object_restricted.fill(true);
    ObjectAngles angles{};
    for (std::size_t i = 0; i < c.longitudes.size(); ++i) {
      object_restricted[i + 1] = false;
      angles[i + 1] = normalize_degrees(180.0 - c.longitudes[i]);
    }
    ObjectAngles exact = angles;
    spread_glyph_angles(angles, 1.0);
    for (std::size_t i = 1; i <= c.longitudes.size(); ++i) {
      for (std::size_t j = i + 1; j <= c.longitudes.size(); ++j)
        EXPECT_GE(arc_distance(angles[i], angles[j]), 0.99 * m) << i << " and " << j;
      // A glyph moves no further than its crowd needs.
      EXPECT_LT(arc_distance(angles[i], exact[i]), c.longitudes.size() * m);
    }
    // Restricted objects keep their angles.
    EXPECT_EQ(angles[20], 0.0);
  }
}

// The colour of every object glyph (and of nothing else) marks its pixels:
// in a single wheel they all lie between the ring of exact positions and
// the inner circle of the house ring.
TEST_F(WheelTest, EveryGlyphStaysInsideItsRing) {
  settings.graphics_modified = true;  // no aspect lines
  settings.chart_info_shown = false;
  object_colors.fill(13);
  struct Case {
    const char* what;
    void (*chart)();
    int size_percent, side;
  };
  const Case cases[] = {
      {"the sample chart", [] {}, 200, 480},
      {"the sample chart at 300 percent", [] {}, 300, 720},
      {"every object within one degree",
       [] {
         for (int o = 0; o <= OBJECT_LAST_URANIAN; ++o)
           position_sets[SET_CURRENT].longitude[static_cast<std::size_t>(o)] = 123.0 + o * 0.02;
       },
       200, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::SavedChartState kept;
    object_colors.fill(13);
    for (int o = 0; o < OBJECT_COUNT; ++o)
      object_restricted[static_cast<std::size_t>(o)] = o >= OBJECT_ASCENDANT;
    c.chart();
    settings.size_percent = c.size_percent;
    prepare_canvas(c.side, c.side);
    draw_single_wheel();
    WheelGeometry wheel = wheel_geometry();
    int glyph_pixels = 0;
    for (int y = 0; y < canvas.height; ++y) {
      for (int x = 0; x < canvas.width; ++x) {
        if (canvas_pixel(x, y) != 13) continue;
        ++glyph_pixels;
        double r = std::hypot(x - wheel.cx, y - wheel.cy);
        ASSERT_GE(r, 0.5 * (wheel.rx + 1.4) - 1.5) << x << ", " << y;
        ASSERT_LE(r, 0.65 * (wheel.rx + 1.4) + 1.0) << x << ", " << y;
      }
    }
    EXPECT_GT(glyph_pixels, 300);
  }
}

// Where the wheel's radii put things on the default 640 x 480 picture: the
// centre at (239, 239) and the outer circle of radius trunc(0.5 + 0.95 x
// 239) = 227; the Moon's dot, half of 240.4 pixels out, on the left end of
// the horizontal through the centre with "_X1" and straight above it with "_X2".
TEST_F(WheelTest, TheWheelStandsOnItsRadii) {
  struct Case {
    const char* what;
    int rotation;
    std::vector<std::pair<int, int>> points;
    bool moon;  // the points carry the Moon's colour, else the foreground colour
  };
  const Case cases[] = {
      {"the outer circle", 0, {{12, 239}, {466, 239}, {239, 12}, {239, 466}}, false},
      {"the Moon at the left", OBJECT_MOON, {{119, 239}}, true},
      {"the Moon at the top", -OBJECT_MOON, {{239, 119}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.rotation_object = c.rotation;
    prepare_canvas(640, 480);
    draw_single_wheel();
    int color = c.moon ? canvas.object_colors[OBJECT_MOON] : canvas.foreground_color;
    for (auto [x, y] : c.points) EXPECT_EQ(canvas_pixel(x, y), color) << x << ", " << y;
    free_aspect_grid();
    free_canvas();
  }
}

// On the house wheel every ring stands in the houses of the frame: with the
// second chart cast again as the third, the third ring's Sun is at the
// angle of the second ring's Sun, whose dots alone carry the Sun's colour.
TEST_F(WheelTest, TheThirdRingOfAHouseWheelStandsInTheFramesHouses) {
  cast_relationship(RELATION_QUADRUPLE);
  chart_slots[SLOT_THIRD] = SECOND;
  for (int o = 0; o < OBJECT_COUNT; ++o) object_restricted[static_cast<std::size_t>(o)] = o != OBJECT_SUN;
  settings.show_wheel = true;
  settings.label_objects = false;
  settings.chart_info_shown = false;
  object_colors.fill(0);
  object_colors[OBJECT_SUN] = 13;
  prepare_canvas(480, 480);
  draw_multi_wheel();
  WheelGeometry wheel = wheel_geometry();
  // The mean direction of the Sun's pixels at one ring's radius of dots.
  auto sun_angle = [&wheel](double fraction) {
    double sx = 0.0, sy = 0.0;
    int count = 0;
    for (int y = 0; y < canvas.height; ++y) {
      for (int x = 0; x < canvas.width; ++x) {
        double r = std::hypot(x - wheel.cx, y - wheel.cy);
        if (canvas_pixel(x, y) != 13 || std::fabs(r - fraction * (wheel.rx + 1.4)) > 2.0) continue;
        sx += x - wheel.cx;
        sy += y - wheel.cy;
        ++count;
      }
    }
    EXPECT_GT(count, 0) << fraction;
    return normalize_degrees(std::atan2(sy, sx) * DEGREES_PER_RADIAN);
  };
  EXPECT_LT(arc_distance(sun_angle(0.35), sun_angle(0.48)), 1.0);
}

// Each cusp line of the column ends with the glyph of the cusp's sign in
// the colour of the house's label ("4th house: " in the water colour, its
// Aries glyph too), while the position between them takes the sign's colour.
TEST_F(WheelTest, TheCuspGlyphsOfTheColumnTakeTheirHouseColours) {
  prepare_canvas(640, 480);
  draw_single_wheel();
  // Below the program, date, time, place, houses, zodiac and Julian day
  // lines and an empty one, the cusp lines have their baselines at 94, 104 ...
  int glyph_x = canvas.width - 12;
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    SCOPED_TRACE(i);
    int house_color = canvas.element_colors[static_cast<std::size_t>((i - 1) % 4)];
    int sign = sign_of_longitude(position_sets[SET_CURRENT].cusp[static_cast<std::size_t>(i)]);
    int sign_color = canvas.element_colors[static_cast<std::size_t>((sign - 1) % 4)];
    int glyph_y = 94 + 10 * (i - 1) - 4, house_pixels = 0;
    for (int y = glyph_y - 4; y <= glyph_y + 4; ++y) {
      for (int x = glyph_x - 5; x <= glyph_x + 5; ++x) {
        int pixel = canvas_pixel(x, y);
        if (pixel == 0) continue;
        ASSERT_EQ(pixel, house_color) << x << ", " << y;
        ++house_pixels;
      }
    }
    EXPECT_GT(house_pixels, 4);
    // The position ("nnSssmm", ending 8 units left of the glyph) is in the sign's colour.
    int position_pixels = 0;
    for (int y = glyph_y - 3; y <= glyph_y + 4; ++y)
      for (int x = glyph_x - 60; x < glyph_x - 20; ++x) position_pixels += canvas_pixel(x, y) == sign_color;
    EXPECT_GT(position_pixels, 10);
  }
}

// Long names and places, and columns longer than the picture, are cut at
// its edges: with no border, the last column and row of the picture stay
// clear, and nothing is drawn past them onto the edge.
TEST_F(WheelTest, TheInformationColumnStaysInsideThePicture) {
  const std::string long_name(255, 'N'), long_place(255, 'P');
  chart_slots[SLOT_MAIN].name = long_name.c_str();
  chart_slots[SLOT_MAIN].location = long_place.c_str();
  settings.graphics_border = false;
  struct Case {
    const char* what;
    int width, height;
    bool stars, seconds;
  };
  const Case cases[] = {
      {"smallest", 180, 180, false, false},
      {"every star", 480, 480, true, false},
      {"every star to the second", 480, 480, true, true},
      {"largest", 2570, 2730, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int o = OBJECT_FIRST_STAR; o < OBJECT_COUNT; ++o)
      object_restricted[static_cast<std::size_t>(o)] = !c.stars;
    settings.seconds_precision = show_seconds = c.seconds;
    prepare_canvas(c.width + 160, c.height);
    draw_single_wheel();
    EXPECT_EQ(canvas.width, c.width + 160);
    for (int y = 0; y < canvas.height; ++y) ASSERT_EQ(canvas_pixel(canvas.width - 1, y), 0) << y;
    for (int x = c.width; x < canvas.width; ++x) ASSERT_EQ(canvas_pixel(x, canvas.height - 1), 0) << x;
    // The column is there: the program's name at its top left.
    int drawn = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = c.width; x < c.width + 60; ++x) drawn += canvas_pixel(x, y) != 0;
    EXPECT_GT(drawn, 20);
    free_aspect_grid();
  }
  show_seconds = false;
}

}  // namespace
