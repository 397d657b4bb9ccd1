#include "textcharts/day_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/events.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textcharts/aspect_lists.h"
#include "textout/format.h"

namespace {

// Given an event of the day searched; prints its line: weekday, date and
// clock time of the moment (an event at the day's last instant falls on the
// next day), then the aspect line and the tag.
void print_day_event(const DayEvent& event, int search_month, int search_day, int search_year,
                     bool progressed) {
  int month, day, year, minutes;
  event_moment(search_month, search_day, search_year, event.time, month, day, year, minutes);
  // The moment in minutes after the midnight of the day it falls in.
  const double time = minutes + (event.time > 0.0 ? event.time - std::floor(event.time) : 0.0);
  const int hour = minutes / 60, minute = minutes - 60 * hour;

  set_event_chart(chart_slots[SLOT_MAIN], month, day, year, time);

  const int weekday = day_of_week(month, day, year);
  const char* name = weekday_names[weekday];
  set_text_color(rainbow_colors[weekday + 1]);
  print_formatted("(%c%c%c) ", name[0], name[1], name[2]);
  set_text_color(-1);
  print_formatted("%s ", format_date(month, day, year, 0));
  print_formatted("%s ", format_clock(hour, minute));
  print_aspect_line(event.object1, event.sign1, event.motion1, event.aspect, event.object2, event.sign2,
                    event.motion2, progressed ? 'e' : 'd');
  print_event_tag(event.object1, event.aspect, event.object2);
}

// The searched day of one date: the steps from its midnight to the next, or
// in a progressed search the progressed chart of that date and of the next.
// Returns the number of events printed.
int search_one_day(int month, int day, int year, bool progressed, int divisions, const ObjectList& objects,
                   std::vector<DayEvent>& events) {
  const ChartRecord& main = chart_slots[SLOT_MAIN];
  ChartRecord chart = main;
  chart.month = month;
  chart.day = day;
  chart.year = year;
  const double step = 24.0 / divisions * 60.0;
  const bool with_houses = has_house_points(objects);
  // The events are of longitudes and motions alone.
  auto cast_step = [&](int n) {
    if (progressed) {
      progression_jd = chart_julian_day(month, day + n, year, 0.0, main.daylight, main.zone);
      cast_search_step(main, SET_SECOND, with_houses, false);
    } else {
      chart.time = decimal_to_hm(n * 24.0 / divisions);
      cast_search_step(chart, SET_SECOND, with_houses, false);
    }
  };

  events.clear();
  cast_step(0);
  for (int n = 1; n <= divisions; ++n) {
    position_sets[SET_FIRST] = position_sets[SET_SECOND];
    cast_step(n);
    find_day_events(position_sets[SET_FIRST], position_sets[SET_SECOND], objects, step, (n - 1) * step,
                    settings.search_skip_sign_changes, settings.search_skip_direction_changes,
                    settings.aspect_count, events);
  }
  sort_day_events(events);
  for (const DayEvent& event : events) print_day_event(event, month, day, year, progressed);
  return static_cast<int>(events.size());
}

}  // namespace

void search_day_events(bool progressed) {
  const ChartRecord search = chart_slots[SLOT_SEARCH];
  const ChartRecord main = chart_slots[SLOT_MAIN];
  const bool saved_progress = settings.progress;
  const double saved_progression_jd = progression_jd;

  const bool year_mode = settings.search_span && search.month == 0;
  const int divisions = year_mode || progressed ? 1 : settings.day_search_steps;
  const int first_year = progressed ? search.year : main.year;
  // A count of years past the calendar's end stops at the last year a date holds.
  const long long last_year = std::min<long long>(
      year_mode ? first_year + static_cast<long long>(settings.search_years) - 1 : first_year,
      SEARCH_YEAR_LIMIT);
  // A month search covers the searched month of a progression, otherwise
  // the main chart's month; a year search every month of each year.
  const int single_month = progressed ? search.month : main.month;
  const ObjectList objects = day_search_objects(progressed);

  settings.progress = progressed;
  std::vector<DayEvent> events;
  long long total = 0;
  for (long long y = first_year; y <= last_year; ++y) {
    const int year = static_cast<int>(y);
    const int first_month = year_mode ? 1 : single_month;
    const int last_month = year_mode ? 12 : single_month;
    // (A chart given by its positions alone has no month to search.)
    for (int month = std::max(first_month, 1); month <= std::min(last_month, 12); ++month) {
      if (!settings.search_span) {
        total += search_one_day(month, main.day, year, progressed, divisions, objects, events);
        continue;
      }
      // Each day of the month itself: October 1582 steps from the 4th to the 15th.
      for (int day = 1; day <= days_in_month(month, year); day = add_days_across_reform(month, day, year, 1))
        total += search_one_day(month, day, year, progressed, divisions, objects, events);
    }
  }
  if (total == 0) print_text("No transit events found.\n");

  chart_slots[SLOT_SEARCH] = search;
  settings.progress = saved_progress;
  progression_jd = saved_progression_jd;
  recast_main_chart();
}

void print_event_tag(int object1, int aspect, int object2) {
  if (aspect == EVENT_SIGN_CHANGE && object1 == OBJECT_SUN) {
    set_text_color(15);
    switch (object2) {
      case 1:
        print_text(" (Vernal Equinox)");
        break;
      case 4:
        print_text(" (Summer Solstice)");
        break;
      case 7:
        print_text(" (Autumnal Equinox)");
        break;
      case 10:
        print_text(" (Winter Solstice)");
        break;
      default:
        break;
    }
  } else if (aspect >= 1 && aspect <= 3 && object1 == OBJECT_SUN && object2 == OBJECT_MOON) {
    set_text_color(15);
    switch (aspect) {
      case 1:
        print_text(" (New Moon)");
        break;
      case 2:
        print_text(" (Full Moon)");
        break;
      default:
        print_text(" (Half Moon)");
        break;
    }
  }
  print_text("\n");
  if (settings.interpret) interpret_event(object1, aspect, object2);
  set_text_color(-1);
}

namespace {

struct Influence {
  int i, j, k;
  int orb;  // minutes of arc, negative while applying
  double power;
};

bool shown(int object) {
  return !object_restricted[object] && object != settings.center_object;
}

// The transit weight of one object: a quarter of its transit influence, a
// half for the stars.
double transit_weight(int object) {
  return object < BASE_OBJECT_COUNT ? transit_influences[object] / 4.0 : 0.5;
}

}  // namespace

void print_day_influences() {
  // Orb signs say applying (negative) or separating for this list only.
  const bool saved_applying = settings.applying_orbs;
  settings.applying_orbs = true;
  const bool built = build_aspect_grid(false);
  settings.applying_orbs = saved_applying;
  if (!built) return;

  const AspectGrid& grid = *aspect_grid;
  std::vector<Influence> list;
  for (int i = 1; i < OBJECT_COUNT; ++i) {
    if (!shown(i)) continue;
    for (int j = 0; j < i; ++j) {
      const int k = grid.kind[j][i];
      if (!shown(j) || k == 0) continue;
      const int value = grid.value[j][i];
      const double orb = std::abs(value) / 60.0;
      const double power =
          transit_weight(i) * transit_weight(j) * aspect_influences[k] * (1.0 - orb / pair_orb(j, i, k));
      list.push_back({i, j, k, value, power});
    }
  }
  insertion_sort(list, [](const Influence& a, const Influence& b) { return a.power > b.power; });

  const PositionSet& set = position_sets[SET_CURRENT];
  auto sign_of_object = [&](int x) { return static_cast<int>(set.longitude[x]) / 30 + 1; };
  auto motion_of = [&](int x) { return static_cast<int>(sign_of(set.velocity[x])); };
  const char separator = settings.ansi_chars != 0 ? static_cast<char>(248) : ':';
  int n = 0;
  for (const Influence& entry : list) {
    print_formatted("%3d: ", ++n);
    print_aspect_line(entry.j, sign_of_object(entry.j), motion_of(entry.j), entry.k, entry.i,
                      sign_of_object(entry.i), motion_of(entry.i), 'D');
    set_text_color(entry.orb < 0 ? 15 : 7);
    const int orb = std::abs(entry.orb);
    print_formatted("- %s%2d%c%02d'", entry.orb < 0 ? "app" : "sep", orb / 60, separator, orb % 60);
    set_text_color(2);
    print_formatted(" - power:%6.2f", entry.power);
    print_event_tag(entry.j, entry.k, entry.i);
  }
  if (list.empty()) print_text("Empty transit aspect list.\n");
}
