/*
 * Draws square tables that relate objects to each other, either within one chart or between two. A
 * builder first fills the shared aspect_grid, then the drawing code lists the objects that fit and
 * passes each pair to a cell helper. A pair's kind is an aspect or a zodiac sign, and its value an
 * orb, minutes or a whole degree, depending on the cell. The drawing must therefore follow the
 * same mode the grid was built with. The grid is indexed by object number, not by row or column
 * position.
 */
#include "graphics/grid.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"
#include "io/strings.h"

namespace {

// Orbs and degrees are written under the glyphs only when there is room for
// them: at 300 and 400 percent.
bool labels_drawn() {
  // The division drops the remainder: scales 6 and 2 give 3 and pass, while 5 and 2 give 2 and
  // fail.
  return canvas.glyph_scale / canvas.text_scale > 2 && settings.label_objects;
}

int element_color(int sign) {
  // Signs four apart share a colour, so 1, 5 and 9 all give index 0. Adding 12 keeps the index
  // from going negative for sign 0.
  return canvas.element_colors[static_cast<std::size_t>((sign - 1 + 12) % 4)];
}

// The orb is in minutes of arc, and its sign is shown by the leading character alone. An orb of
// -95 becomes "-1 35'", or "a1 35'" with applying orbs; 0 counts as positive.
std::string orb_text(int orb) {
  char sign_char = orb < 0 ? (settings.applying_orbs ? 'a' : '-') : (settings.applying_orbs ? 's' : '+');
  int v = std::abs(orb);
  return format_string("%c%d %02d'", sign_char, v / 60, v % 60);
}

// The sign abbreviation and whole degree of a longitude, or of a diagonal cell.
std::string sign_degree_text(int sign, int degree) {
  // The sign is used as an index unchecked, so object_cell tests its range before calling.
  const char* name = sign_names[static_cast<std::size_t>(sign)];
  return format_string("%.3s %02d", name, degree);
}

struct Cell {
  int x;        // centre
  int y;        // centre
  int label_y;  // baseline of the label
};

// The glyph of a cell, raised to make room for its label when labels are drawn.
int glyph_y(const Cell& cell) {
  return labels_drawn() ? cell.y - 5 * canvas.text_scale : cell.y;
}

void cell_label(const Cell& cell, const std::string& text) {
  if (labels_drawn()) draw_text(text.c_str(), cell.x, cell.label_y, TEXT_RAISED);
}

void aspect_cell(const Cell& cell, int aspect, int orb) {
  // The label is written in this colour too, since draw_text keeps the current one.
  set_draw_color(canvas.aspect_colors[static_cast<std::size_t>(aspect)]);
  // Aspect 0 means that the pair has none, and the cell stays empty.
  if (aspect != 0) draw_aspect_glyph(aspect, cell.x, glyph_y(cell));
  cell_label(cell, aspect != 0 ? orb_text(orb) : std::string());
}

// Minutes count from the start of the sign: 754 is shown as 12 34'. A sign out of range leaves the
// cell empty.
void midpoint_cell(const Cell& cell, int sign, int minutes) {
  if (sign < 1 || sign > SIGN_COUNT) return;
  set_draw_color(element_color(sign));
  draw_sign_glyph(sign, cell.x, glyph_y(cell));
  cell_label(cell, format_string("%2d %02d'", minutes / 60, minutes % 60));
}

// The object's glyph with its sign and whole degree below.
void object_cell(const Cell& cell, int object, int sign, int degree) {
  draw_object_glyph(object, cell.x, glyph_y(cell));
  if (sign < 1 || sign > SIGN_COUNT) return;
  // This has to follow the glyph, which sets the object's own colour.
  set_draw_color(element_color(sign));
  cell_label(cell, sign_degree_text(sign, degree));
}

void grid_line(int x1, int y1, int x2, int y2) {
  draw_line(x1, y1, x2, y2, settings.graphics_color ? 0 : 1);
}

}  // namespace

void draw_aspect_grid_chart() {
  // The grid may be read only after a successful build; otherwise nothing is drawn.
  if (!build_aspect_grid(settings.graphics_modified)) return;
  const AspectGrid& grid = *aspect_grid;
  int n = settings.grid_cells, t = canvas.text_scale, w = 14 * canvas.glyph_scale;
  std::vector<int> objects;
  // Turns row and column positions into object numbers. Objects beyond the n that fit are left
  // out.
  for (int o = 0; o < OBJECT_COUNT && static_cast<int>(objects.size()) < n; ++o)
    if (object_shown(o)) objects.push_back(o);
  int count = static_cast<int>(objects.size());
  for (int k = 1; k <= n; ++k) {
    set_draw_color(canvas.tertiary_color);
    grid_line(0, k * w, n * w, k * w);
    grid_line(k * w, 0, k * w, n * w);
    // The ruling covers all n rows even when fewer objects are shown.
    if (k > count) continue;
    int r = objects[static_cast<std::size_t>(k - 1)];
    for (int m = 1; m <= count; ++m) {
      int q = objects[static_cast<std::size_t>(m - 1)];
      // For row 2 with w = 28, the centre is at 56 - 14 = 42 and the label sits just above the
      // cell's lower edge at 56.
      Cell cell{m * w - w / 2, k * w - w / 2, k * w - 3 * t};
      int kind = grid.kind[static_cast<std::size_t>(q)][static_cast<std::size_t>(r)];
      int value = grid.value[static_cast<std::size_t>(q)][static_cast<std::size_t>(r)];
      if (k == m) {
        set_draw_color(canvas.secondary_color);
        draw_box((k - 1) * w, (k - 1) * w, k * w, k * w, t, t);
        object_cell(cell, r, kind, value);
      } else if ((k > m) != settings.graphics_modified) {
        // Aspects lie below the diagonal and midpoints above it, or the other way round with
        // graphics_modified. The builder was given the same flag, so each half is read as it was
        // filled.
        aspect_cell(cell, kind, value);
      } else {
        midpoint_cell(cell, kind, value);
      }
    }
  }
}

void draw_comparison_grid_chart() {
  // Either setting alone selects midpoints; both together give aspects again.
  bool midpoints = settings.graphics_modified != settings.grid_configurations;
  if (!build_comparison_grid(midpoints)) return;
  const AspectGrid& grid = *aspect_grid;
  int n = settings.grid_cells, t = canvas.text_scale, w = 14 * canvas.glyph_scale;
  // Row and column 0 are the headers; the objects fill rows and columns 1 to n.
  std::vector<int> objects;
  for (int o = 0; o < OBJECT_COUNT && static_cast<int>(objects.size()) < n; ++o)
    if (!object_restricted[static_cast<std::size_t>(o)] && o != settings.center_object) objects.push_back(o);
  int count = static_cast<int>(objects.size());
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& second = position_sets[SET_SECOND];
  auto header = [](const PositionSet& set, int object, const Cell& cell) {
    double longitude = set.longitude[static_cast<std::size_t>(object)];
    int sign = sign_of_longitude(longitude);
    // The degree is cut off, not rounded: longitude 95.7 gives 95 % 30 = 5.
    object_cell(cell, object, sign, static_cast<int>(longitude) % 30);
  };
  // Counting from 0 gives n + 1 cells a side. The boxes mark the header column, the header row and
  // the diagonal.
  for (int k = 0; k <= n; ++k) {
    set_draw_color(canvas.tertiary_color);
    grid_line(0, (k + 1) * w, (n + 1) * w, (k + 1) * w);
    grid_line((k + 1) * w, 0, (k + 1) * w, (n + 1) * w);
    set_draw_color(canvas.secondary_color);
    draw_box(0, k * w, w, (k + 1) * w, t, t);
    draw_box(k * w, 0, (k + 1) * w, w, t, t);
    draw_box(k * w, k * w, (k + 1) * w, (k + 1) * w, t, t);
  }
  // Stops at the listed objects, so spare rows and columns stay blank.
  for (int k = 0; k <= count; ++k) {
    for (int m = 0; m <= count; ++m) {
      Cell cell{w / 2 + m * w, k * w + w / 2, (k + 1) * w - 3 * t};
      if (k == 0 && m == 0) {
        set_draw_color(canvas.secondary_color);
        // The first chart runs down the side and the second across the top, as the headers below
        // are filled.
        cell_label(cell, "1v 2->");
        continue;
      }
      // The corner is already dealt with, so m is at least 1 here and m - 1 is a valid index.
      if (k == 0) {
        header(second, objects[static_cast<std::size_t>(m - 1)], cell);
        continue;
      }
      int row = objects[static_cast<std::size_t>(k - 1)];
      if (m == 0) {
        header(first, row, cell);
        continue;
      }
      int column = objects[static_cast<std::size_t>(m - 1)];
      int kind = grid.kind[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
      int value = grid.value[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
      if (midpoints)
        midpoint_cell(cell, kind, value);
      else
        aspect_cell(cell, kind, value);
    }
  }
}
