// The text wheel: a frame of twelve compartments, one per house (or, in the
// Vedic layout, one per sign), listing the objects in each with their
// positions, the cusps on the frame and the chart data in the middle.
#include "textcharts/wheel.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

constexpr int MAX_WHEEL_ROWS = 11;
constexpr int EMPTY = -1;

using Compartments = std::array<std::array<int, MAX_WHEEL_ROWS>, 12>;

int wheel_rows() {
  int rows = settings.wheel_rows;
  return rows < 1 ? 1 : (rows > MAX_WHEEL_ROWS ? MAX_WHEEL_ROWS : rows);
}

int cell_width() {
  return 15 + 4 * (show_seconds ? 1 : 0);
}

// Whether an object at longitude a goes above one at b in compartment k.
// A compartment that holds 0 Aries (its cusp is past the next one) puts the
// objects just before 0 Aries first.
bool goes_before(double a, double b, int k) {
  const PositionSet& p = position_sets[SET_CURRENT];
  bool holds_zero_aries = p.cusp[k + 1] > p.cusp[(k + 1) % 12 + 1];
  if (!holds_zero_aries) return a < b;
  return (a < b && !(a < 180.0 && b > 180.0)) || (a >= b && a > 180.0 && b < 180.0);
}

void fill_compartments(Compartments& table, int rows) {
  const PositionSet& p = position_sets[SET_CURRENT];
  for (auto& compartment : table) compartment.fill(EMPTY);
  int placed = 0;
  for (int o = 0; o < GRID_OBJECTS && placed < 12 * rows; o++) {
    if (object_restricted[o] || o == settings.center_object) continue;
    // A cusp object standing on its cusp is already on the frame.
    if (o >= 21 && o <= 32 && arc_distance(p.longitude[o], p.cusp[o - 20]) < 1.0 / 120.0) continue;
    double longitude = p.longitude[o];
    int k;
    if (settings.vedic_wheel) {
      int sign = std::isfinite(longitude) ? static_cast<int>(normalize_degrees(longitude)) / 30 : 0;
      k = wrap_house(10 - sign) - 1;
    } else {
      k = wrap_house(p.house[o]) - 1;
    }
    // An overfull compartment spills into the next one; there is always room
    // somewhere, since fewer than 12 x rows objects are placed.
    while (table[k][rows - 1] != EMPTY) k = (k + 1) % 12;
    int r = 0;
    while (table[k][r] != EMPTY && !goes_before(longitude, p.longitude[table[k][r]], k)) r++;
    for (int s = rows - 1; s > r; s--) table[k][s] = table[k][s - 1];
    table[k][r] = o;
    placed++;
  }
  auto reverse = [rows](std::array<int, MAX_WHEEL_ROWS>& compartment) {
    for (int a = 0, b = rows - 1; a < b; a++, b--) std::swap(compartment[a], compartment[b]);
  };
  if (settings.vedic_wheel)
    for (auto& compartment : table) reverse(compartment);
  // The lower houses read the other way round, toward the bottom of the box.
  if (!settings.wheel_reversed)
    for (int k = 3; k <= 8; k++) reverse(table[k]);
}

struct FrameChars {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical, crossing, branch_up, branch_down,
      branch_left, branch_right;
};

FrameChars frame_chars() {
  if (settings.ansi_chars)
    return {static_cast<char>(218), static_cast<char>(191), static_cast<char>(192), static_cast<char>(217),
            static_cast<char>(196), static_cast<char>(179), static_cast<char>(197), static_cast<char>(193),
            static_cast<char>(194), static_cast<char>(180), static_cast<char>(195)};
  return {'+', '+', '+', '+', '-', '|', '|', '-', '-', '|', '|'};
}

}  // namespace

void print_wheel() {
  const int rows = wheel_rows();
  const int q = cell_width();
  const int v = settings.vedic_wheel ? 1 : 0;
  Compartments table;
  fill_compartments(table, rows);
  // The character set is read at every frame character: the "k" answer of
  // the scrolling pause switches it in the middle of the wheel.
  auto line = [](int count) { print_char_repeated(frame_chars().horizontal, count); };
  auto cell = [&](int k, int r) { print_wheel_object(table[k][r]); };

  print_char(frame_chars().top_left);
  line(7);
  print_cusp_label(11, true);
  line(4 + v);
  print_cusp_label(10, true);
  line(5 + v);
  print_cusp_label(9, true);
  line(q - 4);
  print_char(frame_chars().top_right);
  print_char('\n');
  for (int r = 0; r < rows; r++) {
    for (int k : {10, 9, 8, 7}) {
      print_char(frame_chars().vertical);
      cell(k, r);
    }
    print_char(frame_chars().vertical);
    print_char('\n');
  }
  print_cusp_label(12, true);
  line(4);
  print_char(frame_chars().crossing);
  line(q - 1);
  print_char(frame_chars().branch_up);
  line(q - 1);
  print_char(frame_chars().crossing);
  line(5);
  print_cusp_label(8, false);
  print_char('\n');
  for (int r = 0; r < rows; r++) {
    print_char(frame_chars().vertical);
    cell(11, r);
    print_char(frame_chars().vertical);
    print_wheel_center_line(r);
    print_char(frame_chars().vertical);
    cell(6, r);
    print_char(frame_chars().vertical);
    print_char('\n');
  }
  print_cusp_label(1, true);
  line(5 - v);
  print_char(frame_chars().branch_left);
  print_wheel_center_line(rows);
  print_char(frame_chars().branch_right);
  line(5);
  print_cusp_label(7, false);
  print_char('\n');
  for (int r = 0; r < rows; r++) {
    print_char(frame_chars().vertical);
    cell(0, r);
    print_char(frame_chars().vertical);
    print_wheel_center_line(rows + 1 + r);
    print_char(frame_chars().vertical);
    cell(5, r);
    print_char(frame_chars().vertical);
    print_char('\n');
  }
  print_cusp_label(2, true);
  line(5 - v);
  print_char(frame_chars().crossing);
  line(q - 1);
  print_char(frame_chars().branch_down);
  line(q - 1);
  print_char(frame_chars().crossing);
  line(5);
  print_cusp_label(6, false);
  print_char('\n');
  for (int r = 0; r < rows; r++) {
    for (int k : {1, 2, 3, 4}) {
      print_char(frame_chars().vertical);
      cell(k, r);
    }
    print_char(frame_chars().vertical);
    print_char('\n');
  }
  print_char(frame_chars().bottom_left);
  line(q - 4);
  print_cusp_label(3, false);
  line(5);
  print_cusp_label(4, false);
  line(5);
  print_cusp_label(5, false);
  line(8);
  print_char(frame_chars().bottom_right);
  print_char('\n');

  // The aspects of the wheel's chart are interpreted after it.
  if (settings.interpret && build_aspect_grid(false)) interpret_all_aspects();
}

void print_wheel_object(int object) {
  if (object < 0) {
    print_char_repeated(' ', 14 + 4 * (show_seconds ? 1 : 0));
    return;
  }
  const PositionSet& p = position_sets[SET_CURRENT];
  set_text_color(object_colors[object]);
  print_formatted(" %-3.3s ", object_names[object]);
  print_position_colored(p.longitude[object]);
  print_formatted("%c ", p.velocity[object] < 0.0 ? 'r' : ' ');
}

void print_cusp_label(int house, bool position_after) {
  int number = house;
  double position = position_sets[SET_CURRENT].cusp[house];
  if (settings.vedic_wheel) {
    // The compartments are fixed signs; the label names the sign and its start.
    number = wrap_house(12 - house);
    position = 30.0 * (number - 1);
  }
  if (!position_after) print_position_colored(position);
  set_text_color(element_colors[(number - 1) % 4]);
  print_formatted("<%d>", number);
  if (position_after)
    print_position_colored(position);
  else
    set_text_color(-1);
}

void print_wheel_center_line(int n) {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  bool has_name = chart.name[0] != '\0';
  bool has_location = chart.location[0] != '\0';
  // Missing texts leave no gaps.
  if (!has_name && !has_location) n--;
  if (!has_name && n > 0) n++;
  if (!has_location && n > 2) n++;

  // A chart given as positions alone has no date, clock, zone or place to
  // show: its date line says so and the lines that would derive from them
  // stay empty.
  const bool timeless = chart.month == NO_TIME_SPACE;
  std::string text;
  if (timeless && (n == 2 || n == 4 || n == 5 || n == 8)) {
    if (n == 2) text = "No time or space.";
    n = -1;
  }
  switch (n) {
    case 0:
      text = format_string("%s %s chart", PROGRAM_NAME, PROGRAM_VERSION);
      break;
    case 1:
      text = chart.name;
      break;
    case 2: {
      text = format_chart_moment(chart, 2, false);
      break;
    }
    case 3:
      text = chart.location;
      break;
    case 4: {
      char standard = chart.daylight == 0.0 ? 'S' : (chart.daylight == 1.0 ? 'D' : 'A');
      double zone = std::fabs(chart.zone);
      text = format_string("%cT %c%02d:%02d, %s", standard, chart.zone > 0.0 ? '-' : '+',
                           static_cast<int>(zone), static_cast<int>((zone - std::floor(zone)) * 100.0 + 0.5),
                           format_location(chart.longitude, chart.latitude));
      break;
    }
    case 5: {
      // Both clocks on the 24-hour dial, whatever the time setting.
      bool time_24h = settings.time_24h;
      settings.time_24h = true;
      // Universal time falls before midnight for early clock times east of
      // Greenwich: it is brought onto the day (0 to 24 hours) before it is
      // split into hours and minutes, since the clock formatter reads the
      // minutes of a negative time as counted up from the hour below it
      // (-4h45m would show as 19:45 instead of 19:15).
      double hours = hm_to_decimal(chart.time) + hm_to_decimal(chart.zone) - hm_to_decimal(chart.daylight);
      if (std::isfinite(hours)) hours -= 24.0 * std::floor(hours / 24.0);
      double universal = decimal_to_hm(hours);
      std::string ut = format_time(universal);
      std::string sidereal = format_time(decimal_to_hm(ramc * DEGREES_PER_RADIAN / 15.0));
      settings.time_24h = time_24h;
      text = format_string("UT: %s, Sid.T: %s", ut.c_str(), sidereal.c_str());
      break;
    }
    case 6:
      text = format_string("%s Houses", house_system_names[settings.house_system]);
      break;
    case 7: {
      const char* centre = settings.center_object == 1   ? "Heliocentric"
                           : settings.center_object == 0 ? "Geocentric"
                                                         : object_names[settings.center_object];
      text = format_string("%s / %s", settings.sidereal ? "Sidereal" : "Tropical", centre);
      break;
    }
    case 8:
      text = format_string("Julian Day = %12.4f", julian_centuries * 36525.0 + 2415020.0);
      break;
    default:
      break;
  }
  int width = 29 + 8 * (show_seconds ? 1 : 0);
  int length = static_cast<int>(text.size());
  int left = (width - length) / 2;
  print_char_repeated(' ', left);
  print_text(text.c_str());
  print_char_repeated(' ', (width - length) - left);
}
