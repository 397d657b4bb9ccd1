#include "textcharts/sectors.h"

#include <array>
#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/sectors.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textcharts/sky_columns.h"
#include "textout/format.h"

namespace {

constexpr int SECTOR_COUNT = 36;

int plus_color(int sector) {
  return sector_plus_zones[sector] ? rainbow_colors[1] : general_colors[5];
}

// " %2d" with a division of the sector position v, in the plus colour of the
// sector, and with seconds the fraction of v within it in gray.
void print_division(int division, double v, int color) {
  set_text_color(color);
  print_formatted(" %2d", division);
  if (show_seconds) {
    set_text_color(COLOR_GRAY);
    print_bare_fraction(v - std::floor(v));
  }
}

void print_speed(int object, double velocity) {
  if (!settings.use_ephemeris &&
      (object == OBJECT_MOON || object == OBJECT_NODE || object == OBJECT_LILITH)) {
    print_text(settings.seconds_precision ? "________" : "______");
    return;
  }
  print_char(velocity < 0.0 ? '-' : '+');
  const double s = std::fabs(velocity) * DEGREES_PER_RADIAN;
  if (show_seconds)
    print_formatted(s < 10.0 ? "%7.5f" : "%7.4f", s);
  else
    print_formatted(s < 10.0 ? "%5.3f" : "%5.2f", s);
}

// The zone and count lines of one half of the sector table, sectors first
// to last stepping by step.
void print_sector_half(int first, int last, int step, const std::array<int, SECTOR_COUNT + 1>& counts) {
  print_text("\nZone:");
  for (int s = first; s != last + step; s += step) {
    set_text_color(plus_color(s));
    print_formatted(" %2d%c", s, sector_plus_zones[s] ? '+' : '-');
  }
  set_text_color(-1);
  print_text("\nNum :");
  for (int s = first; s != last + step; s += step) {
    if (counts[s] == 0)
      print_text("  . ");
    else
      print_formatted(" %2d ", counts[s]);
  }
}

}  // namespace

void print_sector_table(const PositionSet& natal, const PositionSet& sectors) {
  int plus_count = 0, listed = 0, listed_plus = 0;
  std::array<int, SECTOR_COUNT + 1> counts{};
  for (int s = 1; s <= SECTOR_COUNT; ++s) plus_count += sector_plus_zones[s] ? 1 : 0;

  set_text_color(COLOR_GRAY);
  print_text("Body  Sector ");
  print_text(show_seconds ? "  Plus      House   Sign Loc. Ret. Latitude Velocity Sec.18 Sec.12\n"
                          : "Plus    House   Sign Ret. Latit. Veloc. 18 12\n");
  // Object 0 is never placed: it is the centre, or in a heliocentric chart
  // the Earth, whose daily circle the observer stands on.
  for (int i = 1; i < OBJECT_COUNT; ++i) {
    if (object_restricted[i] || i == settings.center_object || (i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP))
      continue;
    ++listed;
    // The position in sectors, 0 up to 36, running with the daily motion.
    // An angle of exactly 0 is the rising point itself: position 0, not 36.
    double v = (360.0 - sectors.longitude[i]) / 10.0;
    if (v >= SECTOR_COUNT) v -= SECTOR_COUNT;
    const int sector = static_cast<int>(v) + 1;
    counts[sector]++;
    const bool plus = sector_plus_zones[sector];
    listed_plus += plus ? 1 : 0;
    const int color = plus_color(sector);

    set_text_color(object_colors[i]);
    print_name_label(i);
    set_text_color(COLOR_GRAY);
    print_text("Sec");
    print_division(sector, v, color);
    set_text_color(color);
    print_formatted(" %c", plus ? '+' : '-');
    int house = natal.house[i];
    if (house < 1 || house > 12) house = wrap_house(house);
    set_text_color(element_colors[(house - 1) % 4]);
    print_formatted(" [%2d%s house] ", house, ordinal_suffixes[house]);
    print_position_colored(natal.longitude[i]);
    print_formatted(" %c ", natal.velocity[i] < 0.0 ? 'R' : ' ');
    print_text(format_signed_degrees(natal.latitude[i]));
    print_text(" ");
    print_speed(i, natal.velocity[i]);
    print_division((sector - 1) / 2 + 1, v / 2.0, color);
    print_division((sector - 1) / 3 + 1, v / 3.0, color);
    print_text("\n");
  }
  set_text_color(-1);
  print_formatted("\nPlus zones: %d/%d = %.2f%% - ", plus_count, SECTOR_COUNT, plus_count / 36.0 * 100.0);
  print_formatted("Planets in plus zones: %d/%d = %.2f%%\n", listed_plus, listed,
                  listed > 0 ? static_cast<double>(listed_plus) / listed * 100.0 : 0.0);
  print_sector_half(1, 18, 1, counts);
  print_sector_half(36, 19, -1, counts);
  print_text("\n");
}

void print_sectors() {
  const PositionSet natal = position_sets[SET_CURRENT];
  const std::array<bool, OBJECT_COUNT> unplaced = compute_sectors();
  print_sector_table(natal, position_sets[SET_CURRENT]);
  release_sector_restrictions(unplaced);
  // A chart given by its positions cannot be cast again: its positions come
  // back from the copy.
  if (chart_slots[SLOT_MAIN].month == NO_TIME_SPACE)
    position_sets[SET_CURRENT] = natal;
  else
    cast_chart();
}
