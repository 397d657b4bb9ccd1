#include "graphics/maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/angles.h"
#include "calc/horizon.h"
#include "data/charts.h"
#include "data/constellations.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/map_tables.h"
#include "graphics/pipeline.h"
#include "graphics/wheel.h"
#include "io/console.h"
#include "io/messages.h"

namespace {

// Step counts beyond this are taken as this; no outline comes near it.
constexpr long long COUNT_LIMIT = 100000;

int wrap_column(int x) {
  x %= 360;
  return x < 0 ? x + 360 : x;
}

int trunc_int(double value) {
  return static_cast<int>(std::trunc(value));
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number of the digits text[0..count-1]; false unless all are digits.
bool read_digits(const char* text, int count, int& value) {
  value = 0;
  for (int i = 0; i < count; ++i) {
    if (!is_digit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool read_signed(const char* text, int digits, int& value) {
  if (text[0] != '+' && text[0] != '-') return false;
  if (!read_digits(text + 1, digits, value)) return false;
  if (text[0] == '-') value = -value;
  return true;
}

// Half-width in pixels of row y of the non-rectangular map: 180u at row 91,
// narrowing to nothing at the rows of the poles (and beyond them).
int squeezed_half_width(int y, int u) {
  double inside = 32400.0 * u * u - 4.0 * (y - 91) * (y - 91) * u * u;
  return trunc_int(0.5 + std::sqrt(std::max(inside, 0.0)));
}

// Pixel column of map column x on row y of the non-rectangular map.
int squeezed_column(int x, int y, int u) {
  return (x - 180) * squeezed_half_width(y, u) / 180 + 180 * u;
}

// How one picture maps the degrees of an outline onto pixels.
struct MapView {
  int kind;
  bool globe;
  bool squeezed;  // the non-rectangular map of "_XW0"
  int rotation;
  int u;           // pixels per degree
  int row_offset;  // map row y lies on pixel row (y + row_offset) x u
  int cx, cy, rx, ry;
};

// The pixel of map point (x, y) of an outline traced without the rotation;
// false when it lies on the hidden side of a globe.
bool view_pixel(const MapView& view, int x, int y, int& px, int& py) {
  if (view.globe) {
    bool hidden = project_globe(x, y, px, py, view.cx, view.cy, view.rx, view.ry, view.rotation);
    if (view.kind == GRAPHIC_GLOBE && settings.globe_tilt == 0.0 && wrap_column(view.rotation + x) > 180)
      hidden = true;
    return !hidden;
  }
  int column = wrap_column(x + view.rotation);
  px = view.squeezed ? squeezed_column(column, y, view.u) : column * view.u;
  py = (y + view.row_offset) * view.u;
  return true;
}

// Draws an outline from map point (x, y) in the current colour. The outline
// is traced in the map's own columns, so that the line steps of the
// constellations find their multiples of 15 whatever the rotation; the
// rotation comes in where the points are placed. On the flat maps a step
// across the edge where the columns wrap is not drawn.
void draw_outline(const MapView& view, int x, int y, const std::vector<MapStep>& steps) {
  x = wrap_column(x);
  int px = 0, py = 0;
  bool visible = view_pixel(view, x, y, px, py);
  for (const MapStep& step : steps) {
    int nx = wrap_column(x + step.dx), ny = y + step.dy;
    int qx = 0, qy = 0;
    bool next_visible = view_pixel(view, nx, ny, qx, qy);
    bool seam =
        !view.globe && std::abs(wrap_column(nx + view.rotation) - wrap_column(x + view.rotation)) > 180;
    if (step.drawn && visible && next_visible && !seam) draw_line(px, py, qx, qy, 0);
    x = nx, y = ny, px = qx, py = qy, visible = next_visible;
  }
}

// Colour digit of a region name, 0 when there is none.
std::size_t region_digit(const char* name) {
  return (name[0] >= '0' && name[0] <= '7') ? static_cast<std::size_t>(name[0] - '0') : 0;
}

void draw_coasts(const MapView& view) {
  std::vector<MapStep> steps;
  // In a banded picture the list of regions is printed with the first band only.
  bool list = settings.list_map_regions && canvas.active &&
              (canvas.band_height == 0 || canvas.band_start + canvas.band_height >= canvas.height);
  for (const WorldRegion& region : WORLD_REGIONS) {
    if (region.name[0] == '\0') break;
    std::size_t digit = region_digit(region.name);
    int color = digit == 0 ? canvas.general_colors[7] : canvas.rainbow_colors[digit];
    if (view.kind == GRAPHIC_ANGLE_LINES)
      color = canvas.foreground_color;
    else if (view.globe && settings.graphics_modified)
      color = canvas.tertiary_color;
    set_draw_color(color);
    if (list) {
      set_text_color(digit == 0 ? general_colors[7] : rainbow_colors[digit]);
      print_text(region.name + 1);
      print_text("\n");
    }
    int west = 0, north = 0;
    steps.clear();
    if (!coast_start(region.start, west, north) || !coast_steps(region.path, steps)) {
      report_error("Bad draw.");
      return;
    }
    // The world map has Greenwich on column 181. The angle-lines map puts
    // its coasts on the degrees of its lines (column 180 - longitude, row
    // 91 - latitude), so that the chart's place, its dot and its Midheaven
    // line meet where the coasts have it.
    int column = view.globe || view.kind == GRAPHIC_ANGLE_LINES ? 180 : 181;
    draw_outline(view, column - west, 90 - north, steps);
  }
}

// The label digits, the start and the steps of constellation index.
bool read_constellation(int index, int& label_x, int& label_y, int& x, int& y, std::vector<MapStep>& steps) {
  const char* entry = CONSTELLATIONS[static_cast<std::size_t>(index)];
  return constellation_start(entry, label_x, label_y, x, y) && constellation_steps(entry + 9, x, y, steps);
}

// The map point of a constellation's label: the fractions of its label
// digits across the extent of its drawn steps. The extent is taken along
// the outline as it runs, not in wrapped columns, so that a constellation
// across the first hour of right ascension has its label beside it rather
// than on the edge of the map; the column is then wrapped into 0..359.
// False when no step draws.
bool label_point(int label_x, int label_y, int x, int y, const std::vector<MapStep>& steps, int& lx,
                 int& ly) {
  int x_min = 0, x_max = -1, y_min = 0, y_max = 0;
  for (const MapStep& step : steps) {
    x += step.dx, y += step.dy;
    if (!step.drawn) continue;
    if (x_min > x_max) {
      x_min = x_max = x, y_min = y_max = y;
      continue;
    }
    x_min = std::min(x_min, x), x_max = std::max(x_max, x);
    y_min = std::min(y_min, y), y_max = std::max(y_max, y);
  }
  if (x_min > x_max) return false;
  lx = wrap_column(x_min + (x_max - x_min) * (label_x - 1) / 8);
  ly = y_min + (y_max - y_min) * (label_y - 1) / 8;
  return true;
}

void draw_constellations(const MapView& view) {
  // "_Xi" draws the boundaries and labels in softer colours, except on the
  // polar disc and the non-rectangular map.
  bool softer = settings.graphics_modified && view.kind != GRAPHIC_POLAR && !view.squeezed;
  std::vector<MapStep> steps;
  for (int i = 1; i <= CONSTELLATION_COUNT; ++i) {
    int label_x = 0, label_y = 0, x = 0, y = 0;
    steps.clear();
    if (!read_constellation(i, label_x, label_y, x, y, steps)) {
      report_error("Bad draw.");
      return;
    }
    set_draw_color(softer ? canvas.general_colors[7] : canvas.rainbow_colors[6]);
    draw_outline(view, x, y, steps);
    int lx = 0, ly = 0;
    if (!settings.chart_info_shown || !label_point(label_x, label_y, x, y, steps, lx, ly)) continue;
    int px = 0, py = 0;
    if (view.globe) {
      if (project_globe(lx, ly, px, py, view.cx, view.cy, view.rx, view.ry, view.rotation)) continue;
    } else {
      int column = wrap_column(lx + view.rotation);
      px = view.squeezed ? squeezed_column(column, ly, view.u) : column * view.u;
      py = ly * view.u;
    }
    set_draw_color(softer ? canvas.tertiary_color : canvas.general_colors[5]);
    draw_text(constellation_abbrevs[static_cast<std::size_t>(i)], px, py, 0);
  }
}

// A dot every 5 degrees of the rectangular constellation map, brighter on
// the hour circles and the parallels of every 10 degrees.
void draw_sky_grid(const MapView& view) {
  for (int row = 5; row <= 175; row += 5) {
    for (int column = 5; column <= 360; column += 5) {
      int shown = column + view.rotation;
      if (shown > 360) shown -= 360;
      set_draw_color(column % 15 == 0 && row % 10 == 0 ? canvas.foreground_color : canvas.tertiary_color);
      draw_point(shown * view.u, (row - 1) * view.u);
    }
  }
}

// The outline of the non-rectangular map, a quarter at a time from each
// pole down to the equator's row.
void draw_squeezed_frame(const MapView& view) {
  for (int side : {-1, 1}) {
    for (int pole : {1, 181}) {
      int step = pole == 1 ? 1 : -1;
      int px = 180 * view.u + side * squeezed_half_width(pole, view.u), py = (pole - 1) * view.u;
      for (int y = pole + step; y != 91 + step; y += step) {
        int qx = 180 * view.u + side * squeezed_half_width(y, view.u), qy = (y - 1) * view.u;
        draw_line(px, py, qx, qy, 0);
        px = qx, py = qy;
      }
    }
  }
}

// The chart's planets over the globe or the rectangular constellation map:
// on the constellation map at their right ascension, on the globe over the
// places where they culminate. Each glyph sits 6u below its dot, or 6u above
// it when a lower-numbered glyph stands nearer the place below.
void draw_chart_planets(const MapView& view, bool constellations) {
  double reference = 0.0;
  if (constellations) {
    reference = view.globe ? 180.0 : 180.0 - view.rotation;
  } else {
    reference = hm_to_decimal(chart_slots[SLOT_MAIN].longitude);
    if (reference < 0.0) reference += 360.0;
  }
  double meridian = 0.0, declination = 0.0;
  object_equatorial(OBJECT_MIDHEAVEN, meridian, declination);
  std::array<bool, OBJECT_COUNT> placed{};
  std::array<int, OBJECT_COUNT> dot_x{}, dot_y{}, label_x{}, label_y{};
  int u = view.u;
  for (int o = 1; o < OBJECT_COUNT; ++o) {
    std::size_t i = static_cast<std::size_t>(o);
    if (!object_shown(o)) continue;
    double ra = 0.0;
    object_equatorial(o, ra, declination);
    double angle = ra;
    if (!constellations) {
      // The hour angle at the chart's place.
      angle = meridian - ra;
      if (angle < -180.0) angle += 360.0;
      if (angle > 180.0) angle -= 360.0;
    }
    double column = normalize_degrees(180.0 - reference - angle), row = 90.0 - declination;
    if (view.globe) {
      if (project_globe(column, row, dot_x[i], dot_y[i], view.cx, view.cy, view.rx, view.ry, view.rotation))
        continue;
    } else {
      // On the rows of the outlines and of the dots every 5 degrees.
      dot_x[i] = trunc_int(column * u);
      dot_y[i] = trunc_int((row - 1.0) * u);
    }
    placed[i] = true;
    label_x[i] = dot_x[i];
    label_y[i] = dot_y[i] + 6 * u;
    for (std::size_t j = 1; j < i; ++j) {
      if (!placed[j]) continue;
      int below = std::abs(label_x[j] - label_x[i]) + std::abs(label_y[j] - label_y[i]);
      int above = std::abs(label_x[j] - label_x[i]) + std::abs(label_y[j] - (label_y[i] - 12 * u));
      if (below < 12 * u && below < above) {
        label_y[i] -= 12 * u;
        break;
      }
    }
  }
  for (int o = OBJECT_COUNT - 1; o >= 1; --o) {
    std::size_t i = static_cast<std::size_t>(o);
    if (!placed[i]) continue;
    draw_object_glyph(o, label_x[i], label_y[i]);
    set_draw_color(canvas.object_colors[i]);
    draw_thick_point(dot_x[i], dot_y[i]);
  }
}

}  // namespace

bool coast_start(const char* start, int& west, int& north) {
  if (start == nullptr) return false;
  for (int i = 0; i < 7; ++i)
    if (start[i] == '\0') return false;
  return read_signed(start, 3, west) && read_signed(start + 4, 2, north);
}

bool coast_steps(const char* path, std::vector<MapStep>& steps) {
  for (const char* p = path; *p != '\0'; ++p) {
    int dx = 0, dy = 0;
    switch (*p) {
      case 'U':
        dy = -1;
        break;
      case 'D':
        dy = 1;
        break;
      case 'L':
        dx = -1;
        break;
      case 'R':
        dx = 1;
        break;
      case 'E':
        dx = 1, dy = -1;
        break;
      case 'F':
        dx = 1, dy = 1;
        break;
      case 'G':
        dx = -1, dy = 1;
        break;
      case 'H':
        dx = -1, dy = -1;
        break;
      default:
        return false;
    }
    steps.push_back({dx, dy, true});
  }
  return true;
}

bool constellation_start(const char* entry, int& label_x, int& label_y, int& x, int& y) {
  if (entry == nullptr) return false;
  for (int i = 0; i < 9; ++i)
    if (entry[i] == '\0') return false;
  int hours = 0, degrees = 0, declination = 0;
  if (!read_digits(entry, 1, label_x) || !read_digits(entry + 1, 1, label_y) || label_x < 1 || label_y < 1 ||
      !read_digits(entry + 2, 2, hours) || !read_digits(entry + 4, 2, degrees) ||
      !read_signed(entry + 6, 2, declination))
    return false;
  x = 360 - (15 * hours + degrees);
  y = 90 - declination;
  return true;
}

bool constellation_label(int index, int& x, int& y) {
  std::vector<MapStep> steps;
  int label_x = 0, label_y = 0, sx = 0, sy = 0;
  return index >= 1 && index <= CONSTELLATION_COUNT &&
         read_constellation(index, label_x, label_y, sx, sy, steps) &&
         label_point(label_x, label_y, sx, sy, steps, x, y);
}

bool constellation_steps(const char* path, int x, int y, std::vector<MapStep>& steps) {
  x = wrap_column(x);
  const char* p = path;
  while (*p != '\0') {
    bool drawn = true;
    if (*p == 'b') {
      drawn = false;
      ++p;
    }
    char letter = *p++;
    long long count = 1;
    int dx = 0, dy = 0;
    switch (letter) {
      case 'l':
      case 'r':
      case 'u':
      case 'd':
        if (is_digit(*p)) {
          count = 0;
          while (is_digit(*p)) count = std::min(count * 10 + (*p++ - '0'), COUNT_LIMIT);
        }
        dx = letter == 'l' ? -1 : (letter == 'r' ? 1 : 0);
        dy = letter == 'u' ? -1 : (letter == 'd' ? 1 : 0);
        break;
      // To the next column that is a multiple of 15, or the next row that is
      // a multiple of 10, from where the pen stands.
      case 'L':
        dx = -1, count = (x + 599) % 15 + 1;
        break;
      case 'R':
        dx = 1, count = 15 - (x + 600) % 15;
        break;
      case 'D':
        dy = 1, count = 10 - ((y % 10) + 10) % 10;
        break;
      case 'U':
        dy = -1, count = (((y - 1) % 10) + 10) % 10 + 1;
        break;
      default:
        return false;
    }
    for (long long i = 0; i < count; ++i) {
      x = wrap_column(x + dx);
      y += dy;
      steps.push_back({dx, dy, drawn});
    }
  }
  return true;
}

bool project_globe(double x, double y, int& px, int& py, int cx, int cy, int rx, int ry, int rotation) {
  if (graphic_chart_kind() == GRAPHIC_POLAR) {
    double rho = std::sin(y / DEGREES_PER_RADIAN);
    double t = settings.graphics_modified ? 90.0 + x + rotation : 270.0 - x - rotation;
    t /= DEGREES_PER_RADIAN;
    py = cy + trunc_int(ry * rho * std::sin(t) - 0.5);
    px = cx + trunc_int(rx * rho * std::cos(t) - 0.5);
    // The disc shows the northern half, or with "_Xi" the southern one.
    return settings.graphics_modified ? y < 90.0 : y > 90.0;
  }
  double lambda = normalize_degrees(x + rotation), theta = y;
  if (settings.globe_tilt != 0.0) {
    double lon = lambda / DEGREES_PER_RADIAN, lat = (90.0 - theta) / DEGREES_PER_RADIAN;
    rotate_coordinates(lon, lat, settings.globe_tilt / DEGREES_PER_RADIAN);
    lambda = normalize_degrees(lon * DEGREES_PER_RADIAN);
    theta = 90.0 - lat * DEGREES_PER_RADIAN;
  }
  double t = theta / DEGREES_PER_RADIAN, l = lambda / DEGREES_PER_RADIAN;
  py = cy + trunc_int(-ry * std::cos(t) - 0.5);
  px = cx + trunc_int(-rx * std::cos(l) * std::sin(t) - 0.5);
  return lambda > 180.0;
}

void draw_map(bool constellations, bool globe, int rotation) {
  MapView view{};
  view.kind = graphic_chart_kind();
  view.globe = globe;
  view.squeezed = !globe && settings.mollweide;
  view.rotation = rotation;
  view.u = canvas.glyph_scale;
  view.row_offset = view.kind == GRAPHIC_ANGLE_LINES ? 1 : -1;
  view.cx = canvas.width / 2;
  view.cy = canvas.height / 2;
  view.rx = canvas.width / 2 - 1;
  view.ry = canvas.height / 2 - 1;

  if (constellations && !globe && !view.squeezed && canvas.glyph_scale / canvas.text_scale > 2)
    draw_sky_grid(view);
  if (constellations)
    draw_constellations(view);
  else
    draw_coasts(view);

  set_draw_color(canvas.foreground_color);
  if (globe)
    draw_ellipse(0, 0, canvas.width - 1, canvas.height - 1);
  else if (view.squeezed && view.kind != GRAPHIC_ANGLE_LINES && !settings.graphics_modified)
    draw_squeezed_frame(view);

  if ((settings.graphics_modified && view.kind == GRAPHIC_GLOBE) ||
      (view.kind == GRAPHIC_WORLD_MAP && constellations && !view.squeezed))
    draw_chart_planets(view, constellations);
}

void object_equatorial(int object, double& right_ascension, double& declination) {
  const PositionSet& set = position_sets[SET_CURRENT];
  std::size_t i = static_cast<std::size_t>(object);
  // The sidereal correction comes off, the user's own offset stays.
  fixed_equatorial(set.longitude[i] - zodiac_offset + settings.sidereal_offset, set.latitude[i],
                   right_ascension, declination);
  right_ascension *= DEGREES_PER_RADIAN;
  declination *= DEGREES_PER_RADIAN;
}

void draw_platonic_grid(int rotation) {
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0;
  // Heights (sines of latitude) of the vertices: the icosahedron's rings
  // and poles, and the dodecahedron's outer (a) and inner (c) rings.
  const double z = 1.0 / std::sqrt(5.0);
  const double b = (1.0 / std::sqrt(3.0)) / phi / std::cos(54.0 / DEGREES_PER_RADIAN);
  const double a = std::sqrt(1.0 - b * b);
  const double c = a / (2.0 * phi + 1.0);
  int u = canvas.glyph_scale;
  // An edge between (longitude, height) points as a line on the map,
  // wrapping round its left and right edges.
  auto edge = [u](double lon1, double h1, double lon2, double h2) {
    auto column = [u](double lon) { return trunc_int(0.5 + u * normalize_degrees(lon)); };
    auto row = [u](double h) { return trunc_int(0.5 + u * (90.0 - std::asin(h) * DEGREES_PER_RADIAN)); };
    draw_wrapped_line(column(lon1), row(h1), column(lon2), row(h2), 0, canvas.width - 1);
  };
  for (int lambda = rotation; lambda < rotation + 360; lambda += 72) {
    double l = lambda;
    set_draw_color(canvas.general_colors[6]);
    edge(l, z, l + 72, z);
    edge(l - 36, -z, l + 36, -z);
    edge(l, z, l, 1.0);
    edge(l + 36, -z, l + 36, -1.0);
    edge(l, z, l + 36, -z);
    edge(l, z, l - 36, -z);
    set_draw_color(canvas.general_colors[4]);
    edge(l - 36, a, l + 36, a);
    edge(l, -a, l + 72, -a);
    edge(l + 36, a, l + 36, c);
    edge(l, -a, l, -c);
    edge(l + 36, c, l + 72, -c);
    edge(l + 36, c, l, -c);
  }
}
