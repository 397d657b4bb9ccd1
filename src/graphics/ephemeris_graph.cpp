/*
 * Plots the longitudes of the shown objects against time, with the zodiac running left to right
 * and the days running down. GraphFrame turns a longitude or a row number into a pixel. For each
 * row the main chart is cast again with another date, and each object's new place is joined to its
 * place in the row before. Those casts overwrite the current position set that the rest of the
 * program reads, so the main chart has to be recast once the drawing is done.
 */
#include "graphics/ephemeris_graph.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/angle_lines.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"
#include "io/strings.h"

namespace {

// Marks a label entry that has no glyph. It has to be negative, because draw_labels takes any
// entry of 0 or more as a place to draw.
constexpr double NO_LABEL = -10000.0;

// The frame of the graph in pixels, and the scale of its two axes.
struct GraphFrame {
  int left;
  int right;
  int top;
  int bottom;
  int rows;  // days shown; row rows + 1 is the first day after them
  // With left 24 and right 744, longitude 90 gives 720 * 90 / 360 + 24 = 204.
  int x(double longitude) const {
    return static_cast<int>(std::trunc((right - left) * longitude / 360.0)) + left;
  }
  // Multiplying before dividing keeps rounding errors from adding up down the graph. Row 1 falls
  // on top and row rows + 1 exactly on bottom; rows must not be 0.
  int y(int row) const { return ((row - 1) * (bottom - top)) / rows + top; }
};

// Labels and trails both ask this, so an object left out of one is left out of the other.
bool drawn(int object) {
  if (object == OBJECT_MOON && settings.graphics_modified) return false;
  return object_shown(object);
}

// The glyphs above the frame and, for a comparison, the second chart's
// positions as dotted lines down the graph.
void draw_labels(const GraphFrame& frame) {
  const PositionSet& now = position_sets[SET_CURRENT];
  const PositionSet& second = position_sets[SET_SECOND];
  bool comparison = settings.relationship < 0;
  LabelPositions labels{};
  labels.fill(NO_LABEL);
  for (int i = 1; i < OBJECT_COUNT; ++i) {
    if (!drawn(i)) continue;
    // Object i owns entry 2 * i for the current chart and 2 * i - 1 for the second. Entries 10 and
    // 9 both lead back to object 5 through (k + 1) / 2 below.
    labels[static_cast<std::size_t>(2 * i)] = now.longitude[static_cast<std::size_t>(i)];
    if (comparison)
      labels[static_cast<std::size_t>(2 * i - 1)] = second.longitude[static_cast<std::size_t>(i)];
  }
  // Degrees of the zodiac, 0 to 360, kept 9.45 glyph units apart.
  spread_label_positions(labels);
  int s = canvas.glyph_scale;
  for (int k = LABEL_ENTRIES; k >= 1; --k) {
    double at = labels[static_cast<std::size_t>(k)];
    if (at >= 0.0) draw_object_glyph((k + 1) / 2, frame.x(at), 6 * s);
  }
  if (!comparison) return;
  for (int i = OBJECT_COUNT - 1; i >= 1; --i) {
    if (!drawn(i)) continue;
    set_draw_color(canvas.object_colors[static_cast<std::size_t>(i)]);
    // The line stands at the true longitude, while the glyph above may have been moved aside to
    // keep clear of its neighbours.
    int x = frame.x(second.longitude[static_cast<std::size_t>(i)]);
    draw_line(x, frame.top, x, frame.bottom, 1);
  }
}

void draw_row_label(const GraphFrame& frame, const std::string& text, bool highlighted, int y) {
  int ts = canvas.text_scale;
  set_draw_color(highlighted ? canvas.foreground_color : canvas.secondary_color);
  draw_text(text.c_str(), 6 * ts, y + 8 * ts, TEXT_LEFT | TEXT_RAISED);
  draw_text(text.c_str(), frame.right + 5 * ts, y + 8 * ts, TEXT_LEFT | TEXT_RAISED);
}

}  // namespace

void draw_ephemeris_graph() {
  const ChartRecord main = chart_slots[SLOT_MAIN];
  bool year_graph = settings.search_years != 0;
  int s = canvas.glyph_scale, ts = canvas.text_scale;
  GraphFrame frame{};
  // Three-letter month names need a wider margin than two-digit days.
  frame.left = (year_graph ? 30 : 24) * ts;
  frame.right = canvas.width - frame.left;
  frame.top = 12 * s;
  frame.bottom = canvas.height - 12 * s;
  int w = frame.right - frame.left;

  // The thirteenth line closes the zodiac at the right edge and carries Aries again.
  for (int k = 1; k <= 13; ++k) {
    int x = ((k - 1) * w) / 12 + frame.left, sign = k == 13 ? 1 : k;
    set_draw_color(canvas.element_colors[static_cast<std::size_t>((sign - 1) % 4)]);
    draw_sign_glyph(sign, x, frame.bottom + 6 * s);
    set_draw_color(canvas.tertiary_color);
    draw_line(x, frame.top, x, frame.bottom, 2);
  }

  // A chart given by its positions has no date to run the days from.
  if (main.month != NO_TIME_SPACE) {
    // The other eleven months have 337 days together, so this gives 365 or 366.
    frame.rows = year_graph ? days_in_month(2, main.year) + 337 : days_in_month(main.month, main.year);
    int step = settings.seconds_precision ? 2 : 4;
    int day = 1, month = 1, month_length = 31;
    int y_before = 0;
    std::array<double, OBJECT_COUNT> before{};
    // One pass beyond the last day carries the trails down to the bottom edge; that row gets no
    // label.
    for (int r = 1; r <= frame.rows + 1;) {
      int y = frame.y(r);
      bool month_start = !year_graph || day == 1;
      if (month_start) {
        set_draw_color(canvas.tertiary_color);
        draw_line(frame.left, y, frame.right, y, 1);
      }
      // This copy must be taken before the cast below replaces the longitudes.
      if (r > 1) before = position_sets[SET_CURRENT].longitude;
      ChartRecord chart = main;
      chart.month = year_graph ? month : main.month;
      chart.day = year_graph ? day : r;
      cast_chart_into(chart, SET_CURRENT);
      const PositionSet& now = position_sets[SET_CURRENT];
      if (r == 1) {
        draw_labels(frame);
      } else {
        for (int i = OBJECT_COUNT - 1; i >= 1; --i) {
          if (!drawn(i)) continue;
          std::size_t at = static_cast<std::size_t>(i);
          set_draw_color(canvas.object_colors[at]);
          // A direct object only ever wraps forwards across 0 Aries.
          int low = now.velocity[at] > 0.0 ? -frame.left : frame.left;
          draw_wrapped_line(frame.x(before[at]), y_before, frame.x(now.longitude[at]), y, low, frame.right);
        }
      }
      if (r <= frame.rows && month_start) {
        if (year_graph)
          draw_row_label(frame, format_string("%.3s", month_names[static_cast<std::size_t>(month)]),
                         month == main.month, y);
        else
          draw_row_label(frame, format_string("%2d", r), r == main.day, y);
      }
      y_before = y;
      if (!year_graph) {
        ++r;
        continue;
      }
      day += step;
      if (day > month_length) {
        // Jumps to the first of the next month, however the step falls. In January with step 4,
        // day 29 is row 29; day becomes 33, and 31 - 29 + 1 = 3 leads to row 32, the first of
        // February.
        r += month_length - (day - step) + 1;
        if (r <= frame.rows + 1) {
          ++month;
          month_length = days_in_month(month, main.year);
          day = 1;
        }
      } else {
        r += step;
      }
    }
  }
  set_draw_color(canvas.secondary_color);
  draw_box(frame.left, frame.top, frame.right, frame.bottom, ts, ts);
  recast_main_chart();
}
