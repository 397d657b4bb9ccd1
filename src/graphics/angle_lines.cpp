#include "graphics/angle_lines.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "calc/angle_lines.h"
#include "calc/angles.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyph_tables.h"
#include "graphics/glyphs.h"
#include "graphics/maps.h"
#include "graphics/pipeline.h"
#include "graphics/wheel.h"

namespace {

int trunc_int(double value) {
  return static_cast<int>(std::trunc(value));
}

// Row of latitude (degrees north): 75 north on row 16u, 60 south on 151u.
int map_row(double latitude) {
  return trunc_int(canvas.glyph_scale * (91.0 - latitude));
}

// Column of a geographic longitude (degrees west), the map turned by its rotation.
int map_column(double west) {
  return trunc_int(canvas.glyph_scale * normalize_degrees(settings.map_rotation + 180.0 - west));
}

// A tick of 2 pixels, 3 on multiples of 10 degrees, 2 more on multiples of
// 30 and (for longitudes) 1 more on multiples of 90, times the text scale.
int tick_length(int degrees, bool longitude) {
  int length = degrees % 10 == 0 ? 3 : 2;
  if (degrees % 30 == 0) length += 2;
  if (longitude && degrees % 90 == 0) length += 1;
  return length * canvas.text_scale;
}

void draw_frame_and_ticks() {
  int u = canvas.glyph_scale, w = canvas.width, h = canvas.height;
  set_draw_color(canvas.background_color);
  fill_block(0, 0, w - 1, 16 * u - 1);
  fill_block(0, 151 * u + 1, w - 1, h - 2);
  set_draw_color(canvas.secondary_color);
  draw_line(0, h / 2, w - 1, h / 2, 4);
  set_draw_color(canvas.foreground_color);
  draw_line(0, 16 * u, w - 1, 16 * u, 1);
  draw_line(0, 151 * u, w - 1, 151 * u, 1);

  set_draw_color(canvas.secondary_color);
  for (int latitude = -60; latitude <= 75; latitude += 5) {
    int y = map_row(latitude), length = tick_length(latitude < 0 ? -latitude : latitude, false);
    draw_line(0, y, length, y, 0);
    draw_line(w - 1, y, w - 1 - length, y, 0);
  }
  for (int west = 0; west < 360; west += 5) {
    int x = map_column(west), length = tick_length(west, true);
    draw_line(x, 16 * u, x, 16 * u + length, 0);
    draw_line(x, 151 * u, x, 151 * u - length, 0);
  }
}

// Where the lines of one object meet the edges of the band.
struct LineEnds {
  int midheaven_x;
  int top_ascendant_x;     // -1 when the curve does not reach 75 north
  int bottom_ascendant_x;  // -1 when it does not reach 60 south
};

// The Ascendant and Descendant curves of one object from 60 south
// northwards, one text-scale row at a time, as far as it rises and sets;
// where it no longer does, the two curves are joined.
void draw_horizon_curves(double right_ascension, double declination, double sidereal, LineEnds& ends) {
  int u = canvas.glyph_scale, w = canvas.width;
  int per_degree = u / canvas.text_scale > 0 ? u / canvas.text_scale : 1;
  int rows = 135 * per_degree;
  int ax = -1, dx = -1, y = 0;
  for (int k = 0; k <= rows; ++k) {
    double latitude = -60.0 + static_cast<double>(k) / per_degree;
    double arc = 0.0;
    if (!rising_arc(declination, latitude, arc)) {
      if (ax < 0) continue;
      set_draw_color(canvas.tertiary_color);
      draw_wrapped_line(ax, y, dx, y, 1, w - 2);
      return;
    }
    int row = map_row(latitude);
    int nax = map_column(ascendant_line(right_ascension, arc, sidereal) * DEGREES_PER_RADIAN);
    int ndx = map_column(descendant_line(right_ascension, arc, sidereal) * DEGREES_PER_RADIAN);
    if (k == 0) {
      ends.bottom_ascendant_x = nax;
      set_draw_color(canvas.element_colors[0]);
      draw_line(nax, row, nax, 155 * u, 0);
      set_draw_color(canvas.element_colors[2]);
      draw_line(ndx, row, ndx, 155 * u, 0);
    }
    set_draw_color(canvas.element_colors[0]);
    draw_wrapped_line(ax, y, nax, row, 1, w - 2);
    set_draw_color(canvas.element_colors[2]);
    draw_wrapped_line(dx, y, ndx, row, 1, w - 2);
    ax = nax, dx = ndx, y = row;
    if (k == rows) ends.top_ascendant_x = nax;
  }
}

// Connector, glyph and (at the bottom) the mark of the line one label entry
// belongs to.
void draw_label(int entry, double true_x, double label_x, bool top) {
  int object = (entry + 1) / 2, u = canvas.glyph_scale;
  std::size_t i = static_cast<std::size_t>(object);
  bool retrograde = position_sets[SET_CURRENT].velocity[i] < 0.0;
  set_draw_color(retrograde ? canvas.tertiary_color : canvas.foreground_color);
  int skip = retrograde && !settings.graphics_color ? 1 : 0;
  int tx = trunc_int(true_x), lx = trunc_int(label_x);
  if (top) {
    draw_line(tx, 14 * u, lx, 12 * u, skip);
    draw_object_glyph(object, lx, 6 * u);
    return;
  }
  draw_line(tx, 155 * u, lx, 159 * u, skip);
  draw_object_glyph(object, lx, 165 * u);
  // Odd entries label the Midheaven line, even ones the Ascendant curve.
  set_draw_color(canvas.object_colors[i]);
  draw_turtle(OBJECT_GLYPHS[entry % 2 == 1 ? OBJECT_MIDHEAVEN : OBJECT_ASCENDANT], lx,
              175 * u - canvas.text_scale);
}

}  // namespace

void spread_label_positions(LabelPositions& positions) {
  double m = 9.45 * canvas.glyph_scale, range = 360.0 * canvas.glyph_scale;
  if (graphic_chart_kind() == GRAPHIC_EPHEMERIS && canvas.width > 0) {
    m = m * 360.0 / canvas.width;
    range = 360.0;
  }
  std::array<bool, LABEL_ENTRIES + 1> moving{};
  for (int i = 1; i <= LABEL_ENTRIES; ++i) moving[static_cast<std::size_t>(i)] = object_shown((i + 1) / 2);
  bool changed = true;
  for (int pass = 0; pass < 2 * settings.day_search_steps && changed; ++pass) {
    changed = false;
    for (std::size_t i = 1; i <= LABEL_ENTRIES; ++i) {
      if (positions[i] < 0.0 || !moving[i]) continue;
      double up = range - positions[i], down = -positions[i];
      for (std::size_t j = 1; j <= LABEL_ENTRIES; ++j) {
        if (j == i || positions[j] < 0.0) continue;
        double d = positions[j] - positions[i];
        if (d > 0.0 && d < up) up = d;
        if (d <= 0.0 && d > down) down = d;
      }
      double move;
      if (down > -m && up > m)
        move = 0.51 * m + 0.49 * down;  // away from the close neighbour on the left
      else if (up < m && down < -m)
        move = -0.51 * m + 0.49 * up;  // away from the close neighbour on the right
      else if (down > -m && up < m)
        move = 0.5 * (up + down);  // to the middle between both
      else
        continue;
      positions[i] += move;
      changed = true;
    }
  }
}

void draw_angle_lines() {
  int u = canvas.glyph_scale, ts = canvas.text_scale, w = canvas.width;
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  double reference = hm_to_decimal(chart.longitude), latitude = hm_to_decimal(chart.latitude);
  if (reference < 0.0) reference += 360.0;

  draw_frame_and_ticks();
  if (settings.angle_lines_crossings) {
    set_draw_color(canvas.rainbow_colors[7]);
    draw_line(0, map_row(latitude), w - 1, map_row(latitude), 0);
  }

  // The Midheaven object always has its lines: they run through the chart's place.
  std::array<bool, OBJECT_COUNT> drawn{};
  std::array<double, OBJECT_COUNT> ra{}, dec{};
  for (int o = 1; o < OBJECT_COUNT; ++o) {
    std::size_t i = static_cast<std::size_t>(o);
    drawn[i] = o == OBJECT_MIDHEAVEN || object_shown(o);
    if (!drawn[i]) continue;
    object_equatorial(o, ra[i], dec[i]);
    ra[i] = o == OBJECT_MIDHEAVEN ? ramc : ra[i] / DEGREES_PER_RADIAN;
    dec[i] /= DEGREES_PER_RADIAN;
  }
  double sidereal = normalize_degrees(ramc * DEGREES_PER_RADIAN + reference) / DEGREES_PER_RADIAN;

  LabelPositions top, bottom, top_true, bottom_true;
  top.fill(-1.0);
  bottom.fill(-1.0);
  for (int o = 1; o < OBJECT_COUNT; ++o) {
    std::size_t i = static_cast<std::size_t>(o);
    if (!drawn[i]) continue;
    int x = map_column(midheaven_line(ramc, ra[i], reference));
    set_draw_color(canvas.element_colors[1]);
    draw_line(x, 15 * u, x, 155 * u, 0);
    double degrees = dec[i] * DEGREES_PER_RADIAN;
    if (degrees > -61.0 && degrees < 76.0) {
      int y = map_row(degrees);
      set_draw_color(canvas.secondary_color);
      fill_block(x - ts, y - ts, x + ts, y + ts);
      set_draw_color(canvas.background_color);
      draw_point(x, y);
    }
    LineEnds ends{x, -1, -1};
    if (!settings.graphics_modified) {
      int nadir = x + 180 * u;
      if (nadir >= w) nadir -= 360 * u;
      set_draw_color(canvas.element_colors[3]);
      draw_line(nadir, 14 * u, nadir, 153 * u, 0);
      draw_horizon_curves(ra[i], dec[i], sidereal, ends);
    }
    std::size_t odd = 2 * i - 1, even = 2 * i;
    top[odd] = bottom[odd] = x;
    if (ends.top_ascendant_x >= 0) top[even] = ends.top_ascendant_x;
    if (ends.bottom_ascendant_x >= 0) bottom[even] = ends.bottom_ascendant_x;
  }

  // The chart's place, where its Midheaven line runs.
  set_draw_color(canvas.general_colors[8]);
  int place_x = map_column(reference);
  if (settings.angle_lines_crossings)
    draw_thick_point(place_x, map_row(latitude));
  else
    draw_point(place_x, map_row(latitude));

  top_true = top;
  bottom_true = bottom;
  spread_label_positions(top);
  spread_label_positions(bottom);
  for (int entry = 1; entry <= LABEL_ENTRIES; ++entry) {
    std::size_t e = static_cast<std::size_t>(entry);
    if (settings.label_objects && top[e] >= 0.0) draw_label(entry, top_true[e], top[e], true);
    if (bottom[e] >= 0.0) draw_label(entry, bottom_true[e], bottom[e], false);
  }
}
