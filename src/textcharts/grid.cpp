// The aspect grid display and the search for aspect configurations in it.
#include "textcharts/grid.h"

#include <cstdlib>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

bool shown(int object) {
  return !object_restricted[object] && object != settings.center_object;
}

char degree_mark() {
  return settings.ansi_chars ? static_cast<char>(248) : ' ';
}

// Line 2, 3 or 4 of the cell in row y, column x: always three characters,
// and the colour set back to the default afterwards.
void print_grid_cell(int x, int y, int line) {
  const AspectGrid& grid = *aspect_grid;
  if (x < y) {  // an aspect
    print_aspect_cell(grid.kind[x][y], grid.value[x][y], line);
  } else if (x > y) {  // a midpoint
    print_midpoint_cell(grid.kind[x][y], grid.value[x][y], line);
  } else {  // the object itself, in its sign
    int sign = grid.kind[y][y];
    if (sign > SIGN_COUNT) sign = 0;
    if (line == 2) {
      set_text_color(object_colors[y]);
      print_formatted("%-3.3s", object_names[y]);
    } else {
      set_text_color(element_colors[(sign - 1) & 3]);
      if (line == 3)
        print_formatted("%2d%c", static_cast<int>(grid.value[y][y]), degree_mark());
      else
        print_formatted("%-3.3s", sign_names[sign]);
    }
  }
  set_text_color(-1);
}

// The aspect between two different objects, whichever comes first.
int aspect_between(int p, int q) {
  return p < q ? aspect_grid->kind[p][q] : aspect_grid->kind[q][p];
}

void print_pattern_object(int object) {
  set_text_color(object_colors[object]);
  print_formatted("%-3.3s: ", object_names[object]);
  print_position_colored(position_sets[SET_CURRENT].longitude[object]);
}

}  // namespace

void print_aspect_cell(int kind, int value, int line) {
  if (kind > ASPECT_COUNT) kind = 0;  // never an aspect number: nothing to show
  int magnitude = std::abs(value);
  if (kind != 0) set_text_color(aspect_colors[kind]);
  if (kind == 0)
    print_text("   ");
  else if (line == 2)
    print_formatted("%-3.3s", aspect_abbrevs[kind]);
  else if (line == 3 && magnitude > 5999)
    // A hundred degrees or more fills the cell without its sign.
    print_formatted("%3d", magnitude / 60);
  else if (line == 3)
    print_formatted("%c%2d",
                    value < 0 ? (settings.applying_orbs ? 'a' : '-') : (settings.applying_orbs ? 's' : '+'),
                    magnitude / 60);
  else
    print_formatted("%02d'", magnitude % 60);
}

void print_midpoint_cell(int sign, int value, int line) {
  if (sign > SIGN_COUNT) sign = 0;  // the empty name
  set_text_color(element_colors[(sign - 1) & 3]);
  if (line == 2)
    print_formatted("%-3.3s", sign_names[sign]);
  else if (line == 3)
    print_formatted("%2d%c", value / 60, degree_mark());
  else
    print_formatted("%02d'", value % 60);
}

void print_aspect_grid() {
  if (settings.interpret) {
    interpret_all_aspects();
    return;
  }
  // The character set is read at every character: the "k" answer of the
  // scrolling pause switches it in the middle of the grid.
  auto rule_cross = [] { return settings.ansi_chars ? static_cast<char>(197) : '|'; };
  auto rule = [] { return settings.ansi_chars ? static_cast<char>(196) : '-'; };
  auto bar = [] { return settings.ansi_chars ? static_cast<char>(179) : '|'; };
  bool printed = false;
  for (int y = 1; y < GRID_OBJECTS; y++) {
    if (!shown(y)) continue;
    // The first row has no rule line above it.
    for (int line = printed ? 1 : 2; line <= 4; line++) {
      bool first = true;
      for (int x = 1; x < GRID_OBJECTS; x++) {
        if (!shown(x)) continue;
        if (!first) print_char(line == 1 ? rule_cross() : bar());
        first = false;
        if (line == 1)
          print_char_repeated(rule(), 3);
        else
          print_grid_cell(x, y, line);
      }
      print_char('\n');
    }
    printed = true;
  }
  if (!printed) print_text("Empty aspect grid.\n");
}

void print_configurations() {
  int count = 0;
  for (int o1 = 0; o1 < GRID_OBJECTS; o1++) {
    if (!shown(o1)) continue;
    for (int o2 = 0; o2 < GRID_OBJECTS; o2++) {
      if (o2 == o1 || !shown(o2)) continue;
      int a12 = aspect_between(o1, o2);
      for (int o3 = 0; o3 < GRID_OBJECTS; o3++) {
        if (o3 == o1 || o3 == o2 || !shown(o3)) continue;
        int a13 = aspect_between(o1, o3);
        int a23 = aspect_between(o2, o3);
        // The ordering conditions let each pattern be met once only.
        int type = 0;
        if (o1 < o2 && o2 < o3 && a12 == 1 && a13 == 1 && a23 == 1)
          type = 1;
        else if (o1 < o2 && o2 < o3 && a12 == 4 && a13 == 4 && a23 == 4)
          type = 2;
        else if (o2 < o3 && a23 == 2 && a12 == 3 && a13 == 3)
          type = 3;
        else if (o2 < o3 && a23 == 5 && a12 == 6 && a13 == 6)
          type = 4;
        if (type != 0) {
          count++;
          print_configuration(type, o1, o2, o3, 0);
        }
        // Four-object patterns are chains of squares or sextiles through o1,
        // o2 and o3; nothing closes them otherwise.
        bool squares = a12 == 3 && a23 == 3;
        bool sextiles = a12 == 5 && a23 == 5;
        if (!squares && !sextiles) continue;
        const double* longitude = &position_sets[SET_CURRENT].longitude[0];
        for (int o4 = 0; o4 < GRID_OBJECTS; o4++) {
          if (o4 == o1 || o4 == o2 || o4 == o3 || !shown(o4)) continue;
          int a34 = aspect_between(o3, o4);
          if (squares && o1 < o2 && o1 < o3 && o1 < o4 && o2 < o4 && a34 == 3 &&
              aspect_between(o1, o4) == 3 && arc_distance(longitude[o1], longitude[o3]) > 150.0 &&
              arc_distance(longitude[o2], longitude[o4]) > 150.0) {
            count++;
            print_configuration(5, o1, o2, o3, o4);
            continue;
          }
          if (sextiles && o1 < o4 && a34 == 5 && arc_distance(longitude[o1], longitude[o4]) > 150.0) {
            count++;
            print_configuration(6, o1, o2, o3, o4);
          }
        }
      }
    }
  }
  if (count == 0) print_text("No major configurations in aspect grid.\n");
}

void print_configuration(int type, int o1, int o2, int o3, int o4) {
  // The aspect that defines each pattern gives its colour.
  static constexpr int defining_aspect[7] = {0, 1, 4, 2, 6, 3, 5};
  set_text_color(aspect_colors[defining_aspect[type]]);
  print_formatted("%-11s", configuration_names[type]);
  set_text_color(-1);
  bool chain = type == 5 || type == 6;
  print_formatted(" %s ", type == 1 || type == 2 || type == 5 ? "with" : "from");
  print_pattern_object(o1);
  print_formatted(" %s ", type == 1 || type == 2 ? "and" : "to ");
  print_pattern_object(o2);
  print_formatted(" %s ", chain ? "to " : "and");
  print_pattern_object(o3);
  if (chain) {
    print_text(" to ");
    print_pattern_object(o4);
  }
  print_char('\n');
}
