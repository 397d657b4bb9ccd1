// The comparison displays of two charts kept apart, and the date difference.
#include "textcharts/comparison.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textcharts/aspect_lists.h"
#include "textcharts/grid.h"
#include "textout/format.h"

namespace {

constexpr int WHITE = 15;
constexpr int LIGHT_GRAY = 7;
constexpr int DARK_GREEN = 2;
constexpr int HIGHLIGHT = -2;

bool shown(int object) {
  return !object_restricted[object] && object != settings.center_object;
}

// The character set is read at every character: the "k" answer of the
// scrolling pause may switch it in the middle of a display.
char bar() {
  return settings.ansi_chars ? static_cast<char>(179) : '|';
}
char rule_cross() {
  return settings.ansi_chars ? static_cast<char>(197) : '|';
}
char rule() {
  return settings.ansi_chars ? static_cast<char>(196) : '-';
}
char degree_mark() {
  return settings.ansi_chars ? static_cast<char>(248) : ' ';
}

int sign_in(const PositionSet& set, int object) {
  return sign_of_longitude(set.longitude[object]);
}
int motion_in(const PositionSet& set, int object) {
  return static_cast<int>(sign_of(set.velocity[object]));
}

// "a" applying and "s" separating with applying orbs; otherwise "-" inside
// and "+" outside the exact angle.
char orb_sign(int value) {
  if (settings.applying_orbs) return value < 0 ? 'a' : 's';
  return value < 0 ? '-' : '+';
}

// An object's degree within its sign and its sign, in the element colour
// of that sign: line 3 or 4 of a label or heading cell.
void print_sign_cell(double longitude, int line) {
  const int sign = sign_of_longitude(longitude);
  set_text_color(element_colors[static_cast<std::size_t>((sign - 1) & 3)]);
  if (line == 3)
    print_formatted("%2d%c",
                    std::isfinite(longitude) ? static_cast<int>(normalize_degrees(longitude)) % 30 : 0,
                    degree_mark());
  else
    print_formatted("%-3.3s", sign_names[sign]);
}

// Line 2, 3 or 4 of the cell of the second chart's object x and the first
// chart's object y; three characters, the colour set back afterwards.
void print_comparison_cell(int x, int y, int line, bool midpoints) {
  const AspectGrid& grid = *aspect_grid;
  // An object with itself is marked by the silent highlight request.
  if (x == y) set_text_color(HIGHLIGHT);
  if (midpoints) {
    print_midpoint_cell(grid.kind[x][y], grid.value[x][y], line);
  } else {
    // An empty cell, too, is printed in the colour of its aspect number.
    if (grid.kind[x][y] == 0) set_text_color(aspect_colors[0]);
    print_aspect_cell(grid.kind[x][y], grid.value[x][y], line);
  }
  set_text_color(-1);
}

}  // namespace

void print_comparison_grid() {
  if (settings.interpret && !settings.grid_configurations) {
    interpret_all_comparison_aspects();
    return;
  }
  const bool midpoints = settings.grid_configurations;
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& second = position_sets[SET_SECOND];
  // The corner reads 2> over 1 over V: the second chart runs across, the
  // first chart down.
  print_text(" 2>");
  for (int x = 1; x < GRID_OBJECTS; x++) {
    if (!shown(x)) continue;
    print_char(bar());
    set_text_color(object_colors[x]);
    print_formatted("%-3.3s", object_names[x]);
    set_text_color(-1);
  }
  for (int line = 3; line <= 4; line++) {
    print_text(line == 3 ? "\n1  " : "\nV  ");
    for (int x = 1; x < GRID_OBJECTS; x++) {
      if (!shown(x)) continue;
      print_char(bar());
      print_sign_cell(second.longitude[x], line);
      set_text_color(-1);
    }
  }
  print_char('\n');
  for (int y = 1; y < GRID_OBJECTS; y++) {
    if (!shown(y)) continue;
    for (int line = 1; line <= 4; line++) {
      if (line == 1) {
        print_char_repeated(rule(), 3);
      } else {
        if (line == 2) {
          set_text_color(object_colors[y]);
          print_formatted("%-3.3s", object_names[y]);
        } else {
          print_sign_cell(first.longitude[y], line);
        }
        set_text_color(-1);
      }
      for (int x = 1; x < GRID_OBJECTS; x++) {
        if (!shown(x)) continue;
        if (line == 1) {
          print_char(rule_cross());
          print_char_repeated(rule(), 3);
        } else {
          print_char(bar());
          print_comparison_cell(x, y, line, midpoints);
        }
      }
      print_char('\n');
    }
  }
}

void print_comparison_aspects() {
  const AspectGrid& grid = *aspect_grid;
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& second = position_sets[SET_SECOND];
  int aspect_counts[ASPECT_SLOTS] = {};
  int object_counts[GRID_OBJECTS] = {};
  int count = 0;
  double power_sum = 0.0;
  // Every aspect with its power, strongest first, ties in loop order. Row i
  // is the second chart's object, column j the first chart's.
  std::vector<RankedAspect> aspects;
  for (int i = 0; i < GRID_OBJECTS; i++) {
    for (int j = 0; j < GRID_OBJECTS; j++) {
      const int k = grid.kind[i][j];
      if (shown(i) && shown(j) && k != 0 && k <= ASPECT_COUNT)
        aspects.push_back({aspect_power(i, j, k, grid.value[i][j]), i, j});
    }
  }
  rank_by_power(aspects);
  for (const RankedAspect& aspect : aspects) {
    const int best = aspect.power;
    count++;
    const int i = aspect.row, j = aspect.column;
    if (settings.interpret) {
      interpret_comparison_aspect(j, i);
      continue;
    }
    const int k = grid.kind[i][j];
    const int value = grid.value[i][j];
    power_sum += best / 1000.0;
    aspect_counts[k]++;
    object_counts[j]++;
    object_counts[i]++;
    print_formatted("%3d: ", count);
    print_aspect_line(j, sign_in(first, j), motion_in(first, j), k, i, sign_in(second, i),
                      motion_in(second, i), 'A');
    set_text_color(value < 0 ? WHITE : LIGHT_GRAY);
    print_formatted("- orb: %c%d,%02d'", orb_sign(value), std::abs(value) / 60, std::abs(value) % 60);
    set_text_color(DARK_GREEN);
    print_formatted(" - power:%6.2f\n", best / 1000.0);
    set_text_color(-1);
  }
  print_aspect_summary(aspect_counts, object_counts, count, power_sum);
}

void print_comparison_midpoints() {
  const AspectGrid& grid = *aspect_grid;
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& second = position_sets[SET_SECOND];
  int sign_counts[SIGN_SLOTS] = {};
  int count = 0;
  long span_sum = 0;
  // Every midpoint from 0 Aries on, ties in loop order. Object i is the
  // first chart's, j the second's.
  std::vector<RankedMidpoint> midpoints;
  for (int i = 0; i < GRID_OBJECTS; i++) {
    if (!shown(i)) continue;
    for (int j = 0; j < GRID_OBJECTS; j++) {
      if (shown(j)) midpoints.push_back({1800 * (grid.kind[j][i] - 1) + grid.value[j][i], i, j});
    }
  }
  rank_by_position(midpoints);
  for (const RankedMidpoint& midpoint : midpoints) {
    count++;
    const int i = midpoint.first, j = midpoint.second;
    if (settings.interpret) {
      interpret_comparison_midpoint(i, j);
      continue;
    }
    sign_counts[midpoint.minutes / 1800 + 1]++;
    print_formatted("%4d: ", count);
    print_position_colored(midpoint.minutes / 60.0);
    print_char(' ');
    print_aspect_line(i, sign_in(first, i), motion_in(first, i), 0, j, sign_in(second, j),
                      motion_in(second, j), 'M');
    set_text_color(-1);
    // Truncated to the minute, with the allowance of a billionth of a
    // minute that keeps points opposite by construction from showing 179:59.
    const int span = static_cast<int>(arc_distance(first.longitude[i], second.longitude[j]) * 60.0 + 1e-9);
    span_sum += span;
    print_formatted("-%4d%c%02d' degree span.\n", span / 60,
                    settings.ansi_chars ? static_cast<char>(248) : ':', span % 60);
  }
  print_midpoint_summary(sign_counts, count, span_sum);
}

void print_date_difference() {
  if (settings.relationship != RELATION_DIFFERENCE) return;
  print_text("Differences between the dates in the two charts:\n");
  const double days = chart_day_number;
  struct Unit {
    const char* format;
    double value;
  };
  const Unit units[] = {
      {"Years  : %.0f", days / 365.25},        {"Months : %.0f", days / 30.4375},
      {"Weeks  : %.0f", days / 7.0},           {"Days   : %.0f", days},
      {"Hours  : %.0f", days * 24.0},          {"Minutes: %.0f", days * 24.0 * 60.0},
      {"Seconds: %.0f", days * 24.0 * 3600.0},
  };
  for (std::size_t n = 1; n <= 7; n++) {
    set_text_color(rainbow_colors[n]);
    print_formatted(units[n - 1].format, units[n - 1].value);
    print_char('\n');
  }
  set_text_color(-1);
}
