/*
 * Draws the sector wheel by way of the geometry, ring, line and column functions shared with the
 * other wheels. The fixed frame comes first, then the aspects are computed from the natal
 * longitudes, then compute_sectors changes the shared current positions, from which the object
 * ring and the column are drawn. The main chart is cast again at the very end, because everything
 * before it reads those changed positions.
 */
#include "graphics/sectors.h"

#include <array>
#include <string>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/sectors.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"
#include "io/strings.h"

namespace {

constexpr int SECTORS = 36;

void line_between(const WheelPoint& a, const WheelPoint& b, int skip) {
  draw_line(a.x, a.y, b.x, b.y, skip);
}

// Sector numbers and their plus or minus signs around the ring, and a
// dotted line from the centre wherever a plus zone begins or ends.
void draw_sector_labels(const WheelGeometry& wheel) {
  int s = canvas.glyph_scale, ts = canvas.text_scale;
  // Starts from sector 36, the neighbour before sector 1, so that a zone change across the seam
  // gets its line too.
  bool before = sector_plus_zones[SECTORS];
  for (int i = 1; i <= SECTORS; ++i) {
    bool plus = sector_plus_zones[static_cast<std::size_t>(i)];
    // Sector 1 is centred at 185 degrees, just above the left end of the axis, and its leading
    // edge is 10 * 1 + 170 = 180.
    double middle = 10.0 * i + 175.0;
    set_draw_color(plus ? canvas.rainbow_colors[1] : canvas.general_colors[5]);
    WheelPoint number = wheel_outer_point(wheel, middle, 0.88);
    // The two-digit numbers across the bottom of the ring stand a little to the left.
    int left = i >= 12 && i <= 19 ? s : 0;
    draw_text(format_string("%d", i).c_str(), number.x - left, number.y + s, TEXT_GLYPH_SCALE);
    WheelPoint sign = wheel_outer_point(wheel, middle, 0.97);
    draw_text(plus ? "+" : "-", sign.x, sign.y + 2 * ts, 0);
    if (plus != before) {
      set_draw_color(canvas.tertiary_color);
      line_between({wheel.cx, wheel.cy}, wheel_inner_point(wheel, 10.0 * i + 170.0, 0.81), 1);
    }
    before = plus;
  }
}

}  // namespace

void draw_sectors_chart() {
  take_info_column_room();
  WheelGeometry wheel = wheel_geometry();
  set_draw_color(canvas.secondary_color);
  int axis_skip = settings.graphics_color ? 0 : 1;
  line_between(wheel_outer_point(wheel, 180.0, 0.99), wheel_outer_point(wheel, 0.0, 0.99), axis_skip);
  line_between(wheel_outer_point(wheel, 270.0, 0.99), wheel_outer_point(wheel, 90.0, 0.99), axis_skip);
  set_draw_color(canvas.foreground_color);
  for (int a = 0; a < 360; a += 10)
    line_between(wheel_outer_point(wheel, a, 0.81), wheel_inner_point(wheel, a, 0.95), 0);
  for (double k : {0.95, 0.81}) {
    int rx = static_cast<int>(0.5 + k * wheel.rx), ry = static_cast<int>(0.5 + k * wheel.ry);
    draw_ellipse(wheel.cx - rx, wheel.cy - ry, wheel.cx + rx, wheel.cy + ry);
  }
  draw_sector_labels(wheel);

  // The aspects are those of the natal positions, found before the sector
  // positions take their place.
  if (!settings.graphics_modified && !build_aspect_grid(false)) {
    // The positions are still the natal ones here, so only the canvas width has to be put back.
    give_info_column_room();
    return;
  }
  std::array<bool, OBJECT_COUNT> unplaced = compute_sectors();
  const PositionSet& set = position_sets[SET_CURRENT];
  ObjectAngles angles{};
  // A longitude of 355 becomes angle 185, the middle of sector 1.
  for (std::size_t i = 0; i < angles.size(); ++i) angles[i] = normalize_degrees(180.0 - set.longitude[i]);
  ObjectAngles display = angles;
  spread_glyph_angles(display, 1.0);
  draw_object_ring(display, angles, set.velocity, wheel, {0.65, 0.67, 0.71, 0.75});
  if (!settings.graphics_modified) draw_aspect_lines(angles, wheel, 0.63, true);
  draw_info_column();
  release_sector_restrictions(unplaced);
  recast_main_chart();
}
