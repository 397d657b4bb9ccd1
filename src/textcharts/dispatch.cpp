#include "textcharts/dispatch.h"

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textcharts/angle_lines.h"
#include "textcharts/arabic_parts.h"
#include "textcharts/aspect_lists.h"
#include "textcharts/calendar.h"
#include "textcharts/comparison.h"
#include "textcharts/day_search.h"
#include "textcharts/ephemeris_table.h"
#include "textcharts/grid.h"
#include "textcharts/header.h"
#include "textcharts/horizon.h"
#include "textcharts/influences.h"
#include "textcharts/listing.h"
#include "textcharts/rise_set.h"
#include "textcharts/sectors.h"
#include "textcharts/transits.h"
#include "textcharts/wheel.h"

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
  // True while the grid in memory is the one the aspect and midpoint lists
  // expect (computed with "ignore minor cusp aspects" as the user set it).
  bool grid_current = false;
  bool shown = false;
  // The sectors, the risings and the searches cast other moments; after
  // each of them the chart on display is put back for the displays after it.
  CastState displayed;
  keep_cast_state(displayed);

  if (settings.show_listing) {
    separate_display();
    if (settings.relationship >= RELATION_DIFFERENCE)
      print_date_difference();
    else
      print_listing();
    text_printed = shown = true;
  }

  if (settings.show_wheel) {
    separate_display();
    print_wheel();
    text_printed = shown = true;
  }

  if (settings.show_grid) {
    if (settings.relationship >= RELATION_NONE) {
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
      separate_display();
      // The comparison grid, too, shows every cusp aspect.
      const bool was_ignoring = settings.ignore_minor_cusp_aspects;
      settings.ignore_minor_cusp_aspects = false;
      const bool built = build_comparison_grid(settings.grid_configurations);
      settings.ignore_minor_cusp_aspects = was_ignoring;
      if (!built) return;
      print_comparison_grid();
      text_printed = shown = true;
    }
  }

  if (settings.show_aspects) {
    if (settings.relationship >= RELATION_NONE) {
      separate_display();
      if (!grid_current) {
        grid_current = true;
        if (!build_aspect_grid(false)) return;
      }
      print_aspect_list();
      text_printed = shown = true;
    } else {
      separate_display();
      if (!build_comparison_grid(false)) return;
      print_comparison_aspects();
      text_printed = shown = true;
    }
  }

  if (settings.show_midpoints) {
    if (settings.relationship >= RELATION_NONE) {
      separate_display();
      if (!grid_current && !build_aspect_grid(false)) return;
      print_midpoint_list();
      text_printed = shown = true;
    } else {
      separate_display();
      if (!build_comparison_grid(true)) return;
      print_comparison_midpoints();
      text_printed = shown = true;
    }
  }

  if (settings.show_horizon) {
    separate_display();
    if (settings.rise_set_search)
      search_risings();
    else
      print_horizon();
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.show_space) {
    separate_display();
    print_space();
    text_printed = shown = true;
  }

  if (settings.show_sectors) {
    // First in the output, the sectors bring the chart header of their own.
    if (text_printed)
      separate_display();
    else
      print_chart_header();
    print_sectors();
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.show_influences) {
    separate_display();
    print_influences();
    text_printed = shown = true;
  }

  if (settings.show_angle_lines) {
    separate_display();
    print_angle_lines();
    text_printed = shown = true;
  }

  if (settings.show_calendar) {
    separate_display();
    if (settings.calendar_year)
      print_calendar_year();
    else
      print_calendar_month();
    text_printed = shown = true;
  }

  if (settings.show_day_search) {
    separate_display();
    search_day_events(progressed);
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.show_day_influences) {
    separate_display();
    print_day_influences();
    text_printed = shown = true;
  }

  if (settings.show_ephemeris) {
    separate_display();
    print_ephemeris();
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.show_transits) {
    separate_display();
    search_transits(progressed);
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.show_transit_influences) {
    separate_display();
    print_transit_influences(progressed);
    restore_cast_state(displayed);
    text_printed = shown = true;
  }

  if (settings.arabic_parts != 0) {
    separate_display();
    print_arabic_parts();
    text_printed = shown = true;
  }

  // Nothing selected: the standard listing. (Inside that second call the
  // listing is selected, so this never recurses further.)
  if (!shown && !settings.show_listing) {
    settings.show_listing = true;
    print_text_charts(progressed);
    text_printed = true;
  }
}
