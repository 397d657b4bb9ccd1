// Drawing the maps: where the outlines land for each projection and
// rotation, what the globe and the polar disc hide, and that no size, tilt
// or rotation draws outside the picture or fails.
#include "graphics/maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/charts.h"
#include "data/constellations.h"
#include "data/settings.h"
#include "graphics/canvas.h"
#include "graphics/canvas_fixture.h"
#include "graphics/map_tables.h"
#include "graphics/pipeline.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"

namespace {

using canvastest::CanvasFixture;

class MapsTest : public CanvasFixture {
 protected:
  // A cleared picture of width x height for chart kind, u pixels a degree.
  void picture(int kind, int width, int height, int u) {
    settings.graphic_mode = kind;
    canvas.active = true;
    canvas.glyph_scale = u;
    canvas.text_scale = 1;
    ASSERT_TRUE(allocate_canvas(width, height, height));
    setup_graphics_colors();
    clear_canvas();
  }
  // The colours of the whole picture, row by row.
  std::vector<int> pixels() const {
    std::vector<int> all;
    for (int y = 0; y < canvas.height; ++y)
      for (int x = 0; x < canvas.width; ++x) all.push_back(canvas_pixel(x, y));
    return all;
  }
  // The longest run of drawn pixels along a row.
  int longest_row_run() const {
    int longest = 0;
    for (int y = 0; y < canvas.height; ++y) {
      int run = 0;
      for (int x = 0; x < canvas.width; ++x) {
        run = canvas_pixel(x, y) != 0 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    return longest;
  }
};

TEST_F(MapsTest, TheCoastsTurnWithTheRotationAndNeverCrossTheSeam) {
  picture(GRAPHIC_WORLD_MAP, 720, 360, 2);
  draw_map(false, false, 0);
  std::vector<int> unturned = pixels();
  // Great Britain starts on the Greenwich meridian at 51 north: column 181,
  // row 39 on the map, one degree of rows higher on the picture.
  EXPECT_EQ(canvas_pixel(181 * 2, (90 - 51 - 1) * 2), canvas.rainbow_colors[5]);
  EXPECT_LT(longest_row_run(), 100);

  clear_canvas();
  draw_map(false, false, 180);
  EXPECT_EQ(canvas_pixel(1 * 2, (90 - 51 - 1) * 2), canvas.rainbow_colors[5]);  // 181 + 180 wrapped
  EXPECT_LT(longest_row_run(), 100);
  // Away from the two seams every pixel has moved 180 columns.
  int moved = 0;
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 720; ++x) {
      int turned = (x + 360) % 720;
      if (x < 6 || x > 713 || turned < 6 || turned > 713) continue;
      moved += unturned[static_cast<std::size_t>(y * 720 + x)] != 0;
      EXPECT_EQ(unturned[static_cast<std::size_t>(y * 720 + x)], canvas_pixel(turned, y)) << x << "," << y;
    }
  }
  EXPECT_GT(moved, 3000);
}

TEST_F(MapsTest, TheAngleLinesMapHasItsCoastsOnTheDegreesOfItsLines) {
  // Under the angle lines a place of longitude L and latitude phi lies on
  // column 180 - L and row 91 - phi, where its Midheaven line and its dot
  // are drawn; the plain world map keeps Greenwich on column 181.
  struct Case {
    int kind, u, rotation, x, y;
  };
  const Case cases[] = {
      {GRAPHIC_ANGLE_LINES, 2, 0, 180, 91 - 51},  // Great Britain's start: Greenwich, 51 north
      {GRAPHIC_ANGLE_LINES, 1, 30, 210, 91 - 51},
      {GRAPHIC_WORLD_MAP, 2, 0, 181, 89 - 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " u " << c.u << " rotation " << c.rotation);
    picture(c.kind, 360 * c.u, 180 * c.u, c.u);
    draw_map(false, false, c.rotation);
    EXPECT_NE(canvas_pixel(c.x * c.u, c.y * c.u), 0);
    EXPECT_EQ(canvas_pixel(c.x * c.u, c.y * c.u),
              c.kind == GRAPHIC_ANGLE_LINES ? canvas.foreground_color : canvas.rainbow_colors[5]);
  }
}

TEST(ConstellationLabels, EachLabelLiesInsideItsConstellationAwayFromTheMapEdge) {
  // The even-odd count of the vertical steps of the outline crossed by the
  // half-row through the label, the outline taken round the sky three times
  // over so that a constellation across the first hour closes.
  for (int i = 1; i <= CONSTELLATION_COUNT; ++i) {
    SCOPED_TRACE(CONSTELLATIONS[static_cast<std::size_t>(i)]);
    int lx = 0, ly = 0, label_x = 0, label_y = 0, x = 0, y = 0;
    ASSERT_TRUE(constellation_label(i, lx, ly));
    EXPECT_GE(lx, 4);
    EXPECT_LE(lx, 355);
    EXPECT_GE(ly, 4);
    EXPECT_LE(ly, 176);
    const char* entry = CONSTELLATIONS[static_cast<std::size_t>(i)];
    ASSERT_TRUE(constellation_start(entry, label_x, label_y, x, y));
    std::vector<MapStep> steps;
    ASSERT_TRUE(constellation_steps(entry + 9, x, y, steps));
    // An outline round a pole does not come back to its column: no count.
    int end_x = x;
    for (const MapStep& step : steps) end_x += step.dx;
    if (end_x != x) continue;
    int crossings = 0;
    for (const MapStep& step : steps) {
      int nx = x + step.dx, ny = y + step.dy;
      if (step.drawn && step.dx == 0 && std::min(y, ny) == ly) {
        for (int k = -1; k <= 1; ++k)
          if (x + 360 * k > lx) ++crossings;
      }
      x = nx, y = ny;
    }
    EXPECT_EQ(crossings % 2, 1) << "label at " << lx << ", " << ly;
  }
}

TEST_F(MapsTest, PlanetsOnTheConstellationMapSitOnTheRowsOfTheOutlines) {
  // The Sun at 0 Cancer: right ascension 90, declination 23.44, so column
  // 270 and, like the outlines and the dots of the grid, pixel row
  // (90 - 23.44 - 1) x u.
  testsupport::SavedChartState saved;
  PositionSet& set = position_sets[SET_CURRENT];
  set.longitude.fill(200.0);
  set.latitude.fill(0.0);
  set.longitude[OBJECT_SUN] = 90.0;
  zodiac_offset = 0.0;
  settings.sidereal_offset = 0.0;
  picture(GRAPHIC_WORLD_MAP, 720, 360, 2);
  object_colors.fill(COLOR_WHITE);
  object_colors[OBJECT_SUN] = COLOR_RED;
  setup_graphics_colors();
  draw_map(true, false, 0);
  int y = static_cast<int>((90.0 - 23.4457889 - 1.0) * 2);
  EXPECT_EQ(canvas_pixel(270 * 2, y), canvas.object_colors[OBJECT_SUN]);
  EXPECT_EQ(canvas_pixel(270 * 2, y - 1), canvas.object_colors[OBJECT_SUN]);
  EXPECT_EQ(canvas_pixel(270 * 2, y + 1), canvas.object_colors[OBJECT_SUN]);
}

TEST_F(MapsTest, TheSkyGridShowsFromScaleThreeOnly) {
  // The dots every 5 degrees are the only tertiary pixels of the map.
  for (int u : {2, 3}) {
    picture(GRAPHIC_WORLD_MAP, 360 * u, 180 * u, u);
    draw_map(true, false, 0);
    int dots = 0;
    for (int color : pixels()) dots += color == canvas.tertiary_color;
    if (u == 2)
      EXPECT_EQ(dots, 0);
    else
      EXPECT_GT(dots, 1500);  // 35 rows of 72 less the brighter ones, some under a boundary or a label
    EXPECT_EQ(canvas_pixel(15 * u, 9 * u), u == 2 ? 0 : canvas.foreground_color) << "15 degrees, 10 down";
  }
}

TEST_F(MapsTest, TheGlobeAndThePolarDiscHideTheFarSide) {
  struct Case {
    int kind;
    bool modified;
    double tilt;
    double x, y;
    int rotation;
    int px, py;
    bool hidden;
  };
  // A 480 x 480 picture: centre (240, 240), radii 239.
  const Case cases[] = {
      {GRAPHIC_GLOBE, false, 0, 90, 90, 0, 240, 240, false},  // column 90 faces the viewer
      {GRAPHIC_GLOBE, false, 0, 0, 90, 0, 1, 240, false},     // the left limb
      {GRAPHIC_GLOBE, false, 0, 0, 0, 0, 240, 1, false},      // the north pole at the top
      {GRAPHIC_GLOBE, false, 0, 270, 90, 0, 240, 240, true},  // the back
      {GRAPHIC_GLOBE, false, 0, 0, 90, 270, 240, 240, true},  // turned round to the back
      {GRAPHIC_GLOBE, false, 90, 90, 90, 0, 240, 1, false},   // tipped over: the centre goes to the top
      {GRAPHIC_POLAR, false, 0, 0, 0, 0, 240, 240, false},    // the north pole in the middle
      {GRAPHIC_POLAR, false, 0, 0, 90, 0, 240, 1, false},     // the equator on the rim
      {GRAPHIC_POLAR, false, 0, 0, 135, 0, 240, 409, true},   // the south is hidden ...
      {GRAPHIC_POLAR, true, 0, 0, 135, 0, 240, 408, false},   // ... except with "_Xi"
      {GRAPHIC_POLAR, true, 0, 0, 45, 0, 240, 409, true},
  };
  for (const Case& c : cases) {
    settings.graphic_mode = c.kind;
    settings.graphics_modified = c.modified;
    settings.globe_tilt = c.tilt;
    int px = -1, py = -1;
    bool hidden = project_globe(c.x, c.y, px, py, 240, 240, 239, 239, c.rotation);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " x " << c.x << " y " << c.y << " tilt "
                                    << c.tilt);
    EXPECT_EQ(hidden, c.hidden);
    if (!c.hidden) {
      EXPECT_NEAR(px, c.px, 1);
      EXPECT_NEAR(py, c.py, 1);
    }
  }
}

TEST_F(MapsTest, TheGlobesOutlineTouchesEveryEdge) {
  // The circle inscribed in columns and rows 0..479 has its centre at 239:
  // it reaches 0 and 478.
  picture(GRAPHIC_GLOBE, 480, 480, 2);
  draw_map(false, true, 0);
  EXPECT_EQ(canvas_pixel(0, 239), canvas.foreground_color);
  EXPECT_EQ(canvas_pixel(478, 239), canvas.foreground_color);
  EXPECT_EQ(canvas_pixel(239, 0), canvas.foreground_color);
  EXPECT_EQ(canvas_pixel(239, 478), canvas.foreground_color);
}

TEST_F(MapsTest, EveryKindSizeTiltAndRotationDrawsInsideThePicture) {
  struct Kind {
    int kind;
    bool constellations, globe, squeezed, modified;
  };
  const Kind kinds[] = {
      {GRAPHIC_WORLD_MAP, false, false, false, false},   {GRAPHIC_WORLD_MAP, true, false, false, true},
      {GRAPHIC_WORLD_MAP, false, false, true, false},    {GRAPHIC_WORLD_MAP, true, false, true, false},
      {GRAPHIC_ANGLE_LINES, false, false, false, false}, {GRAPHIC_GLOBE, false, true, false, false},
      {GRAPHIC_GLOBE, true, true, false, true},          {GRAPHIC_POLAR, false, true, false, false},
      {GRAPHIC_POLAR, true, true, false, true},
  };
  for (const Kind& k : kinds) {
    for (int u : {1, 4}) {
      // 180 lies beyond what "_XG" takes.
      for (double tilt : {-90.0, 0.0, 90.0, 180.0}) {
        for (int rotation : {0, 359}) {
          SCOPED_TRACE(testing::Message()
                       << "kind " << k.kind << " u " << u << " tilt " << tilt << " rotation " << rotation);
          int width = k.globe ? (u == 1 ? 180 : 2730) : 360 * u, height = k.globe ? width : 180 * u;
          picture(k.kind, width, height, u);
          settings.constellations = k.constellations;
          settings.mollweide = k.squeezed;
          settings.graphics_modified = k.modified;
          settings.globe_tilt = tilt;
          draw_map(k.constellations, k.globe, rotation);
          if (!k.globe && !k.constellations) draw_platonic_grid(rotation);
          int drawn = 0;
          for (int y = 0; y < canvas.height; y += 3)
            for (int x = 0; x < canvas.width; x += 3) drawn += canvas_pixel(x, y) != 0;
          EXPECT_GT(drawn, 100);
        }
      }
    }
  }
}

TEST(MapsRun, ThePolarMapListsItsRegionsOnce) {
  testsupport::TempDir dir;
  auto run = testsupport::run_zodivane({"-YQ", "0", "-XP0", "-Xo", dir.file("polar.bmp")});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 60);
  EXPECT_EQ(run.out.substr(0, 15), "EUROPE\nENGLAND\n");
  EXPECT_EQ(run.out.substr(run.out.size() - 26), "ANTARCTICA W\nANTARCTICA E\n");
}

TEST_F(MapsTest, ABandedPolarMapListsItsRegionsWithTheFirstBandOnly) {
  testsupport::TempDir dir;
  std::string path = dir.file("polar.bmp");
  settings.graphics = true;
  settings.graphic_mode = GRAPHIC_POLAR;
  settings.list_map_regions = true;
  settings.bitmap_mode = 'B';
  settings.output_file_name = path.c_str();
  settings.page_rows = 0;
  canvas_memory_limit = 240 * 130;  // room for a band of 130 rows of the 480
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  run_graphics();
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  canvas_memory_limit = 0;
  EXPECT_NE(err.find("Writing part 4 of chart bitmap to file."), std::string::npos) << err;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 60) << out;
}

}  // namespace
