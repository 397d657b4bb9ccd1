/*
 * Finds the horizon and meridian events of the main chart's day and prints them as coloured lines.
 * search_risings passes a midnight copy of the chart to the finder, which fills a HorizonEvents
 * list, and print_horizon_events walks that list in the order given. The day is read from
 * SLOT_MAIN, and SLOT_EVENT is left holding the last event printed.
 */
#include "textcharts/rise_set.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

// Indexed by kind - 1, so the order must match the event kinds; equal padding keeps the columns
// aligned.
constexpr const char* EVENT_WORDS[] = {"rises  ", "zeniths", "sets   ", "nadirs "};

}  // namespace

void print_horizon_events(const HorizonEvents& events) {
  const ChartRecord& day = chart_slots[SLOT_MAIN];
  int weekday = day_of_week(day.month, day.day, day.year);
  if (weekday < 0 || weekday > 6) weekday = 0;
  const char* weekday_name = weekday_names[weekday];
  for (int k = 0; k < events.count; ++k) {
    const HorizonEvent& e = events.list[k];
    chart_slots[SLOT_EVENT] = day;
    chart_slots[SLOT_EVENT].time = decimal_to_hm(e.minutes / 60.0);

    set_text_color(rainbow_colors[weekday + 1]);
    print_formatted("(%c%c%c) ", weekday_name[0], weekday_name[1], weekday_name[2]);
    set_text_color(-1);
    // Drops the fraction of a minute: 375.5 becomes 375, split into 6 and 15.
    const int m = static_cast<int>(e.minutes);
    print_formatted("%s ", format_date(day.month, day.day, day.year, 0));
    print_formatted("%s ", format_clock(m / 60, m % 60));
    set_text_color(object_colors[e.object]);
    print_formatted("%7.7s ", object_names[e.object]);
    // The sign between marks of the motion: (direct), <stationary>, [retrograde].
    const char* marks = e.motion > 0 ? "()" : (e.motion == 0 ? "<>" : "[]");
    const char* sign = sign_names[e.sign];
    set_text_color(element_colors[(e.sign - 1) % 4]);
    print_formatted("%c%c%c%c%c ", marks[0], sign[0], sign[1], sign[2], marks[1]);
    set_text_color(element_colors[e.kind - 1]);
    print_text(EVENT_WORDS[e.kind - 1]);
    set_text_color(-1);
    print_text(" at ");
    if (e.kind == EVENT_RISES || e.kind == EVENT_SETS) {
      char separator = settings.ansi_chars != 0 ? static_cast<char>(248) : ':';
      // Truncating keeps the minutes below 60: 123.75 gives 123 and 45.
      print_formatted("%3d%c%02d'", static_cast<int>(e.value), separator,
                      static_cast<int>((e.value - std::floor(e.value)) * 60.0));
      DirectionRatio r = direction_ratio(e.value);
      print_formatted(" (%.2f%c %.2f%c)", r.first, r.first_letter, r.second, r.second_letter);
    } else {
      print_text(format_signed_degrees(e.value));
    }
    print_text("\n");
  }
  if (events.count == 0) print_text("No horizon events found.\n");
}

void search_risings() {
  HorizonEvents events;
  ChartRecord day = chart_slots[SLOT_MAIN];
  // Only the local copy moves to midnight; the main chart keeps its own time.
  day.time = 0.0;
  find_horizon_events(day, 4 * settings.day_search_steps, rise_set_restricted, events);
  print_horizon_events(events);
  // A chart given by positions alone has no date to cast from.
  if (day.month != NO_TIME_SPACE) recast_main_chart();
}
