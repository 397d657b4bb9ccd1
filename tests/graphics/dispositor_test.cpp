#include <gtest/gtest.h>

#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "graphics/calendar_dispositor.h"
#include "graphics/canvas.h"
#include "support/saved_chart_state.h"

namespace {

TEST(DispositorLevels, CyclesStandOnTheFirstLevelAndChainsBelowThem) {
  struct Case {
    const char* what;
    PlanetInts dispositor;
    PlanetInts level;
  };
  const Case cases[] = {
      {"every planet in its own sign", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // The Sun rules all the others.
      {"one final dispositor", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      // 10 -> 9 -> ... -> 3 -> 2 <-> 1: the pair on the first level, the chain under it.
      {"one chain ending in a cycle of two",
       {0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Pointers to later planets: the levels are found over several passes.
      {"a chain resolved backwards", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"a cycle of three and a branch", {0, 2, 3, 1, 1, 4, 5, 6, 6, 6, 9}, {0, 1, 1, 1, 2, 3, 4, 5, 5, 5, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(dispositor_levels(c.dispositor), c.level) << c.what;
}

// Each quarter's title stays inside its quarter, on the smallest picture as
// on the default one: nothing of it on the picture's edges or on the line
// between the quarters (drawn here without the border and its lines).
TEST(DispositorChart, TheTitlesKeepToTheirQuarters) {
  testsupport::SavedChartState kept;
  const ChartRecord sample = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
  assign_object_colors();
  cast_chart_into(sample, SET_CURRENT);
  settings.graphics_border = false;
  for (int side : {180, 480}) {
    SCOPED_TRACE(side);
    allocate_canvas(side, side, side);
    canvas.band_height = canvas.band_start = 0;
    canvas.active = true;
    canvas.glyph_scale = side < 480 ? 1 : 2;
    canvas.text_scale = 1;
    setup_graphics_colors();
    clear_canvas();
    draw_dispositor_chart();
    int half = side / 2, titled = 0;
    for (int top : {3, 3 + half}) {
      for (int y = top; y < top + 7; ++y) {
        for (int x : {0, half - 1, half, side - 1}) EXPECT_EQ(canvas_pixel(x, y), 0) << x << ", " << y;
        for (int x = 0; x < side; ++x) titled += canvas_pixel(x, y) == canvas.secondary_color;
      }
    }
    EXPECT_GT(titled, 100);
    free_canvas();
  }
}

}  // namespace
