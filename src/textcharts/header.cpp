// The chart header every text display starts with.
#include "textcharts/header.h"

#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textout/format.h"

void print_chart_header() {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  // Any non-empty text counts as present, a UTF-8 name such as "Ödön" too.
  bool has_name = chart.name[0] != '\0';
  bool has_location = chart.location[0] != '\0';
  set_text_color(15);
  print_formatted("%s %s chart ", PROGRAM_NAME, PROGRAM_VERSION);
  if (chart.month == NO_TIME_SPACE) {
    print_text("(No time or space)\n");
    return;
  }
  if (settings.relationship == RELATION_COMPOSITE) {
    print_text("(Composite)\n");
    return;
  }
  print_formatted("for %s%s", chart.name, has_name ? "\n" : "");
  print_text(format_chart_moment(chart, 3, true).c_str());
  print_formatted("%c%s%s%s\n", has_location && !has_name ? '\n' : ' ', chart.location,
                  has_location ? " " : "", format_location(chart.longitude, chart.latitude));
}
