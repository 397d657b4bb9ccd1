/*
 * Prints two tables from the chart already cast in the current position set, casting nothing
 * itself. The local table first computes the altitude and azimuth of the objects, turns them if
 * the polar frame is asked for, and only then prints rows, since each row is also measured against
 * the Sun and Moon entries. The space table reads the stored rectangular coordinates directly.
 * Both skip restricted objects and cusp points, and set the text colour back to the default at the
 * end.
 */
#include "textcharts/horizon.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/horizon.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textcharts/sky_columns.h"
#include "textout/format.h"

namespace {

// The object shown in row n: the bodies up to 40 in number order, then the
// stars in the order the cast chose.
int row_object(int n) {
  // With star_order[1] equal to 5, row 41 shows object 45.
  return n <= OBJECT_LAST_URANIAN ? n : OBJECT_LAST_URANIAN + star_order[n - OBJECT_LAST_URANIAN];
}

}  // namespace

void print_horizon() {
  const bool polar = settings.horizon_polar;
  const double phi = hm_to_decimal(chart_slots[SLOT_MAIN].latitude) / DEGREES_PER_RADIAN;
  const int last = settings.include_stars != 0 ? OBJECT_LAST_STAR : OBJECT_LAST_URANIAN;
  SkyPositions sky;
  compute_sky_positions(position_sets[SET_CURRENT], zodiac_offset, settings.sidereal_offset, phi,
                        object_restricted, sky);
  // The Sun and Moon entries are turned along with the others, so the differences printed below
  // compare positions in one frame.
  if (polar) {
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      if (i == OBJECT_MIDHEAVEN) continue;
      turn_to_polar(sky.azimuth[i], sky.altitude[i]);
    }
  }

  const char* p = show_seconds ? " " : "";
  print_formatted("Body %s%sAltitude%s %s%sAzimuth%s%s  Azi. Vector%s    ", p, p, p, p, p, p, p, p);
  print_formatted("%s Vector%s%s    Moon Vector\n\n", settings.center_object == OBJECT_SUN ? "Earth" : "Sun",
                  p, p);

  // The vectors: p decimals in fields of p + 5.
  const int decimals = show_seconds ? 2 : 1, width = decimals + 5;
  for (int n = 1; n <= last; ++n) {
    const int i = row_object(n);
    // The tests use the mapped object i, not the row number n, which differ among the stars.
    if (object_restricted[i] || is_cusp_point(i)) continue;
    const double azimuth = sky.azimuth[i], altitude = sky.altitude[i];
    set_text_color(object_colors[i]);
    print_formatted("%-4.4s: ", object_names[i]);
    print_text(format_signed_degrees(altitude));
    print_formatted(" %s", format_degrees(azimuth));
    DirectionRatio r = direction_ratio(azimuth);
    // In the polar frame the first component points up or down.
    char first_letter = polar ? (r.first_letter == 's' ? 'd' : 'u') : r.first_letter;
    print_formatted(show_seconds ? " (%.3f%c" : " (%.2f%c", r.first, first_letter);
    print_formatted(" %.2f%c)", r.second, r.second_letter);
    // The second number is the Sun's or Moon's altitude minus the body's: Sun at 10, body at 25
    // gives -15.0.
    print_formatted(" [%*.*f%*.*f] [%*.*f%*.*f]", width, decimals,
                    arc_difference(azimuth, sky.azimuth[OBJECT_SUN]), width, decimals,
                    sky.altitude[OBJECT_SUN] - altitude, width, decimals,
                    arc_difference(azimuth, sky.azimuth[OBJECT_MOON]), width, decimals,
                    sky.altitude[OBJECT_MOON] - altitude);
    if (!show_seconds) {
      // Stars are tested first because their numbers also exceed OBJECT_LAST_CUSP. The number
      // printed is the object's own, not its place in the sorted rows.
      if (i > OBJECT_LAST_URANIAN)
        print_formatted("  Star #%2d", i - OBJECT_LAST_URANIAN);
      else if (i > OBJECT_LAST_CUSP)
        print_formatted("  Uranian #%d", i - OBJECT_LAST_CUSP);
    }
    print_text("\n");
  }
  set_text_color(-1);
}

void print_space() {
  const char* p = show_seconds ? " " : "";
  print_formatted("Body%s    Angle%s%s%s%s    ", p, p, p, p, p);
  print_formatted("%sX axis%s%s%s    %sY axis%s%s%s    %sZ axis%s%s%s    %sLength\n", p, p, p, p, p, p, p, p,
                  p, p, p, p, p);
  const PositionSet& set = position_sets[SET_CURRENT];
  // Unlike the horizon rows, these start at object 0 and leave out the stars.
  for (int i = 0; i <= OBJECT_LAST_URANIAN; ++i) {
    if (object_restricted[i] || is_cusp_point(i)) continue;
    // The formulas give the Moon and the nodes no place in space.
    if (!settings.use_ephemeris && (i == OBJECT_MOON || i == OBJECT_NODE || i == OBJECT_LILITH)) continue;
    const double x = space_x[i], y = space_y[i], z = space_z[i];
    set_text_color(object_colors[i]);
    print_name_label(i);
    // The last column is the distance from the origin: x 3, y 4, z 0 gives 5.000.
    print_formatted(show_seconds ? "[%11.7f] [%11.7f] [%11.7f] [%11.7f] [%11.7f]"
                                 : "[%7.3f] [%7.3f] [%7.3f] [%7.3f] [%7.3f]",
                    set.longitude[i], x, y, z, std::sqrt(x * x + y * y + z * z));
    if (!show_seconds && i > OBJECT_LAST_CUSP) print_formatted("  Uranian #%d", i - OBJECT_LAST_CUSP);
    print_text("\n");
  }
  set_text_color(-1);
}
