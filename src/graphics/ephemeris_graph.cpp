#include "graphics/ephemeris_graph.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"
#include "io/strings.h"

namespace {

// Entries 2i - 1 and 2i of the label positions belong to object i (1..87).
constexpr int LABEL_ENTRIES = 2 * (OBJECT_COUNT - 1);
constexpr double NO_LABEL = -10000.0;
using LabelPositions = std::array<double, LABEL_ENTRIES + 2>;

// The frame of the graph in pixels, and the scale of its two axes.
struct GraphFrame {
  int left;
  int right;
  int top;
  int bottom;
  int rows;  // days shown; row rows + 1 is the first day after them
  int x(double longitude) const {
    return static_cast<int>(std::trunc((right - left) * longitude / 360.0)) + left;
  }
  int y(int row) const { return ((row - 1) * (bottom - top)) / rows + top; }
};

bool drawn(int object) {
  if (object == OBJECT_MOON && settings.graphics_modified) return false;
  return object_shown(object);
}

// Moves the used label positions (degrees of the zodiac, 0 to 360) apart
// along the top edge, so that no two glyphs stand closer than 9.45 glyph
// units where the room allows; the ends of the edge push back.
void spread_labels(LabelPositions& x) {
  double m = 9.45 * canvas.glyph_scale * 360.0 / canvas.width, range = 360.0;
  auto used = [&x](int k) { return x[static_cast<std::size_t>(k)] >= 0.0 && drawn((k + 1) / 2); };
  bool changed = true;
  for (int pass = 0; pass < 2 * settings.day_search_steps && changed; ++pass) {
    changed = false;
    for (int i = 1; i <= LABEL_ENTRIES; ++i) {
      if (!used(i)) continue;
      double at = x[static_cast<std::size_t>(i)];
      double up = range - at, down = -at;
      for (int j = 1; j <= LABEL_ENTRIES; ++j) {
        if (j == i || !used(j)) continue;
        double d = x[static_cast<std::size_t>(j)] - at;
        if (d > 0.0 && d < up) up = d;
        if (d <= 0.0 && d > down) down = d;
      }
      double move;
      if (down > -m && up > m)
        move = 0.51 * m + 0.49 * down;
      else if (up < m && down < -m)
        move = -0.51 * m + 0.49 * up;
      else if (down > -m && up < m)
        move = 0.5 * (up + down);
      else
        continue;
      x[static_cast<std::size_t>(i)] = at + move;
      changed = true;
    }
  }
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
    labels[static_cast<std::size_t>(2 * i)] = now.longitude[static_cast<std::size_t>(i)];
    if (comparison)
      labels[static_cast<std::size_t>(2 * i - 1)] = second.longitude[static_cast<std::size_t>(i)];
  }
  spread_labels(labels);
  int s = canvas.glyph_scale;
  for (int k = LABEL_ENTRIES; k >= 1; --k) {
    double at = labels[static_cast<std::size_t>(k)];
    if (at >= 0.0) draw_object_glyph((k + 1) / 2, frame.x(at), 6 * s);
  }
  if (!comparison) return;
  for (int i = OBJECT_COUNT - 1; i >= 1; --i) {
    if (!drawn(i)) continue;
    set_draw_color(canvas.object_colors[static_cast<std::size_t>(i)]);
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
  frame.left = (year_graph ? 30 : 24) * ts;
  frame.right = canvas.width - frame.left;
  frame.top = 12 * s;
  frame.bottom = canvas.height - 12 * s;
  int w = frame.right - frame.left;

  for (int k = 1; k <= 13; ++k) {
    int x = ((k - 1) * w) / 12 + frame.left, sign = k == 13 ? 1 : k;
    set_draw_color(canvas.element_colors[static_cast<std::size_t>((sign - 1) % 4)]);
    draw_sign_glyph(sign, x, frame.bottom + 6 * s);
    set_draw_color(canvas.tertiary_color);
    draw_line(x, frame.top, x, frame.bottom, 2);
  }

  // A chart given by its positions has no date to run the days from.
  if (main.month != NO_TIME_SPACE) {
    frame.rows = year_graph ? days_in_month(2, main.year) + 337 : days_in_month(main.month, main.year);
    int step = settings.seconds_precision ? 2 : 4;
    int day = 1, month = 1, month_length = 31;
    int y_before = 0;
    std::array<double, OBJECT_COUNT> before{};
    for (int r = 1; r <= frame.rows + 1;) {
      int y = frame.y(r);
      bool month_start = !year_graph || day == 1;
      if (month_start) {
        set_draw_color(canvas.tertiary_color);
        draw_line(frame.left, y, frame.right, y, 1);
      }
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
