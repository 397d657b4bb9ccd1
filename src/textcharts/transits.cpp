#include "textcharts/transits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/events.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textcharts/aspect_lists.h"
#include "textout/format.h"

namespace {

// The transiting bodies: objects 0..40 of the sky.
constexpr int LAST_TRANSITING = BASE_OBJECT_COUNT - 1;
// Below this many steps a month would pass a moving cusp by.
constexpr int CUSP_STEPS = 96;

bool natal_shown(int object) {
  return !object_restricted[object] && object != settings.center_object;
}

// Exchanges the chart and transit restrictions of objects 0..40, so that a
// cast computes only the bodies that may transit.
void exchange_restrictions() {
  for (int i = 0; i <= LAST_TRANSITING; ++i) std::swap(object_restricted[i], transit_restricted[i]);
}

// Casts the sky of one step into SET_SECOND; with_houses when a transiting
// point needs the houses. The search reads no latitudes.
void cast_transit_step(const ChartRecord& chart, bool with_houses) {
  exchange_restrictions();
  cast_search_step(chart, SET_SECOND, with_houses, false);
  exchange_restrictions();
}

// What a transit line shows of the natal chart.
struct NatalChart {
  std::array<double, OBJECT_COUNT> longitude;
  std::array<double, OBJECT_COUNT> velocity;
};

// Prints one transit of the month searched, on the day its moment falls in.
void print_transit(const TransitEvent& transit, int search_month, int search_year, const NatalChart& natal,
                   bool progressed) {
  int month, day, year, within;
  // The month's last instant is the first of the next month.
  event_moment(search_month, 1, search_year, transit.time, month, day, year, within);

  set_event_chart(chart_slots[SLOT_SEARCH], month, day, year, within);

  print_formatted("%s ", format_date(month, day, year, 0));
  print_formatted("%s ", format_clock(within / 60, within % 60));
  const int i = transit.natal, j = transit.transiting;
  print_aspect_line(j, transit.sign, transit.motion, transit.aspect, i,
                    static_cast<int>(natal.longitude[i]) / 30 + 1,
                    static_cast<int>(sign_of(natal.velocity[i])), progressed ? 'u' : 't');
  if (transit.aspect == 1 && i == j) {
    set_text_color(15);
    print_formatted(" (%s Return)",
                    j == OBJECT_SUN ? "Solar" : (j == OBJECT_MOON ? "Lunar" : object_names[j]));
  }
  print_text("\n");
  if (settings.interpret) interpret_transit(j, transit.aspect, i);
  set_text_color(-1);
}

}  // namespace

void search_transits(bool progressed) {
  const ChartRecord search = chart_slots[SLOT_SEARCH];
  const ChartRecord main = chart_slots[SLOT_MAIN];
  const bool saved_progress = settings.progress;
  const double saved_progression_jd = progression_jd;
  NatalChart natal;
  natal.longitude = position_sets[SET_CURRENT].longitude;
  natal.velocity = position_sets[SET_CURRENT].velocity;

  bool cusps_off = !progressed;
  for (int i = OBJECT_ASCENDANT; i <= OBJECT_LAST_CUSP; ++i) cusps_off = cusps_off && transit_restricted[i];
  int divisions = settings.day_search_steps;
  if (!progressed && !cusps_off) divisions = std::max(divisions, CUSP_STEPS);
  const int aspects = return_search ? 1 : settings.aspect_count;

  ObjectList natal_objects, transiting;
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!natal_shown(i)) continue;
    // Fortune, the Vertex, the East Point and the cusps turn once a day: in
    // a month of a dozen steps their returns would be found at moments
    // that the steps' rounds happen to give, so they are not looked for.
    if (return_search && cusps_off && i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP) continue;
    natal_objects.object[natal_objects.count++] = i;
  }
  for (int j = 0; j <= LAST_TRANSITING; ++j) {
    if (transit_restricted[j] || j == settings.center_object) continue;
    if (cusps_off && j >= OBJECT_FORTUNE && j <= OBJECT_LAST_CUSP) continue;
    transiting.object[transiting.count++] = j;
  }

  // Months 1..12 unless one is asked for; one year, or a count of years
  // forwards (positive) or backwards (negative) from the searched year.
  const bool one_month = search.month >= 1 && search.month <= 12;
  long long first_year = search.year, last_year = search.year;
  if (search.month < 0) {
    const long long count = search.day;
    if (count > 0) {
      last_year = first_year + count - 1;
    } else {
      first_year = first_year + count + 1;
    }
  }
  // Years past the calendar's ends stop at the last a date holds.
  first_year = std::max<long long>(first_year, -SEARCH_YEAR_LIMIT);
  last_year = std::min<long long>(last_year, SEARCH_YEAR_LIMIT);

  // Returns pair each natal point with itself, whatever may transit.
  const bool with_houses = has_house_points(return_search ? natal_objects : transiting);
  TransitTargets plan;
  plan_transit_targets(natal.longitude, natal_objects, aspects, plan);
  settings.progress = progressed;
  std::vector<TransitEvent> transits;
  long long total = 0;
  for (long long y = first_year; y <= last_year; ++y) {
    const int year = static_cast<int>(y);
    for (int month = one_month ? search.month : 1; month <= (one_month ? search.month : 12); ++month) {
      // October 1582 lasts 21 days; every step is a real moment after the last.
      const double minutes = days_in_month_reform(month, year) * 24.0 * 60.0;
      const double step = minutes / divisions;
      const int first_day = day_number(month, 1, year);
      ChartRecord chart = search;
      auto cast_at = [&](double t) {
        int m, d, yr;
        day_number_to_date(first_day + static_cast<int>(t) - 1, m, d, yr);
        if (progressed) {
          progression_jd = chart_julian_day(m, d, yr, 0.0, search.daylight, search.zone);
          cast_transit_step(main, with_houses);
          return;
        }
        chart.month = m;
        chart.day = d;
        chart.year = yr;
        chart.time = decimal_to_hm((t - std::floor(t)) * 24.0);
        cast_transit_step(chart, with_houses);
      };
      cast_at(1.0);
      for (int n = 1; n <= divisions; ++n) {
        transits.clear();
        position_sets[SET_FIRST] = position_sets[SET_SECOND];
        cast_at(minutes / 1440.0 * n / divisions + 1.0);
        find_transits(plan, natal.longitude, natal_objects, transiting, return_search,
                      position_sets[SET_FIRST], position_sets[SET_SECOND], step, (n - 1) * step, aspects,
                      transits);
        sort_transits(transits);
        for (const TransitEvent& transit : transits) print_transit(transit, month, year, natal, progressed);
        total += static_cast<long long>(transits.size());
      }
    }
  }
  if (total == 0) print_text("No transits found.\n");

  // The displays after the search read the main chart as the action cast
  // it, progressed by "-p" or not.
  chart_slots[SLOT_SEARCH] = search;
  settings.progress = saved_progress;
  progression_jd = saved_progression_jd;
  recast_main_chart();
}

namespace {

struct TransitInfluence {
  int i, j, k;
  int orb;  // minutes of arc, negative while the transiting body applies
  double power;
};

}  // namespace

void print_transit_influences(bool progressed) {
  const bool saved_progress = settings.progress;
  const double saved_progression_jd = progression_jd;
  const ChartRecord& search = chart_slots[SLOT_SEARCH];
  const ChartRecord main = chart_slots[SLOT_MAIN];
  position_sets[SET_FIRST] = position_sets[SET_CURRENT];

  const std::array<bool, OBJECT_COUNT> restricted = object_restricted;
  object_restricted = transit_restricted;
  ChartRecord chart = main;
  chart.month = search.month;
  chart.day = search.day;
  chart.year = search.year;
  settings.progress = progressed;
  if (progressed) {
    progression_jd =
        chart_julian_day(search.month, search.day, search.year, main.time, main.daylight, main.zone);
    chart = main;
  }
  // The grid of parallels compares latitudes.
  cast_search_step(chart, SET_SECOND, true, true);
  object_restricted = restricted;

  // With the natal bodies held still, a negative orb means the transiting
  // body applies, a positive one that it separates.
  PositionSet& natal = position_sets[SET_FIRST];
  const std::array<double, OBJECT_COUNT> natal_velocity = natal.velocity;
  natal.velocity.fill(0.0);
  for (int i = 0; i < OBJECT_COUNT; ++i) object_restricted[i] = restricted[i] && transit_restricted[i];
  const bool saved_applying = settings.applying_orbs;
  settings.applying_orbs = true;
  const bool built = build_comparison_grid(false);
  settings.applying_orbs = saved_applying;
  natal.velocity = natal_velocity;
  object_restricted = restricted;

  std::vector<TransitInfluence> list;
  if (built) {
    const AspectGrid& grid = *aspect_grid;
    for (int i = 0; i <= LAST_TRANSITING; ++i) {
      if (transit_restricted[i] || i == settings.center_object) continue;
      for (int j = 0; j < OBJECT_COUNT; ++j) {
        if (!natal_shown(j) || (return_search && j != i)) continue;
        const int k = grid.kind[i][j];
        if (k == 0) continue;
        const int value = grid.value[i][j];
        const double orb = std::abs(value) / 60.0;
        const double weight = j < BASE_OBJECT_COUNT ? object_influences[j] / 4.0 : 0.5;
        const double power =
            transit_influences[i] * aspect_influences[k] * (1.0 - orb / pair_orb(i, j, k)) * weight;
        list.push_back({i, j, k, value, power});
      }
    }
    insertion_sort(list,
                   [](const TransitInfluence& a, const TransitInfluence& b) { return a.power > b.power; });
  }

  const PositionSet& sky = position_sets[SET_SECOND];
  const char separator = settings.ansi_chars != 0 ? static_cast<char>(248) : ':';
  int n = 0;
  for (const TransitInfluence& entry : list) {
    print_formatted("%3d: ", ++n);
    print_aspect_line(entry.i, static_cast<int>(sky.longitude[entry.i]) / 30 + 1,
                      static_cast<int>(sign_of(sky.velocity[entry.i])), entry.k, entry.j,
                      static_cast<int>(natal.longitude[entry.j]) / 30 + 1,
                      static_cast<int>(sign_of(natal.velocity[entry.j])), progressed ? 'U' : 'T');
    set_text_color(entry.orb < 0 ? 15 : 7);
    const int orb = std::abs(entry.orb);
    print_formatted("- %s%2d%c%02d'", entry.orb < 0 ? "app" : "sep", orb / 60, separator, orb % 60);
    set_text_color(2);
    print_formatted(" - power:%6.2f", entry.power);
    if (entry.k == 1 && entry.i == entry.j) {
      set_text_color(15);
      print_text(" R");
    }
    print_text("\n");
    if (settings.interpret) interpret_transit(entry.i, entry.k, entry.j);
    set_text_color(-1);
  }
  if (built && list.empty()) print_text("Empty transit list.\n");

  settings.progress = saved_progress;
  progression_jd = saved_progression_jd;
  recast_main_chart();
}
