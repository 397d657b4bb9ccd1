/*
 * Two charts are painted straight onto the shared canvas, whose current colour and glyph scale the
 * drawing steps pass along to each other. For the calendar, draw_calendar_chart picks a grid and
 * hands a rectangle per month to draw_calendar_month, which changes the glyph scale and puts it
 * back. For the dispositors, draw_dispositor_chart turns the current positions into two tables of
 * who rules whom. draw_dispositor_column ranks each table with dispositor_levels and paints it as
 * a hierarchy above and a wheel below, joined by draw_arrow.
 */
#include "graphics/calendar_dispositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "io/strings.h"

namespace {

constexpr int PLANETS = 10;  // the Sun to Pluto

int trunc_int(double x) {
  return static_cast<int>(std::trunc(x));
}

}  // namespace

// Works in two phases: planets off the cycles are struck to 0, then numbered outwards from the
// cycles. Entries 1 to 10 must hold values from 1 to 10, as they are used as indexes. Example: 1
// points at 2, 2 at itself, 3 at 1. The first pass strikes 3, the next strikes 1, and 2 stays at
// level 1; then 1 gets level 2 and 3 gets level 3.
PlanetInts dispositor_levels(const PlanetInts& dispositor) {
  PlanetInts level{};
  for (int i = 1; i <= PLANETS; ++i) level[static_cast<std::size_t>(i)] = 1;
  // Planets that no planet still in the running points at are not on a
  // cycle; repeat until only the cycles are left.
  for (bool changed = true; changed;) {
    changed = false;
    // Rebuilt in each pass, so that a planet struck earlier no longer keeps its own dispositor in
    // the running.
    std::array<bool, PLANETS + 1> marked{};
    for (int i = 1; i <= PLANETS; ++i)
      if (level[static_cast<std::size_t>(i)] != 0)
        marked[static_cast<std::size_t>(dispositor[static_cast<std::size_t>(i)])] = true;
    for (int i = 1; i <= PLANETS; ++i) {
      if (level[static_cast<std::size_t>(i)] != 0 && !marked[static_cast<std::size_t>(i)]) {
        level[static_cast<std::size_t>(i)] = 0;
        changed = true;
      }
    }
  }
  // Every chain of dispositors ends on a cycle, so the passes end.
  for (bool unresolved = true; unresolved;) {
    unresolved = false;
    for (int i = 1; i <= PLANETS; ++i) {
      std::size_t at = static_cast<std::size_t>(i);
      if (level[at] != 0) continue;
      // A nonzero level is final, so one set earlier in the same pass can be used at once; the
      // order changes the number of passes but not the result.
      int ruler_level = level[static_cast<std::size_t>(dispositor[at])];
      if (ruler_level != 0)
        level[at] = ruler_level + 1;
      else
        unresolved = true;
    }
  }
  return level;
}

namespace {

void draw_glyph_circle(int x, int y) {
  // The radius of 7 units stays inside the 8 units that draw_arrow leaves free around a figure.
  int r = 7 * canvas.glyph_scale;
  draw_ellipse(x - r, y - r, x + r, y + r);
}

void draw_dispositor_column(int k, const PlanetInts& dispositor, int w2, int h2) {
  PlanetInts level = dispositor_levels(dispositor);
  PlanetInts count{};
  int max_level = 1, max_count = 1;
  for (int i = 1; i <= PLANETS; ++i) ++count[static_cast<std::size_t>(level[static_cast<std::size_t>(i)])];
  for (int l = 1; l <= PLANETS; ++l) {
    if (count[static_cast<std::size_t>(l)] != 0) max_level = l;
    max_count = std::max(max_count, count[static_cast<std::size_t>(l)]);
  }
  // The fullest level sets the spacing for all levels; max_count starts at 1, so this never
  // divides by zero.
  int u = w2 / max_count;
  int column_x = w2 / 2 + k * w2;
  for (int j = 0; j < 2; ++j) {
    int row_y = h2 / 2 + j * h2;
    set_draw_color(canvas.secondary_color);
    std::string title =
        format_string("%s dispositor %s.", k == 0 ? "Sign" : "House", j == 0 ? "hierarchy" : "wheel");
    // On a small picture the title is cut to the width of its quarter
    // rather than running into its neighbour's and over the picture's edge.
    std::size_t room = static_cast<std::size_t>(std::max(0, (w2 - 2) / (6 * canvas.text_scale)));
    // With w2 = 100 and text scale 1 the room is 98 / 6 = 16 characters. The lower bound of 0
    // keeps a tiny width from becoming a huge unsigned size.
    if (title.size() > room) title.resize(room);
    draw_text(title.c_str(), column_x, 3 * canvas.text_scale + j * h2, TEXT_TOP);
    if (j == 0) {
      PlanetInts x{}, y{};
      for (int i = 1; i <= PLANETS; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        // Centres the level in its band: with h2 = 300 and three levels, the rows lie at 50, 150
        // and 250.
        y[at] = ((2 * level[at] - 1) * h2) / (2 * max_level);
        int before = 0;
        for (int e = 1; e < i; ++e)
          if (level[static_cast<std::size_t>(e)] == level[at]) before = e;
        // The first planet of a level starts the centred row, and each later one stands u to the
        // right of the one before. With column_x = 200, u = 100 and three planets, they stand at
        // 100, 200 and 300.
        x[at] = before == 0 ? column_x - (u * (count[static_cast<std::size_t>(level[at])] - 1)) / 2
                            : x[static_cast<std::size_t>(before)] + u;
      }
      // A second loop, because an arrow may point at a planet with a higher number, whose place
      // must already be known.
      for (int i = 1; i <= PLANETS; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        int d = dispositor[at];
        std::size_t dat = static_cast<std::size_t>(d);
        draw_object_glyph(i, x[at], y[at]);
        if (d == i) {
          set_draw_color(canvas.foreground_color);
        } else if (level[at] < 2) {
          // On a cycle: an arrow only to a neighbour in the row.
          if (std::abs(x[at] - x[dat]) < (3 * u) / 2) {
            // Neighbours are u apart and pass the test; planets 2u apart fail it, as their arrow
            // would run through the figure between them.
            set_draw_color(canvas.foreground_color);
            draw_arrow(x[at], y[at], x[dat], y[dat]);
          }
          // Set after the arrow, for the circle drawn below.
          set_draw_color(canvas.tertiary_color);
        } else {
          set_draw_color(canvas.object_colors[at]);
          draw_arrow(x[at], y[at], x[dat], y[dat]);
        }
        if (!settings.graphics_modified && level[at] < 2) draw_glyph_circle(x[at], y[at]);
      }
    } else {
      std::array<double, PLANETS + 1> dx{}, dy{};
      for (int i = 1; i <= PLANETS; ++i) {
        // Planet 1 stands at 180 degrees, the left end; as y grows downwards, the next ones follow
        // through the bottom, with planet 6 at the right end.
        double a = 216.0 - 36.0 * i;
        if (a < 0.0) a += 360.0;
        dx[static_cast<std::size_t>(i)] = std::cos(a / DEGREES_PER_RADIAN) * 0.4 * w2;
        dy[static_cast<std::size_t>(i)] = std::sin(a / DEGREES_PER_RADIAN) * 0.4 * h2;
      }
      for (int i = 1; i <= PLANETS; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        int d = dispositor[at];
        std::size_t dat = static_cast<std::size_t>(d);
        int px = trunc_int(dx[at]) + column_x, py = trunc_int(dy[at]) + row_y;
        int qx = trunc_int(dx[dat]) + column_x, qy = trunc_int(dy[dat]) + row_y;
        draw_object_glyph(i, px, py);
        if (d != i) {
          set_draw_color(level[at] < 2 ? canvas.foreground_color : canvas.object_colors[at]);
          draw_arrow(px, py, qx, qy);
        }
        if (!settings.graphics_modified && (d == i || level[at] < 2)) {
          set_draw_color(d == i ? canvas.foreground_color : canvas.tertiary_color);
          draw_glyph_circle(px, py);
        }
      }
    }
  }
}

}  // namespace

void draw_calendar_chart() {
  int w = canvas.width, h = canvas.height;
  int month = chart_slots[SLOT_MAIN].month;
  if (!settings.calendar_year) {
    draw_calendar_month(month, 0, 0, w, h);
    return;
  }
  int columns, rows;
  if (h < w) {
    // Each column count divides 12, so the grid has no empty cells: 1000 x 300 gives 6 columns by
    // 2 rows, 800 x 600 gives 4 by 3.
    columns = 3 * h < w ? 6 : 4;
  } else {
    columns = 2 * w < h ? 2 : 3;
  }
  rows = 12 / columns;
  int cw = w / columns, ch = h / rows;
  int mx = (w - cw * columns) / 2, my = (h - ch * rows) / 2;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < columns; ++k)
      draw_calendar_month(r * columns + k + 1, k * cw + mx, r * ch + my, (k + 1) * cw + mx,
                          (r + 1) * ch + my);
}

void draw_calendar_month(int month, int x1, int y1, int x2, int y2) {
  if (month < 1 || month > 12) return;
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  int year = chart.year;
  int w = x2 - x1;
  // The cells of a year calendar can be too narrow for the picture's scale:
  // the figures of such a month are drawn smaller, so that the day numbers
  // and weekday names do not run into each other.
  int s0 = std::min(canvas.glyph_scale, std::max(1, w / 8 / 14));
  // Restored at the end; otherwise one month's reduced scale would carry over into the next month
  // and later drawing.
  int entry_scale = canvas.glyph_scale;
  canvas.glyph_scale = s0;
  int first = day_of_week(month, 1, year);
  int n_reform = days_in_month_reform(month, year);
  int n = days_in_month(month, year);
  // Rows follow the count n_reform, while the day loop below runs to the day number n. A month of
  // 31 days starting in column 5 needs (5 + 31 + 6) / 7 = 6 rows. A year calendar takes 6
  // throughout, so its grids match.
  int rows = settings.calendar_year ? 6 : (first + n_reform + 6) / 7;
  int cw = w / 8;
  int rh = (y2 - y1) / (rows + 2);
  int left = (w - 7 * cw) / 2 + x1;
  int top = (3 * rh) / 2 + y1;

  set_draw_color(canvas.foreground_color);
  std::string title = format_string("%s, %d", month_names[static_cast<std::size_t>(month)], year);
  int title_room = (3 * rh) / 2 - 10 * s0;
  int scale = std::max(1, std::min(title_room / 10, w / 54) - 1);
  // A long month name is drawn smaller rather than past the cell's edges.
  int fit = w / (6 * static_cast<int>(title.size()));
  // For w = 800 and a title of 15 characters, fit is 800 / 90 = 8. A fit of 0 is ignored, so the
  // scale stays at least 1.
  if (fit >= 1) scale = std::min(scale, fit);
  canvas.glyph_scale = scale;
  draw_text(title.c_str(), w / 2 + x1, title_room / 2 + y1, TEXT_GLYPH_SCALE);
  canvas.glyph_scale = s0;

  for (int i = 0; i <= 7; ++i) {
    if (i < 7) {
      const char* name = weekday_names[static_cast<std::size_t>(i)];
      // A full name needs room for nine characters: cw = 100 at scale 2 holds only 100 / 12 = 8,
      // so three letters are used.
      std::string heading = cw / (6 * s0) < 9 ? format_string("%.3s", name) : std::string(name);
      set_draw_color(canvas.rainbow_colors[3]);
      draw_text(heading.c_str(), cw / 2 + i * cw + left, top - 3 * s0, TEXT_RAISED | TEXT_GLYPH_SCALE);
      // Back to the grid colour, which the horizontal lines after this loop also rely on.
      set_draw_color(canvas.rainbow_colors[5]);
    }
    draw_line(i * cw + left, top, i * cw + left, rows * rh + top, 0);
  }
  for (int j = 0; j <= rows; ++j) draw_line(left, j * rh + top, 7 * cw + left, j * rh + top, 0);

  int col = first, r = 0;
  // The column moves on by one per day drawn, however far the day number jumps, so skipped dates
  // leave no empty cells.
  for (int day = 1; day <= n; day = add_days_across_reform(month, day, year, 1)) {
    std::string text = format_string(settings.chart_info_shown ? "%2d" : "%d", day);
    int color = canvas.secondary_color;
    if (day == chart.day && month == chart.month && settings.label_objects)
      color = canvas.rainbow_colors[4];
    else if (col == 0 || col == 6)
      color = canvas.rainbow_colors[1];
    set_draw_color(color);
    if (!settings.graphics_modified)
      draw_text(text.c_str(), 2 * s0 + col * cw + left, 4 * s0 + r * rh + top,
                TEXT_LEFT | TEXT_GLYPH_SCALE | TEXT_TOP);
    else
      draw_text(text.c_str(), cw / 2 + col * cw + left, rh / 2 + r * rh + top + s0, TEXT_GLYPH_SCALE);
    if (++col > 6) {
      col = 0;
      ++r;
    }
  }
  canvas.glyph_scale = entry_scale;
}

void draw_dispositor_chart() {
  int w = canvas.width, h = canvas.height, w2 = w / 2, h2 = h / 2;
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int k = 0; k < 2; ++k) {
    PlanetInts dispositor{};
    for (int i = 1; i <= PLANETS; ++i) {
      std::size_t at = static_cast<std::size_t>(i);
      // Longitude 95.5 gives 95 / 30 + 1 = 4. A house number is looked up in the same ruler table
      // as if it were a sign number.
      int sign = k == 0 ? static_cast<int>(set.longitude[at]) / 30 + 1 : set.house[at];
      sign = std::clamp(sign, 1, SIGN_COUNT);
      // The ruler tables only ever name the Sun to Pluto.
      dispositor[at] = std::clamp(sign_rulers[static_cast<std::size_t>(sign)], 1, PLANETS);
    }
    draw_dispositor_column(k, dispositor, w2, h2);
  }
  if (settings.graphics_border) {
    set_draw_color(canvas.secondary_color);
    fill_block(w2, 0, w2, h);
    fill_block(0, h2, w, h2);
  }
}

void draw_arrow(int x1, int y1, int x2, int y2) {
  double a = angle_of_vector(x2 - x1, y2 - y1) * DEGREES_PER_RADIAN;
  int s = canvas.glyph_scale;
  double d = 8.0 * s;
  auto along = [](double angle, double length, int& dx, int& dy) {
    dx = trunc_int(std::cos(angle / DEGREES_PER_RADIAN) * length);
    dy = trunc_int(std::sin(angle / DEGREES_PER_RADIAN) * length);
  };
  int dx, dy;
  along(a, d, dx, dy);
  // At scale 2, an arrow from (100, 50) to (200, 50) runs from x = 116 to x = 184, and its head
  // strokes end at (178, 44) and (178, 56).
  int sx = x1 + dx, sy = y1 + dy, ex = x2 - dx, ey = y2 - dy;
  draw_line(sx, sy, ex, ey, 0);
  double head = 4.5 * s;
  for (int k = -1; k <= 1; k += 2) {
    along(a + 135.0 * k, head, dx, dy);
    draw_line(ex, ey, ex + dx, ey + dy, 0);
  }
}
