#include "graphics/horizon_space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/angles.h"
#include "calc/horizon.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"

namespace {

const double SQRT2 = std::sqrt(2.0);

int trunc_int(double x) {
  return static_cast<int>(std::trunc(x));
}

// Where each object is plotted, and where its glyph goes: half a glyph
// height below the point, or a glyph height above that when it is crowded.
struct Plot {
  std::array<int, OBJECT_COUNT> x{};
  std::array<int, OBJECT_COUNT> y{};
  std::array<int, OBJECT_COUNT> label_x{};
  std::array<int, OBJECT_COUNT> label_y{};
  void place(int object, int px, int py) {
    std::size_t at = static_cast<std::size_t>(object);
    x[at] = label_x[at] = px;
    y[at] = py;
    label_y[at] = py + 6 * canvas.glyph_scale;
  }
};

// The frame of a chart with margin m, as pixel edges.
struct Frame {
  int margin;
  int left;
  int top;
  int right;
  int bottom;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

Frame frame_with_margin(int m) {
  return {m, m, m, canvas.width - m - 1, canvas.height - m - 1};
}

// Scale ticks: 2 units, 3 on tens, 2 more on multiples of 30.
int tick(int v) {
  return ((v % 10 == 0 ? 3 : 2) + (v % 30 == 0 ? 2 : 0)) * canvas.text_scale;
}

// A glyph whose place is close to an earlier one moves from below its
// point to above it when that place is freer; earlier glyphs stay.
void lift_crowded_labels(Plot& plot, int first, int count) {
  int u = 12 * canvas.glyph_scale;
  for (int i = 0; i < count; ++i) {
    if (!object_shown(i)) continue;
    std::size_t a = static_cast<std::size_t>(i);
    int below = canvas.width + canvas.height, above = below;
    for (int j = first; j < i; ++j) {
      if (!object_shown(j)) continue;
      std::size_t b = static_cast<std::size_t>(j);
      int dx = std::abs(plot.label_x[a] - plot.label_x[b]);
      below = std::min(below, dx + std::abs(plot.label_y[a] - plot.label_y[b]));
      above = std::min(above, dx + std::abs(plot.label_y[a] - u - plot.label_y[b]));
    }
    if ((below < u || above < u) && below < above) plot.label_y[a] -= u;
  }
}

// Azimuth and altitude in degrees of every unrestricted object, at the
// main chart's place.
SkyPositions sky_positions() {
  SkyPositions sky;
  double latitude = hm_to_decimal(chart_slots[SLOT_MAIN].latitude) / DEGREES_PER_RADIAN;
  compute_sky_positions(position_sets[SET_CURRENT], zodiac_offset, settings.sidereal_offset, latitude,
                        object_restricted, sky);
  return sky;
}

// The part of the picture where glyphs and points are drawn: x_min <= x <
// x_max and y_min <= y < y_max.
struct Bounds {
  int x_min;
  int y_min;
  int x_max;
  int y_max;
  bool inside(int x, int y) const { return x >= x_min && x < x_max && y >= y_min && y < y_max; }
};

constexpr int UNBOUNDED = 1 << 30;

// Glyphs, then points, from the last object down to the first; with "_Xi"
// the points are thick (only up to the Uranians, where
// thick_points_to_uranians).
void draw_plot(const Plot& plot, int count, const Bounds& bounds, bool thick_points_to_uranians) {
  for (int i = count - 1; i >= 0; --i) {
    std::size_t at = static_cast<std::size_t>(i);
    if (object_shown(i) && bounds.inside(plot.label_x[at], plot.label_y[at]))
      draw_object_glyph(i, plot.label_x[at], plot.label_y[at]);
  }
  for (int i = count - 1; i >= 0; --i) {
    std::size_t at = static_cast<std::size_t>(i);
    if (!object_shown(i) || !bounds.inside(plot.x[at], plot.y[at])) continue;
    set_draw_color(canvas.object_colors[at]);
    if (settings.graphics_modified && (!thick_points_to_uranians || i <= OBJECT_LAST_URANIAN))
      draw_thick_point(plot.x[at], plot.y[at]);
    else
      draw_point(plot.x[at], plot.y[at]);
  }
}

int horizon_margin() {
  return std::max(6 * canvas.glyph_scale, 12);
}

}  // namespace

void draw_horizon_chart() {
  Frame f = frame_with_margin(horizon_margin());
  int ts = canvas.text_scale, w = f.width(), h = f.height();
  int cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
  set_draw_color(canvas.secondary_color);
  for (int v = 5; v <= 175; v += 5) {
    int y = trunc_int(h * v / 180.0) + f.top, t = tick(v);
    draw_line(f.left + 1, y, f.left + 1 + t, y, 0);
    draw_line(f.right - 1, y, f.right - 1 - t, y, 0);
  }
  for (int v = 5; v <= 355; v += 5) {
    int x = trunc_int(w * v / 360.0) + f.left, t = tick(v);
    draw_line(x, f.top + 1, x, f.top + 1 + t, 0);
    draw_line(x, f.bottom - 1, x, f.bottom - 1 - t, 0);
    if (v % 90 == 0) {
      char letter[2] = {direction_names[static_cast<std::size_t>((v / 90) % 4)][0], '\0'};
      draw_text(letter, x, f.top - 2 * ts, TEXT_RAISED);
    }
  }
  set_draw_color(canvas.tertiary_color);
  for (int x : {cx, (cx + f.left) / 2, (cx + f.right) / 2}) draw_line(x, f.top, x, f.bottom, 1);
  set_draw_color(canvas.foreground_color);
  draw_box(f.left, f.top, f.right, f.bottom, ts, ts);
  draw_line(f.left, cy, f.right, cy, 1);

  const SkyPositions sky = sky_positions();
  Plot plot;
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    double azimuth = sky.azimuth[static_cast<std::size_t>(i)],
           altitude = sky.altitude[static_cast<std::size_t>(i)];
    if (object_shown(i))
      plot.place(i, trunc_int(w * normalize_degrees(90.0 - azimuth) / 360.0 + 0.5) + f.left,
                 trunc_int((90.0 - altitude) * h / 180.0 + 0.5) + f.top);
  }
  lift_crowded_labels(plot, 1, OBJECT_COUNT);
  draw_plot(plot, OBJECT_COUNT, {-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED}, true);
}

void draw_horizon_polar_chart() {
  Frame f = frame_with_margin(horizon_margin());
  int ts = canvas.text_scale, w = f.width(), h = f.height();
  int cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
  set_draw_color(canvas.tertiary_color);
  draw_line(cx, f.top, cx, f.bottom, 1);
  draw_line(f.left, cy, f.right, cy, 1);
  set_draw_color(canvas.secondary_color);
  for (int v = -125; v <= 125; v += 5) {
    int t = tick(v);
    int y = trunc_int(h * v / (180.0 * SQRT2)) + cy, x = trunc_int(w * v / (180.0 * SQRT2)) + cx;
    draw_line(cx - t, y, cx + t, y, 0);
    draw_line(x, cy - t, x, cy + t, 0);
  }
  // The edges, measured from the corners, which lie 180 degrees from the zenith.
  double edge = 2.0 * (180.0 - 90.0 * SQRT2);
  for (int v = 5; v <= 50; v += 5) {
    int t = tick(v), dy = trunc_int(h * v / edge), dx = trunc_int(w * v / edge);
    for (int y : {f.top + dy, f.bottom - dy}) {
      draw_line(f.left, y, f.left + t, y, 0);
      draw_line(f.right, y, f.right - t, y, 0);
    }
    for (int x : {f.left + dx, f.right - dx}) {
      draw_line(x, f.top, x, f.top + t, 0);
      draw_line(x, f.bottom, x, f.bottom - t, 0);
    }
  }
  draw_text("N", cx, f.top - 2 * ts, TEXT_RAISED);
  draw_text("E", f.left / 2, cy + 2 * ts, 0);
  draw_text("W", (canvas.width + f.right) / 2, cy + 2 * ts, 0);
  // With chart information shown, the bottom line takes the south letter's place.
  if (!settings.chart_info_shown) draw_text("S", cx, canvas.height - 3 * ts, TEXT_RAISED);

  double rx = (w / 2) / SQRT2, ry = (h / 2) / SQRT2;
  set_draw_color(canvas.foreground_color);
  draw_box(f.left, f.top, f.right, f.bottom, ts, ts);
  draw_ellipse(cx - trunc_int(rx), cy - trunc_int(ry), cx + trunc_int(rx), cy + trunc_int(ry));
  for (int v = 0; v < 360; v += 5) {
    double a = v / DEGREES_PER_RADIAN;
    int t = tick(v);
    draw_line(cx + trunc_int(std::cos(a) * (rx - t)), cy + trunc_int(std::sin(a) * (ry - t)),
              cx + trunc_int(std::cos(a) * (rx + t)), cy + trunc_int(std::sin(a) * (ry + t)), 0);
  }

  const SkyPositions sky = sky_positions();
  Plot plot;
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!object_shown(i)) continue;
    // The zenith distance over 90 degrees: 1 on the horizon, up to 2 below it.
    double k = (90.0 - sky.altitude[static_cast<std::size_t>(i)]) / 90.0;
    double a = (sky.azimuth[static_cast<std::size_t>(i)] + 180.0) / DEGREES_PER_RADIAN;
    int x = trunc_int(rx * k * std::cos(a) + 0.5) + cx, y = trunc_int(ry * k * std::sin(a) + 0.5) + cy;
    // A point beyond the picture is neither labelled nor plotted.
    if (x < 0 || x >= canvas.width || y < 0 || y >= canvas.height) x = -1000;
    plot.place(i, x, y);
  }
  lift_crowded_labels(plot, 0, OBJECT_COUNT);
  draw_plot(plot, OBJECT_COUNT, {f.margin, -UNBOUNDED, UNBOUNDED, UNBOUNDED}, true);
}

void draw_space_chart() {
  int s = canvas.glyph_scale, ts = canvas.text_scale;
  int m = 6 * s;
  if (settings.chart_info_shown && m < 12) m = 12;
  Frame f = frame_with_margin(m);
  int cx = canvas.width / 2, cy = canvas.height / 2;
  int q = s / ts;
  double reach = q <= 1 ? 90.0 : (q == 2 ? 30.0 : (q == 3 ? 6.0 : 1.0));  // AU to the frame's edge
  double kx = (cx - m) / reach, ky = (cy - m) / reach;
  Plot plot;
  for (int i = 0; i < BASE_OBJECT_COUNT; ++i) {
    if (!object_shown(i)) continue;
    std::size_t at = static_cast<std::size_t>(i);
    // Far bodies land well outside the picture; they are only kept within int.
    double x = std::clamp(space_x[at] * kx, -1.0e6, 1.0e6), y = std::clamp(space_y[at] * ky, -1.0e6, 1.0e6);
    plot.place(i, cx - trunc_int(x), trunc_int(y) + cy);
  }
  lift_crowded_labels(plot, 0, BASE_OBJECT_COUNT);

  // The signs as rays from the centre, Aries where Jupiter's direction
  // and longitude put it.
  const PositionSet& set = position_sets[SET_CURRENT];
  double a =
      normalize_degrees(angle_of_vector(space_x[6], space_y[6]) * DEGREES_PER_RADIAN - set.longitude[6]);
  set_draw_color(canvas.tertiary_color);
  for (int i = 0; i < 12; ++i) {
    double b = (30.0 * i + a) / DEGREES_PER_RADIAN;
    draw_clipped_line(cx, cy, cx + 2 * trunc_int(std::cos(b) * cx), cy + 2 * trunc_int(std::sin(b) * cy), m,
                      m, f.right, f.bottom, 1);
  }
  set_draw_color(canvas.secondary_color);
  draw_box(m, m, f.right, f.bottom, ts, ts);
  draw_plot(plot, BASE_OBJECT_COUNT, {m, m, f.right, f.bottom}, false);
}
