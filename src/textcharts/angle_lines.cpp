/*
 * Prints a table with one column per shown body, computing each row just before it is printed.
 * Ecliptic positions become right ascension and declination, the three rows at the top come from
 * those, and each latitude then adds a rising and a setting longitude to the columns. A column
 * keeps the latest two rows of those longitudes, and the crossing search receives them after each
 * latitude. Crossings gather in one heap table and are sorted and printed only after the last row.
 * Longitudes are positive to the west.
 */
#include "textcharts/angle_lines.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "calc/angle_lines.h"
#include "calc/angles.h"
#include "calc/horizon.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

// The crossing table comes from allocate_memory, whose blocks go back through std::free; the
// default deleter of unique_ptr would use delete on them.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// "%3.0f%c" with the magnitude of a longitude and e for east (negative),
// w for west.
void print_longitude(double longitude) {
  // Fills four characters, the width of the " ###" and " -- " cells, so the columns stay in line:
  // -73.6 prints as " 74e" and 0 as "  0w".
  print_formatted("%3.0f%c", std::fabs(longitude), longitude < 0.0 ? 'e' : 'w');
}

void print_abbrev(int object) {
  const char* name = object_names[object];
  print_formatted("%c%c%c ", name[0], name[1], name[2]);
}

// Padded to ten characters each so that the crossings line up.
constexpr const char* LINE_NAMES[] = {"Ascendant ", "Descendant", "Midheaven ", "Nadir     "};
// The element colour of each line: fire, air, earth, water.
constexpr int LINE_ELEMENTS[] = {0, 2, 1, 3};

void print_crossing(const LineCrossing& c) {
  set_text_color(object_colors[c.first_object]);
  print_abbrev(c.first_object);
  set_text_color(element_colors[LINE_ELEMENTS[c.first_line]]);
  print_text(LINE_NAMES[c.first_line]);
  set_text_color(COLOR_WHITE);
  print_text(" crosses ");
  set_text_color(object_colors[c.second_object]);
  print_abbrev(c.second_object);
  set_text_color(element_colors[LINE_ELEMENTS[c.second_line]]);
  print_formatted("%s ", LINE_NAMES[c.second_line]);
  set_text_color(-1);
  print_formatted("at %s%c,", format_degrees(c.longitude), c.longitude < 0.0 ? 'E' : 'W');
  print_formatted("%s%c\n", format_degrees(c.latitude), c.latitude < 0.0 ? 'S' : 'N');
}

}  // namespace

void print_angle_lines() {
  double reference = hm_to_decimal(chart_slots[SLOT_MAIN].longitude);
  const bool crossings = settings.angle_lines_crossings;
  std::unique_ptr<LineCrossing, FreeDeleter> table;
  if (crossings) {
    table.reset(static_cast<LineCrossing*>(
        allocate_memory(static_cast<long>(sizeof(LineCrossing)) * CROSSING_CAPACITY, "crossing table")));
    // allocate_memory has already printed the warning, and nothing of the table is out yet.
    if (!table) return;
  }
  int count = 0;

  // Right ascension and declination at the fixed obliquity. The Midheaven
  // is taken in the bodies' zodiac: without the sidereal correction, with
  // the user's offset.
  const PositionSet& set = position_sets[SET_CURRENT];
  std::array<double, OBJECT_COUNT> ra{}, dec{};
  for (int j = 1; j < OBJECT_COUNT; ++j) {
    // The Midheaven is converted even when restricted, because the culmination row and the
    // sidereal angle below both start from its right ascension.
    if (object_restricted[j] && j != OBJECT_MIDHEAVEN) continue;
    double longitude = j == OBJECT_MIDHEAVEN ? midheaven : set.longitude[j];
    fixed_equatorial(longitude - zodiac_offset + settings.sidereal_offset, set.latitude[j], ra[j], dec[j]);
  }

  std::array<AngleLineColumn, OBJECT_COUNT> columns;
  int column_count = 0;
  for (int j = 1; j < OBJECT_COUNT; ++j) {
    if (object_restricted[j] || (j >= OBJECT_FORTUNE && j <= OBJECT_LAST_CUSP)) continue;
    columns[column_count++].object = j;
  }

  print_text("Object :");
  for (int c = 0; c < column_count; ++c) {
    const char* name = object_names[columns[c].object];
    set_text_color(object_colors[columns[c].object]);
    print_formatted(" %c%c%c", name[0], name[1], name[2]);
  }
  set_text_color(-1);
  print_text("\n------ :");
  for (int c = 0; c < column_count; ++c) print_text(" ###");

  print_text("\nMidheav: ");
  // East is negative, so 30 east arrives as -30 and goes on as 330.
  if (reference < 0.0) reference += 360.0;
  for (int c = 0; c < column_count; ++c) {
    AngleLineColumn& col = columns[c];
    col.midheaven = midheaven_line(ra[OBJECT_MIDHEAVEN], ra[col.object], reference);
    set_text_color(object_colors[col.object]);
    print_longitude(col.midheaven);
  }
  set_text_color(-1);
  print_text("\nNadir  : ");
  for (int c = 0; c < column_count; ++c) {
    AngleLineColumn& col = columns[c];
    // Derived from the longitude the row above stored, so the Midheaven row has to run first.
    col.nadir = nadir_line(col.midheaven);
    set_text_color(object_colors[col.object]);
    print_longitude(col.nadir);
  }
  set_text_color(-1);
  print_text("\nZenith : ");
  for (int c = 0; c < column_count; ++c) {
    AngleLineColumn& col = columns[c];
    // A body passes the zenith where the latitude equals its declination, so only the change from
    // radians to degrees is left to do.
    const double z = dec[col.object] * DEGREES_PER_RADIAN;
    set_text_color(object_colors[col.object]);
    print_formatted("%3.0f%c", std::fabs(z), z < 0.0 ? 's' : 'n');
    // No latitude has been computed yet, so both ends of both lines start as missing.
    col.previous = {NO_LINE, NO_LINE};
    col.current = {NO_LINE, NO_LINE};
  }
  set_text_color(-1);
  print_text("\n\n");

  // The sidereal angle at longitude 0, in radians: the Midheaven's right ascension is the local
  // one, and the west-positive longitude is added to it. With 200 degrees and a reference of 330
  // the sum of 530 wraps to 170.
  const double sidereal =
      normalize_degrees(ra[OBJECT_MIDHEAVEN] * DEGREES_PER_RADIAN + reference) / DEGREES_PER_RADIAN;
  // With a step of zero or less the latitude loop would not end, so 5 takes its place.
  const int step = settings.angle_lines_step > 0 ? settings.angle_lines_step : 5;
  std::array<double, OBJECT_COUNT> arc{};
  std::array<bool, OBJECT_COUNT> rises{};
  for (int phi = 80; phi >= -80; phi -= step) {
    const char hemisphere = phi >= 0 ? 'n' : 's';
    set_text_color(-1);
    print_formatted("Asc@%2d%c: ", std::abs(phi), hemisphere);
    for (int c = 0; c < column_count; ++c) {
      AngleLineColumn& col = columns[c];
      const int j = col.object;
      set_text_color(object_colors[j]);
      // Both results are stored by object number, not by column, and the Dsc pass below reads them
      // again.
      rises[j] = rising_arc(dec[j], phi, arc[j]);
      if (!rises[j]) {
        print_text(" -- ");
        // The body does not rise or set at this latitude. Clearing both lines here keeps points on
        // either side of the gap from being taken as neighbours; the Dsc pass relies on this and
        // clears nothing itself.
        col.previous = {NO_LINE, NO_LINE};
        col.current = {NO_LINE, NO_LINE};
        continue;
      }
      const double t = ascendant_line(ra[j], arc[j], sidereal);
      // The last row has to move to previous before the new longitude overwrites it.
      col.previous[LINE_ASCENDANT] = col.current[LINE_ASCENDANT];
      col.current[LINE_ASCENDANT] = t * DEGREES_PER_RADIAN;
      print_longitude(t * DEGREES_PER_RADIAN);
    }
    set_text_color(-1);
    print_formatted("\nDsc@%2d%c: ", std::abs(phi), hemisphere);
    for (int c = 0; c < column_count; ++c) {
      AngleLineColumn& col = columns[c];
      const int j = col.object;
      set_text_color(object_colors[j]);
      if (!rises[j]) {
        print_text(" -- ");
        continue;
      }
      const double t = descendant_line(ra[j], arc[j], sidereal);
      col.previous[LINE_DESCENDANT] = col.current[LINE_DESCENDANT];
      col.current[LINE_DESCENDANT] = t * DEGREES_PER_RADIAN;
      print_longitude(t * DEGREES_PER_RADIAN);
    }
    print_text("\n");
    // Runs after both passes, when current belongs to this latitude and previous to the one a step
    // further north. count carries the total from row to row.
    if (crossings) count = find_row_crossings(columns.data(), column_count, phi, step, table.get(), count);
  }

  if (!crossings) return;
  print_text("\n");
  sort_crossings(table.get(), count);
  for (int k = 0; k < count; ++k) print_crossing(table.get()[k]);
  if (count == 0) {
    set_text_color(-1);
    print_text("No latitude crossings.\n");
  }
}
