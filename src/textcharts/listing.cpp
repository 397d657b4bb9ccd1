#include "textcharts/listing.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textcharts/header.h"
#include "textout/format.h"

namespace {

// The left part of a row for one object: name, position, retrograde mark,
// latitude, sign dignity, house, house dignity and daily motion.
void print_object_part(int object, bool wide) {
  const PositionSet& set = position_sets[SET_CURRENT];
  double longitude = set.longitude[object];
  double velocity = set.velocity[object];
  set_text_color(object_colors[object]);
  print_formatted("%-4.4s: ", object_names[object]);
  print_position_colored(longitude);
  print_formatted(" %c ", velocity < 0.0 ? 'R' : ' ');
  // Fortune, Vertex, East Point and the cusps have no latitude of their own.
  if (object <= 17 || object > 32)
    print_text(format_signed_degrees(set.latitude[object]));
  else
    print_text(wide ? "__________" : "_______");
  if (is_cusp(object))
    print_text("    ");
  else
    print_formatted(" (%c)", dignity_letter(object, sign_of_longitude(longitude)));
  int house = safe_house(set.house[object]);
  set_text_color(element_colors[(house - 1) % 4]);
  print_formatted(" [%2d%s house] ", house, ordinal_suffixes[house]);
  set_text_color(-1);
  if (is_cusp(object))
    print_text("    ");
  else
    print_formatted("[%c] ", dignity_letter(object, house));
  // The built-in formulas give the Moon, the Node and Lilith no true daily
  // motion, and the computed points and cusps have none at all.
  bool no_motion = (!settings.use_ephemeris && (object == 2 || object == 16 || object == 17)) ||
                   (object >= 18 && object <= 32);
  if (no_motion) {
    print_text(wide ? "__________" : "______");
  } else {
    print_char(velocity < 0.0 ? '-' : '+');
    double v = std::fabs(velocity) * DEGREES_PER_RADIAN;
    if (wide)
      print_formatted(v < 10.0 ? "%9.7f" : "%9.6f", v);
    else
      print_formatted(v < 10.0 ? "%5.3f" : "%5.2f", v);
  }
}

// The right part of a normal row: the house cusps, the element and mode
// table, the hemisphere counts, or the Uranian number.
void print_summary_part(int row, const ChartSummary& s) {
  const PositionSet& set = position_sets[SET_CURRENT];
  if (row >= 1 && row <= 12) {
    print_text("  -  ");
    set_text_color(element_colors[(row - 1) % 4]);
    print_formatted("House cusp %2d: ", row);
    print_position_colored(set.cusp[row]);
  } else if (row == 14) {
    print_text("     Car Fix Mut TOT");
  } else if (row >= 15 && row <= 18) {
    int e = row - 15;
    const char* name = element_names[e];
    set_text_color(element_colors[e]);
    print_formatted("  %c%c%c%3d %3d %3d %3d", name[0], name[1], name[2], s.element_mode[e][0],
                    s.element_mode[e][1], s.element_mode[e][2], s.element_count[e]);
    set_text_color(-1);
  } else if (row == 19) {
    print_formatted("  TOT %2d %3d %3d %3d", s.mode_count[0], s.mode_count[1], s.mode_count[2], s.total);
  } else if (row == 20) {
    print_char_repeated(' ', 23);
  } else if (row >= 33 && row <= 40) {
    print_formatted("  Uranian #%d", row - 32);
  }
  switch (row) {
    case 14:
      print_formatted("   +:%2d", s.yang);
      break;
    case 15:
      print_formatted("   -:%2d", s.yin);
      break;
    case 16:
      print_formatted("   M:%2d", s.upper_houses);
      break;
    case 17:
      print_formatted("   N:%2d", s.lower_houses);
      break;
    case 18:
      print_formatted("   A:%2d", s.east_houses);
      break;
    case 19:
      print_formatted("   D:%2d", s.west_houses);
      break;
    case 20:
      print_formatted("<:%2d", s.north_signs);
      break;
    default:
      break;
  }
}

void print_normal_rows(const ChartSummary& summary) {
  int j = 0;
  for (int i = 1; i <= 40; ++i, ++j) {
    if (is_cusp(i)) continue;
    if (i >= 33 && left_out(i)) continue;
    if (i <= 20) {
      while (j <= 20 && left_out(j)) ++j;
    } else {
      j = i;
    }
    if (i <= 20 && j > 20)
      print_char_repeated(' ', 51);
    else
      print_object_part(j, false);
    print_summary_part(i, summary);
    print_text("\n");
  }
}

void print_wide_rows() {
  for (int i = 0; i <= 40; ++i) {
    if (left_out(i)) continue;
    print_object_part(i, true);
    print_text(" Decan: ");
    show_seconds = false;
    print_position_colored(decan_position(position_sets[SET_CURRENT].longitude[i]));
    show_seconds = settings.seconds_precision;
    print_text("\n");
  }
}

void print_star_rows(bool wide) {
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int k = 1; k <= 47; ++k) {
    int star = star_order[k];
    if (star < 1 || star > 47) continue;
    int object = 40 + star;
    if (object_restricted[object]) continue;
    set_text_color(object_colors[object]);
    print_formatted("%-4.4s: ", object_names[object]);
    print_position_colored(set.longitude[object]);
    print_text("   ");
    print_text(format_signed_degrees(set.latitude[object]));
    int house = safe_house(set.house[object]);
    set_text_color(element_colors[(house - 1) % 4]);
    print_formatted("     [%2d%s house]", house, ordinal_suffixes[house]);
    set_text_color(-1);
    print_formatted("     ______%s Star #%2d: %5.2f\n", wide ? "____" : " ", k, star_magnitudes[object]);
  }
}

}  // namespace

void print_listing() {
  ChartSummary summary;
  summarize_chart(summary);
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  bool has_name = chart.name[0] != '\0';
  bool has_location = chart.location[0] != '\0';
  print_chart_header();

  if (settings.interpret) {
    // A synastry chart speaks of the second person's planets in the first
    // person's houses.
    if (settings.relationship == RELATION_COMPARISON)
      interpret_comparison_placements();
    else
      interpret_placements();
    return;
  }

  bool wide = settings.seconds_precision;
  set_text_color(8);
  if (wide)
    print_formatted("Body  Location   Ret. %s Rul.      House  Rul. Velocity\n",
                    settings.right_ascension ? "Declin. " : "Latitude");
  else
    print_formatted("Body  Locat. Ret. %s. Rul.      House  Rul. Veloc.    %s Houses.\n",
                    settings.right_ascension ? "Decl" : "Lati", house_system_names[settings.house_system]);
  // Without a name or a place the header took one line less; keep the rows
  // on the same screen line either way.
  if (!has_name && !has_location) print_text("\n");

  if (wide)
    print_wide_rows();
  else
    print_normal_rows(summary);
  if (settings.include_stars != 0) print_star_rows(wide);
}
