#include "calc/sectors.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/horizon.h"
#include "calc/insertion_sort.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"

bool sector_angle(const SectorEvents& events, int object, double& angle) {
  // The index of the next event of object after index from, or -1.
  auto next_of = [&](int from) {
    for (int k = from + 1; k < events.count; ++k)
      if (events.list[k].object == object) return k;
    return -1;
  };
  int a = next_of(-1);
  if (a < 0) return false;
  for (int b = next_of(a); b >= 0; a = b, b = next_of(b)) {
    const SectorEvent& ea = events.list[a];
    const SectorEvent& eb = events.list[b];
    if (eb.kind == ea.kind || ea.minutes > SECTOR_MOMENT_MINUTES || eb.minutes < SECTOR_MOMENT_MINUTES)
      continue;
    double span = eb.minutes - ea.minutes;
    double psi = span > 0.0 ? (SECTOR_MOMENT_MINUTES - ea.minutes) / span * 180.0 : 0.0;
    if (ea.kind == SECTOR_SETS) psi += 180.0;  // the body was below the horizon
    angle = normalize_degrees(360.0 - psi);
    return true;
  }
  return false;
}

namespace {

// The single cast of "_l0": Placidus cusps, and the flipped-houses
// transform turned over, so that each longitude becomes a house position.
void cast_house_positions() {
  const int system = settings.house_system;
  settings.house_system = 0;
  settings.flip_houses = !settings.flip_houses;
  cast_chart();
  settings.flip_houses = !settings.flip_houses;
  settings.house_system = system;
}

// The main chart at decimal hour h of its day (h may run from -24 to 48),
// carried into the previous or next day when h leaves 0..24.
ChartRecord window_chart(double h) {
  ChartRecord chart = chart_slots[SLOT_MAIN];
  if (h < 0.0) {
    h += 24.0;
    chart.day -= 1;
  } else if (h >= 24.0) {
    h -= 24.0;
    chart.day += 1;
  }
  chart.time = decimal_to_hm(h);
  return chart;
}

// Casts the window at the given chart into set 2, after set 2 has moved on
// into set 1; returns the meridian's right ascension of the new cast.
double cast_window_step(const ChartRecord& chart) {
  position_sets[SET_FIRST] = position_sets[SET_SECOND];
  cast_positions_into(chart, SET_SECOND);
  return meridian_right_ascension(position_sets[SET_SECOND]);
}

}  // namespace

std::array<bool, OBJECT_COUNT> compute_sectors() {
  std::array<bool, OBJECT_COUNT> unplaced{};
  if (settings.sectors_approximate) {
    cast_house_positions();
    return unplaced;
  }
  // A chart given by its positions has no moment and no place to watch the
  // bodies from: none can be placed, and its positions stay as they are.
  if (chart_slots[SLOT_MAIN].month == NO_TIME_SPACE) {
    for (int i = 1; i < OBJECT_COUNT; ++i) {
      if (object_restricted[i] || is_cusp_point(i)) continue;
      object_restricted[i] = unplaced[i] = true;
    }
    return unplaced;
  }
  // Every cast here is tropical and without the user's offset: the bodies
  // are watched against the real horizon.
  const bool was_sidereal = settings.sidereal;
  const double user_offset = settings.sidereal_offset;
  settings.sidereal = false;
  settings.sidereal_offset = 0.0;

  const ChartRecord& main_chart = chart_slots[SLOT_MAIN];
  const double lambda = normalize_degrees(hm_to_decimal(main_chart.longitude)) / DEGREES_PER_RADIAN;
  const double phi = hm_to_decimal(main_chart.latitude) / DEGREES_PER_RADIAN;
  const int steps = 4 * settings.day_search_steps;

  // The window starts 18 hours before the moment; the packed time keeps its
  // minutes when whole hours are taken off.
  ChartRecord first = main_chart;
  first.time -= 18.0;
  if (first.time < 0.0) {
    first.time += 24.0;
    first.day -= 1;
  }
  std::array<bool, OBJECT_COUNT> wanted{};
  for (int i = 0; i < OBJECT_COUNT; ++i)
    wanted[i] = !object_restricted[i] && i != settings.center_object && !is_cusp_point(i);
  // Each step's sky becomes the next step's starting sky.
  std::array<double, OBJECT_COUNT> az1{}, alt1{}, az2{}, alt2{};
  double mra = cast_window_step(first);
  horizon_positions(position_sets[SET_SECOND], mra, lambda, phi, wanted, az2, alt2);

  SectorEvents events;
  const double moment = hm_to_decimal(main_chart.time);
  for (int n = 1; n <= steps; ++n) {
    mra = cast_window_step(window_chart(moment - 18.0 + n * 36.0 / steps));
    az1 = az2;
    alt1 = alt2;
    horizon_positions(position_sets[SET_SECOND], mra, lambda, phi, wanted, az2, alt2);
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      double f, azimuth;
      if (!wanted[i] || !horizon_crossing(az1[i], alt1[i], az2[i], alt2[i], f, azimuth)) continue;
      if (events.count >= SECTOR_EVENT_CAPACITY) continue;
      events.list[events.count++] = {i, crossing_sets(azimuth) ? SECTOR_SETS : SECTOR_RISES,
                                     ((n - 1) + f) * 36.0 / steps * 60.0};
    }
  }
  insertion_sort(events.list.data(), events.count, [](const SectorEvent& e) { return e.minutes; });

  PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 1; i < OBJECT_COUNT; ++i) {
    if (object_restricted[i] || is_cusp_point(i)) continue;
    set.longitude[i] = 0.0;
    if (!sector_angle(events, i, set.longitude[i])) {
      set.longitude[i] = 0.0;
      object_restricted[i] = true;
      unplaced[i] = true;
    }
  }
  chart_slots[SLOT_CURRENT] = chart_slots[SLOT_MAIN];
  settings.sidereal = was_sidereal;
  settings.sidereal_offset = user_offset;
  return unplaced;
}

void release_sector_restrictions(const std::array<bool, OBJECT_COUNT>& unplaced) {
  for (int i = 0; i < OBJECT_COUNT; ++i)
    if (unplaced[i]) object_restricted[i] = false;
}
