// "_N <place>": longitude, latitude, zone, daylight offset and location of
// the chart in slot 0 from the atlas, for the chart's date and clock time.
#include "frame/place_switch.h"

#include <string>

#include "chartio/places.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "frame/switches.h"
#include "io/messages.h"

int process_place_switch(int remaining, char** words) {
  if (!has_arguments(remaining, 1, "N")) return -1;
  // A place given before any chart would be overwritten by the chart that
  // follows, or by the questions of the action, leaving only its name on
  // another place's chart: it must follow the chart it places.
  if (places_available() && !chart_given) {
    report_error(PLACE_NEEDS_CHART);
    return -1;
  }
  const std::string failed = set_chart_place(chart_slots[SLOT_CURRENT], words[1]);
  if (!failed.empty()) {
    report_error(failed.c_str());
    return -1;
  }
  return 1;
}
