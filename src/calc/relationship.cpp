// Relationship charts: two charts cast side by side, and the composite,
// time-space midpoint and date-difference charts made of them.
#include "calc/relationship.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/messages.h"

namespace {

// Local mean time (a zone of magnitude 24) becomes the zone of the
// longitude, as a single cast does, before the zone enters any moment.
void resolve_local_mean_time(ChartRecord& chart) {
  if (std::fabs(chart.zone) == ZONE_LOCAL_MEAN)
    chart.zone = decimal_to_hm(hm_to_decimal(chart.longitude) / 15.0);
}

// The composite: every position the weighted mean of the two charts', then
// the cusps turned round where the mean of two far-apart cusps points the
// wrong way.
void make_composite(double r) {
  const PositionSet& first = position_sets[SET_FIRST];
  const PositionSet& second = position_sets[SET_SECOND];
  PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    set.longitude[i] = weighted_angle(first.longitude[i], second.longitude[i], r);
    set.latitude[i] = first.latitude[i] + r * (second.latitude[i] - first.latitude[i]);
    set.velocity[i] = first.velocity[i] + r * (second.velocity[i] - first.velocity[i]);
  }
  for (int i = 1; i <= SIGN_COUNT; ++i) set.cusp[i] = weighted_angle(first.cusp[i], second.cusp[i], r);
  // Cusp i lies some 30 i + 60 degrees past the Midheaven (cusp 10); one
  // that lies more than a quarter circle from there is the far mean.
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    if (arc_distance(set.cusp[10], normalize_degrees(set.cusp[i] - (30.0 * i + 60.0))) > 90.0)
      set.cusp[i] = normalize_degrees(set.cusp[i] + 180.0);
  }
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    const int object = OBJECT_EAST_POINT + i;
    if (arc_distance(set.cusp[i], set.longitude[object]) > 90.0)
      set.longitude[object] = normalize_degrees(set.longitude[object] + 180.0);
  }
}

// The time-space midpoint: a real chart cast for the weighted mean moment
// (t1 and t2 in Julian centuries) at the weighted mean place, into slot 0
// and SLOT_MAIN. The first chart is in slot 0 on entry.
void cast_time_space_midpoint(double t1, double t2, double r) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  const ChartRecord& second = chart_slots[SLOT_SECOND];
  const double t = t1 + r * (t2 - t1);
  // Days from JD 2415020.0, on the day-number scale that runs half a day
  // ahead of the Julian day.
  const double j = t * 36525.0 + 0.5;
  double day = std::floor(j) + 2415020.0;
  const double greenwich = (j - std::floor(j)) * 24.0;
  auto weighted = [r](double a, double b) { return a + r * (b - a); };
  const double zone = weighted(hm_to_decimal(chart.zone), hm_to_decimal(second.zone));
  const double daylight = weighted(hm_to_decimal(chart.daylight), hm_to_decimal(second.daylight));
  // West zones are positive: the local clock runs behind Greenwich. A clock
  // time off either end of the day belongs to the day before or after.
  double local = greenwich - (zone - daylight);
  while (local < 0.0) {
    local += 24.0;
    day -= 1.0;
  }
  while (local >= 24.0) {
    local -= 24.0;
    day += 1.0;
  }
  chart_day_number = day;
  day_number_to_date(day, chart.month, chart.day, chart.year);

  // West longitudes are positive, -180..180. The places are joined by the
  // shorter arc (two places exactly opposite meet at Greenwich); a mean
  // across the date line comes back into -180..180.
  double longitude = weighted_angle(hm_to_decimal(chart.longitude), hm_to_decimal(second.longitude), r);
  if (longitude > 180.0) longitude -= 360.0;
  const double latitude = weighted(hm_to_decimal(chart.latitude), hm_to_decimal(second.latitude));

  chart.time = decimal_to_hm(local);
  chart.daylight = decimal_to_hm(daylight);
  chart.zone = decimal_to_hm(zone);
  chart.longitude = decimal_to_hm(longitude);
  chart.latitude = decimal_to_hm(latitude);
  chart_slots[SLOT_MAIN] = chart;
  cast_chart();
}

}  // namespace

PositionSet relationship_first_positions = {};

double weighted_angle(double p1, double p2, double r) {
  double d = p2 - p1;
  bool crossed = false;
  if (d > 180.0) {
    d -= 360.0;
    crossed = true;
  } else if (d < -180.0) {
    d += 360.0;
    crossed = true;
  }
  const double angle = p1 + r * d;
  return crossed ? normalize_degrees(angle) : angle;
}

void cast_relationship_charts() {
  const int mode = settings.relationship;
  ChartRecord& second = chart_slots[SLOT_SECOND];
  resolve_local_mean_time(chart_slots[SLOT_CURRENT]);
  resolve_local_mean_time(second);
  const ChartRecord first = chart_slots[SLOT_CURRENT];
  const bool first_has_moment = first.month != NO_TIME_SPACE;
  const bool second_has_moment = second.month != NO_TIME_SPACE;

  // A chart given by its positions is cast from them, and only from them:
  // the display transforms of the cast must never apply twice.
  relationship_first_positions = position_sets[SET_CURRENT];
  const PositionSet& first_given = relationship_first_positions;
  chart_slots[SLOT_MAIN] = first;
  const double t1 = cast_chart_into(first, SET_FIRST);

  const auto restricted = object_restricted;
  // A progression of the whole action ("_p") goes on to its own date once
  // the progression to the second chart is cast.
  const bool progress = settings.progress;
  const double progressed_to = progression_jd;
  ChartRecord next = second;
  if (mode == RELATION_TRANSIT) {
    // A transiting body is left out only when it is restricted both in the
    // chart and as a transit.
    for (int i = 0; i < OBJECT_COUNT; ++i) object_restricted[i] = restricted[i] && transit_restricted[i];
  }
  if (mode == RELATION_PROGRESSED) {
    next = first;
    // A chart given by its positions has no birth to progress from, and
    // without a moment in the second chart there is nothing to progress to.
    if (first_has_moment && second_has_moment) {
      settings.progress = true;
      progression_jd =
          chart_julian_day(second.month, second.day, second.year, second.time, second.daylight, second.zone);
    }
  }
  if (next.month == NO_TIME_SPACE)
    position_sets[SET_CURRENT] = mode == RELATION_PROGRESSED ? first_given : kept_positions[0];
  const double t2 = cast_chart_into(next, SET_SECOND);
  object_restricted = restricted;
  settings.progress = progress;
  progression_jd = progressed_to;

  chart_slots[SLOT_CURRENT] = first;
  const double ratio1 = settings.composite_ratio1, ratio2 = settings.composite_ratio2;
  // The switch refuses weights that cancel out; equal halves stand in for them.
  const double r = ratio1 + ratio2 != 0.0 ? ratio1 / (ratio1 + ratio2) : 0.5;
  const bool both_have_moments = first_has_moment && second_has_moment;
  if (mode == RELATION_COMPOSITE) {
    make_composite(r);
  } else if (mode == RELATION_MIDPOINT) {
    if (both_have_moments) {
      // The midpoint chart is a cast of its own, houses and all.
      cast_time_space_midpoint(t1, t2, r);
      return;
    }
    // A chart given by its positions has no moment and no place to take
    // the mean of: the first chart stands.
    print_warning("A time-space midpoint needs two charts with a time and a place.");
    position_sets[SET_CURRENT] = position_sets[SET_FIRST];
  } else if (mode >= RELATION_DIFFERENCE) {
    if (both_have_moments) {
      chart_day_number = std::fabs(t2 - t1) * 36525.0;
    } else {
      print_warning("A date difference needs two charts with a date.");
      chart_day_number = 0.0;
    }
  } else {
    // The second chart's bodies in the first chart's houses.
    position_sets[SET_CURRENT].cusp = position_sets[SET_FIRST].cusp;
  }
  place_all_in_houses();
}

void restore_first_chart_positions() {
  if (chart_slots[SLOT_MAIN].month == NO_TIME_SPACE)
    position_sets[SET_CURRENT] = relationship_first_positions;
}
