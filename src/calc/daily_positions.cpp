/*
 * Picks the objects an ephemeris lists and casts the main chart's clock time and place on another
 * date, so that rows differ by date alone.
 */
#include "calc/daily_positions.h"

#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

ObjectList ephemeris_objects() {
  ObjectList list;
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (object_restricted[i] || i == settings.center_object) continue;
    if (i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP) continue;
    list.object[list.count++] = i;
  }
  return list;
}

void cast_day_at_main_time(int month, int day, int year) {
  // Works on a copy, since recast_main_chart() later reloads slot 0 from SLOT_MAIN.
  ChartRecord chart = chart_slots[SLOT_MAIN];
  chart.month = month;
  chart.day = day;
  chart.year = year;
  // Latitudes are shown with parallels only.
  cast_search_step(chart, SET_CURRENT, false, settings.parallels);
}
