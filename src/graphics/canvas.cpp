#include "graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "calc/angles.h"
#include "data/settings.h"
#include "data/tables.h"

Canvas canvas;
long long canvas_memory_limit = 0;

namespace {

// Coordinates inside the primitives are 64-bit, so that any pair of int
// coordinates can be subtracted, scaled and compared without overflow.
using Coord = long long;

Coord clamp_coord(Coord value, Coord low, Coord high) {
  return value < low ? low : (value > high ? high : value);
}

// Number of buffer rows the pixel buffer really holds.
Coord rows_held() {
  if (canvas.bytes_per_row <= 0) return 0;
  Coord rows = canvas.band_height != 0 ? canvas.band_height : canvas.height;
  Coord fit = static_cast<Coord>(canvas.pixels.size()) / canvas.bytes_per_row;
  return std::min(rows, fit);
}

// Writes the current colour into the nibble of pixel x of buffer row r;
// both are known to be inside the buffer.
inline void put_nibble(Coord r, Coord x) {
  unsigned char& byte = canvas.pixels[static_cast<std::size_t>(r * canvas.bytes_per_row + x / 2)];
  unsigned char color = static_cast<unsigned char>(canvas.current_color & 15);
  if ((x & 1) == 0)
    byte = static_cast<unsigned char>((byte & 0x0F) | (color << 4));
  else
    byte = static_cast<unsigned char>((byte & 0xF0) | color);
}

// A point outside the image lands on its nearest edge pixel; in a banded
// run a point of another band is dropped.
void plot(Coord x, Coord y) {
  if (!canvas.active || canvas.width <= 0 || canvas.height <= 0) return;
  x = clamp_coord(x, 0, canvas.width - 1);
  y = clamp_coord(y, 0, canvas.height - 1);
  if (canvas.band_height != 0) {
    y -= canvas.band_start;
    if (y < 0 || y >= canvas.band_height) return;
  }
  if (y >= rows_held() || x / 2 >= canvas.bytes_per_row) return;
  put_nibble(y, x);
}

void fill_rows(Coord x1, Coord y1, Coord x2, Coord y2) {
  if (!canvas.active) return;
  if (x1 < 0) x1 = 0;
  if (x2 >= canvas.width) x2 = canvas.width - 1;
  if (canvas.band_height != 0) {
    y1 -= canvas.band_start;
    y2 -= canvas.band_start;
    if (y1 < 0) y1 = 0;
    if (y2 >= canvas.band_height) y2 = canvas.band_height - 1;
  } else {
    if (y1 < 0) y1 = 0;
    if (y2 >= canvas.height) y2 = canvas.height - 1;
  }
  y2 = std::min(y2, rows_held() - 1);
  x2 = std::min(x2, static_cast<Coord>(canvas.bytes_per_row) * 2 - 1);
  if (x1 > x2 || y1 > y2) return;
  unsigned char color = static_cast<unsigned char>(canvas.current_color & 15);
  unsigned char both = static_cast<unsigned char>(color << 4 | color);
  for (Coord r = y1; r <= y2; ++r) {
    Coord x = x1;
    if (x & 1) put_nibble(r, x++);
    // Whole bytes (both pixels inside x..x2) are filled at once.
    Coord pairs = (x2 - x + 1) / 2;
    if (pairs > 0) {
      std::memset(&canvas.pixels[static_cast<std::size_t>(r * canvas.bytes_per_row + x / 2)], both,
                  static_cast<std::size_t>(pairs));
      x += 2 * pairs;
    }
    if (x <= x2) put_nibble(r, x);
  }
}

// Minor-axis steps taken after n major steps of the error-term line with
// start error e0, major distance a and minor distance b (a > 0).
Coord minor_steps(Coord n, Coord e0, Coord a, Coord b) {
  return static_cast<Coord>((static_cast<__int128>(n) * b + e0) / a);
}

// Smallest n, a multiple of period, that is at least n.
Coord round_up(Coord n, Coord period) {
  Coord rest = n % period;
  return rest == 0 ? n : n + (period - rest);
}

// The error-term line over 64-bit coordinates. Steps whose major coordinate
// lies off the image only ever plot edge pixels, so those stretches are
// walked by the distinct edge pixels they reach instead of step by step:
// the work stays bounded by the image size whatever the coordinates.
void line(Coord x1, Coord y1, Coord x2, Coord y2, Coord skip) {
  if (!canvas.active || canvas.width <= 0 || canvas.height <= 0) return;
  if (skip < 0) skip = 0;
  Coord period = skip + 1;
  Coord x_step = x2 - x1 >= 0 ? 1 : -1;
  Coord y_step = y2 - y1 >= 0 ? 1 : -1;
  Coord a = std::llabs(x2 - x1);
  Coord b = std::llabs(y2 - y1);
  bool x_major = !(a < b);
  if (!x_major) std::swap(a, b);
  Coord major0 = x_major ? x1 : y1;
  Coord minor0 = x_major ? y1 : x1;
  Coord major_step = x_major ? x_step : y_step;
  Coord minor_step = x_major ? y_step : x_step;
  Coord major_size = x_major ? canvas.width : canvas.height;
  Coord minor_size = x_major ? canvas.height : canvas.width;
  // Starting half-way, one less for an even distance walked backwards, so
  // that a line and its reverse cover the same pixels.
  Coord e0 = a / 2 - ((a % 2 == 0 && major_step < 0) ? 1 : 0);

  auto plot_axes = [&](Coord major, Coord minor) {
    if (x_major)
      plot(major, minor);
    else
      plot(minor, major);
  };
  if (a == 0) {
    plot(x1, y1);
    return;
  }

  // Steps n in [inside_lo, inside_hi] have their major coordinate on the image.
  Coord inside_lo, inside_hi;
  if (major_step > 0) {
    inside_lo = -major0;
    inside_hi = major_size - 1 - major0;
  } else {
    inside_lo = major0 - (major_size - 1);
    inside_hi = major0;
  }
  inside_lo = std::max<Coord>(inside_lo, 0);
  inside_hi = std::min<Coord>(inside_hi, a);

  // Plots the dotted steps of [first, last], all off the image on the major
  // axis, at the edge pixel edge, one pass per distinct clamped minor value.
  auto walk_outside = [&](Coord first, Coord last, Coord edge) {
    Coord n = round_up(first, period);
    while (n <= last) {
      Coord steps = minor_steps(n, e0, a, b);
      Coord minor = clamp_coord(minor0 + minor_step * steps, 0, minor_size - 1);
      plot_axes(edge, minor);
      if (b == 0) return;
      // The next step whose clamped minor coordinate differs.
      Coord target_steps;
      if (minor_step > 0) {
        if (minor >= minor_size - 1) return;
        target_steps = minor + 1 - minor0;
      } else {
        if (minor <= 0) return;
        target_steps = minor0 - (minor - 1);
      }
      __int128 needed = static_cast<__int128>(target_steps) * a - e0;
      __int128 next = (needed + b - 1) / b;
      if (next > last) return;
      n = std::max(round_up(static_cast<Coord>(next), period), n + period);
    }
  };

  if (inside_lo > inside_hi) {
    // The major coordinate never reaches the image: the whole line is edge pixels.
    Coord edge = major0 < 0 ? 0 : major_size - 1;
    walk_outside(0, a, edge);
    return;
  }
  Coord before_edge = major_step > 0 ? 0 : major_size - 1;
  Coord after_edge = major_step > 0 ? major_size - 1 : 0;
  if (inside_lo > 0) walk_outside(0, inside_lo - 1, before_edge);

  Coord steps = minor_steps(inside_lo, e0, a, b);
  Coord e = e0 + static_cast<Coord>(static_cast<__int128>(inside_lo) * b - static_cast<__int128>(steps) * a);
  Coord major = major0 + major_step * inside_lo;
  Coord minor = minor0 + minor_step * steps;
  for (Coord n = inside_lo; n <= inside_hi; ++n) {
    if (n % period == 0) plot_axes(major, minor);
    major += major_step;
    e += b;
    if (e >= a) {
      e -= a;
      minor += minor_step;
    }
  }
  if (inside_hi < a) walk_outside(inside_hi + 1, a, after_edge);
}

}  // namespace

bool allocate_canvas(int width, int height, int rows_held_wanted) {
  free_canvas();
  canvas.width = std::clamp(width, 0, MAX_CANVAS_SIDE);
  canvas.height = std::clamp(height, 0, MAX_CANVAS_SIDE);
  canvas.bytes_per_row = (canvas.width + 1) / 2;
  rows_held_wanted = std::clamp(rows_held_wanted, 0, canvas.height);
  long long bytes = static_cast<long long>(canvas.bytes_per_row) * rows_held_wanted;
  if (canvas_memory_limit > 0 && bytes > canvas_memory_limit) return false;
  try {
    canvas.pixels.assign(static_cast<std::size_t>(canvas.bytes_per_row) * rows_held_wanted, 0);
  } catch (const std::bad_alloc&) {
    free_canvas();
    return false;
  }
  return true;
}

void free_canvas() {
  std::vector<unsigned char>().swap(canvas.pixels);
}

int canvas_pixel(int x, int y) {
  if (x < 0 || x >= canvas.width || y < 0 || y >= canvas.height) return 0;
  Coord r = y;
  if (canvas.band_height != 0) {
    r -= canvas.band_start;
    if (r < 0 || r >= canvas.band_height) return 0;
  }
  if (r >= rows_held()) return 0;
  unsigned char byte = canvas.pixels[static_cast<std::size_t>(r * canvas.bytes_per_row + x / 2)];
  return (x & 1) == 0 ? byte >> 4 : byte & 15;
}

void setup_graphics_colors() {
  int rev = settings.graphics_reversed ? 1 : 0;
  canvas.foreground_color = general_colors[1 - rev];
  canvas.background_color = general_colors[rev];
  bool color = settings.graphics_color;
  int fore = canvas.foreground_color;
  canvas.secondary_color = color ? general_colors[2 + rev] : fore;
  canvas.tertiary_color = color ? general_colors[3 - rev] : fore;
  for (std::size_t i = 0; i < canvas.general_colors.size(); ++i)
    canvas.general_colors[i] = color ? general_colors[i] : fore;
  for (std::size_t i = 0; i < canvas.rainbow_colors.size(); ++i)
    canvas.rainbow_colors[i] = color ? rainbow_colors[i] : fore;
  for (std::size_t i = 0; i < canvas.element_colors.size(); ++i)
    canvas.element_colors[i] = color ? element_colors[i] : fore;
  for (std::size_t i = 0; i < canvas.aspect_colors.size(); ++i)
    canvas.aspect_colors[i] = color ? aspect_colors[i] : fore;
  for (std::size_t i = 0; i < canvas.object_colors.size(); ++i)
    canvas.object_colors[i] = color ? object_colors[i] : fore;
}

void set_draw_color(int color) {
  canvas.current_color = color & 15;
}

void draw_point(int x, int y) {
  plot(x, y);
}

void draw_thick_point(int x, int y) {
  Coord cx = x, cy = y;
  plot(cx, cy);
  plot(cx, cy - 1);
  plot(cx - 1, cy);
  plot(cx + 1, cy);
  plot(cx, cy + 1);
}

void fill_block(int x1, int y1, int x2, int y2) {
  fill_rows(x1, y1, x2, y2);
}

void draw_box(int x1, int y1, int x2, int y2, int xt, int yt) {
  Coord left = x1, top = y1, right = x2, bottom = y2;
  fill_rows(left, top, right, top + yt - 1);
  fill_rows(left, top + yt, left + xt - 1, bottom - yt);
  fill_rows(right - xt + 1, top + yt, right, bottom - yt);
  fill_rows(left, bottom - yt + 1, right, bottom);
}

void clear_canvas() {
  if (settings.keep_trails) return;
  set_draw_color(canvas.background_color);
  fill_rows(0, 0, static_cast<Coord>(canvas.width) - 1, static_cast<Coord>(canvas.height) - 1);
}

void draw_line(int x1, int y1, int x2, int y2, int skip) {
  line(x1, y1, x2, y2, skip);
}

void draw_wrapped_line(int x1, int y1, int x2, int y2, int x_min, int x_max) {
  if (x1 < 0) {
    draw_point(x2, y2);
    return;
  }
  Coord xa = x1, ya = y1, xb = x2, yb = y2, low = x_min, high = x_max;
  bool forward = low < 0;
  if (forward) low = -low;
  Coord half = (high - low) / 2;
  Coord limit = half;
  if (forward) limit = xa < xb ? (7 * half) / 4 : half / 4;
  // The columns left of the map count against the limit; on a narrow map
  // they would eat all of it, and every step that does not move right
  // would pass for a wrap across the whole map. A quarter of the limit stays.
  Coord reach = std::max(limit - low, limit / 4);
  if (std::llabs(xb - xa) < reach) {
    line(xa, ya, xb, yb, 0);
    return;
  }
  // The segment crosses the edge of the map: split it where it meets the edge.
  Coord w = high - low + 1;
  bool leftwards = !forward && xa < half;
  Coord d = leftwards ? w + (xa - xb) : w + (xb - xa);
  if (d == 0) d = 1;
  double run = static_cast<double>(leftwards ? xa - low : high - xa);
  double t = run * static_cast<double>(yb - ya) / static_cast<double>(d) + 0.5;
  // Keep the offset representable; beyond a few image sizes it only lands on an edge.
  t = std::clamp(t, -4.0e15, 4.0e15);
  Coord y_edge = ya + static_cast<Coord>(t);
  line(xa, ya, leftwards ? low : high, y_edge, 0);
  line((forward || xb < half) ? low : high, y_edge, xb, yb, 0);
}

void draw_clipped_line(int x1, int y1, int x2, int y2, int x_min, int y_min, int x_max, int y_max, int skip) {
  Coord xa = x1, ya = y1, xb = x2, yb = y2;
  // Each end is slid along the line onto the side it lies beyond. A line
  // parallel to that side has both ends beyond it and no point on it; both
  // ends are then moved onto the side, which avoids the division by zero.
  auto slide = [](Coord& moved, Coord& other, Coord& far_moved, Coord far_other, Coord side) {
    Coord run = far_moved - moved;
    if (run == 0) {
      far_moved = side;
    } else {
      __int128 shift = static_cast<__int128>(side - moved) * (far_other - other) / run;
      // Far beyond the image a point only ever lands on its edge.
      constexpr __int128 LIMIT = static_cast<__int128>(1) << 40;
      shift = std::clamp<__int128>(shift, -LIMIT, LIMIT);
      other = std::clamp<Coord>(other + static_cast<Coord>(shift), -(Coord{1} << 41), Coord{1} << 41);
    }
    moved = side;
  };
  if (xa < x_min) slide(xa, ya, xb, yb, x_min);
  if (xb < x_min) slide(xb, yb, xa, ya, x_min);
  if (ya < y_min) slide(ya, xa, yb, xb, y_min);
  if (yb < y_min) slide(yb, xb, ya, xa, y_min);
  if (xa > x_max) slide(xa, ya, xb, yb, x_max);
  if (xb > x_max) slide(xb, yb, xa, ya, x_max);
  if (ya > y_max) slide(ya, xa, yb, xb, y_max);
  if (yb > y_max) slide(yb, xb, ya, xa, y_max);
  line(xa, ya, xb, yb, skip);
}

void draw_ellipse(int x1, int y1, int x2, int y2) {
  if (!canvas.active) return;
  Coord cx = (static_cast<Coord>(x1) + x2) / 2, cy = (static_cast<Coord>(y1) + y2) / 2;
  Coord rx = (static_cast<Coord>(x2) - x1) / 2, ry = (static_cast<Coord>(y2) - y1) / 2;
  Coord px = cx + rx, py = cy;
  // 181 points two degrees apart; truncating toward zero keeps the leftmost
  // and rightmost points at cx - rx and cx + rx.
  for (int degrees = 0; degrees <= 360; degrees += 2) {
    double angle = degrees / DEGREES_PER_RADIAN;
    Coord nx = cx + static_cast<Coord>(std::trunc(std::cos(angle) * (static_cast<double>(rx) + 0.5)));
    Coord ny = cy + static_cast<Coord>(std::trunc(std::sin(angle) * (static_cast<double>(ry) + 0.5)));
    line(px, py, nx, ny, 0);
    px = nx;
    py = ny;
  }
}
