#include "textcharts/dispatch.h"

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/cycle.h"
#include "textcharts/aspect_lists.h"
#include "textcharts/grid.h"
#include "textcharts/listing.h"
#include "textcharts/wheel.h"
#include "textout/console.h"
#include "textout/format.h"

namespace {

// One blank line between two displays: the previous display ended its own
// last line, so two newlines leave exactly one empty line.
void separate_display() {
  if (text_printed) print_text("\n\n");
}

// The one-chart grid with every cusp aspect, for the grid display; the
// setting is back in force when this returns, whether or not it succeeded.
bool build_full_grid(bool& was_ignoring) {
  was_ignoring = settings.ignore_minor_cusp_aspects;
  settings.ignore_minor_cusp_aspects = false;
  bool built = build_aspect_grid(false);
  settings.ignore_minor_cusp_aspects = was_ignoring;
  return built;
}

}  // namespace

void print_text_charts(bool progressed) {
  (void)progressed;  // handed on to the day and transit searches
  // True while the grid in memory is the one the aspect and midpoint lists
  // expect (computed with "ignore minor cusp aspects" as the user set it).
  bool grid_current = false;
  bool shown = false;

  if (settings.show_listing) {
    if (settings.relationship > 3) {
      // The date difference display comes with the comparison displays.
    } else {
      separate_display();
      print_listing();
      text_printed = shown = true;
    }
  }

  if (settings.show_wheel) {
    separate_display();
    print_wheel();
    text_printed = shown = true;
  }

  if (settings.show_grid) {
    if (settings.relationship >= 0) {
      separate_display();
      bool was_ignoring = false;
      if (!build_full_grid(was_ignoring)) return;
      grid_current = !was_ignoring;
      print_aspect_grid();
      if (settings.grid_configurations) {
        print_text("\n");
        if (!grid_current && !build_aspect_grid(false)) return;
        print_configurations();
      }
      text_printed = shown = true;
    } else {
      // The comparison grid of two charts comes with the comparison displays.
    }
  }

  if (settings.show_aspects) {
    if (settings.relationship >= 0) {
      separate_display();
      if (!grid_current) {
        grid_current = true;
        if (!build_aspect_grid(false)) return;
      }
      print_aspect_list();
      text_printed = shown = true;
    } else {
      // The comparison aspect list comes with the comparison displays.
    }
  }

  if (settings.show_midpoints) {
    if (settings.relationship >= 0) {
      separate_display();
      if (!grid_current && !build_aspect_grid(false)) return;
      print_midpoint_list();
      text_printed = shown = true;
    } else {
      // The comparison midpoint list comes with the comparison displays.
    }
  }

  // Later displays take their places here, in this order, each after
  // separate_display() and followed by setting text_printed and shown:
  //   horizon ("_Z"; with "_Zd" the rising and setting search), space ("_S"),
  //   sectors ("_l"; print_chart_header() instead of the separator when
  //   nothing has printed yet), influences ("_j"), angle lines ("_L"),
  //   calendar ("_K", a year with "_Ky"), day search ("_d", progressed),
  //   day influences ("_D"), ephemeris ("_E"), transits ("_t", progressed),
  //   transit influences ("_T", progressed) and Arabic parts ("_P").

  // Nothing selected: the standard listing. (Inside that second call the
  // listing is selected, so this never recurses further.)
  if (!shown && !settings.show_listing) {
    settings.show_listing = true;
    print_text_charts(progressed);
    text_printed = true;
  }
}

void print_chart_header() {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  // Any non-empty text counts as present, a UTF-8 name such as "Ödön" too.
  bool has_name = chart.name[0] != '\0';
  bool has_location = chart.location[0] != '\0';
  set_text_color(15);
  print_formatted("%s %s chart ", PROGRAM_NAME, PROGRAM_VERSION);
  if (chart.month == -1) {
    print_text("(No time or space)\n");
    return;
  }
  if (settings.relationship == 2) {
    print_text("(Composite)\n");
    return;
  }
  print_formatted("for %s%s", chart.name, has_name ? "\n" : "");
  // The clock shows the time on the 24-hour day, so the date and weekday
  // are those of the day the moment falls in: -1:30 on 1 January is 10:30pm
  // of 31 December.
  int month = chart.month, day = chart.day, year = chart.year;
  double time = chart.time;
  move_time_into_day(month, day, year, time);
  int weekday = day_of_week(month, day, year);
  if (weekday < 0 || weekday > 6) weekday = 0;
  const char* day_name = weekday_names[weekday];
  char standard = chart.daylight == 0.0 ? 'S' : (chart.daylight == 1.0 ? 'D' : 'A');
  print_formatted("%c%c%c %s %s (%cT %s GMT)", day_name[0], day_name[1], day_name[2],
                  format_date(month, day, year, 3), format_time(time),
                  standard, format_zone(chart.zone));
  print_formatted("%c%s%s%s\n", has_location && !has_name ? '\n' : ' ', chart.location,
                  has_location ? " " : "", format_location(chart.longitude, chart.latitude));
}
