// The time searches: the event finding of one step, and whole searches with
// their casts and printing (into /dev/null), on the sample chart with the
// restrictions a fresh run starts with.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calc/cast.h"
#include "calc/events.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textcharts/day_search.h"
#include "textcharts/ephemeris_table.h"
#include "textcharts/transits.h"

namespace {

// The sample chart, 1 August 1995 at 18:30 in Seattle, as the main chart of
// an action: the cusps, Uranians and stars left out, the chart cast, the
// text going nowhere.
void load_sample_action() {
  settings = Settings{};
  settings.page_rows = 0;
  object_restricted.fill(false);
  transit_restricted = INITIAL_TRANSIT_RESTRICTED;
  for (int i = OBJECT_ASCENDANT; i < OBJECT_COUNT; ++i) object_restricted[i] = transit_restricted[i] = true;
  chart_slots[SLOT_MAIN] = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
  chart_slots[SLOT_SEARCH] = {8, 1, 1995, 0.0, 0.0, 8.0, 122.20, 47.36, "", ""};
  recast_main_chart();
  static std::FILE* nowhere = std::fopen("/dev/null", "w");
  text_out = nowhere;
}

// Two casts two hours apart.
void load_two_steps() {
  load_sample_action();
  ChartRecord chart = chart_slots[SLOT_MAIN];
  chart.time = 0.0;
  cast_search_step(chart, SET_FIRST, false, false);
  chart.time = 2.0;
  cast_search_step(chart, SET_SECOND, false, false);
}

void BM_DayEventsOfOneStep(benchmark::State& state) {
  load_two_steps();
  const ObjectList objects = day_search_objects(false);
  std::vector<DayEvent> events;
  for (auto _ : state) {
    events.clear();
    find_day_events(position_sets[SET_FIRST], position_sets[SET_SECOND], objects, 120.0, 0.0, false, false,
                    settings.aspect_count, events);
    benchmark::DoNotOptimize(events.data());
  }
}
BENCHMARK(BM_DayEventsOfOneStep);

void BM_TransitsOfOneStep(benchmark::State& state) {
  load_two_steps();
  const ObjectList natal = day_search_objects(true);
  ObjectList transiting;
  for (int j = 0; j < BASE_OBJECT_COUNT; ++j)
    if (!transit_restricted[j] && j != settings.center_object) transiting.object[transiting.count++] = j;
  std::array<double, OBJECT_COUNT> natal_longitude = position_sets[SET_CURRENT].longitude;
  TransitTargets plan;
  plan_transit_targets(natal_longitude, natal, settings.aspect_count, plan);
  std::vector<TransitEvent> transits;
  for (auto _ : state) {
    transits.clear();
    find_transits(plan, natal_longitude, natal, transiting, false, position_sets[SET_FIRST],
                  position_sets[SET_SECOND], 120.0, 0.0, settings.aspect_count, transits);
    benchmark::DoNotOptimize(transits.data());
  }
}
BENCHMARK(BM_TransitsOfOneStep);

void BM_DaySearchOfAMonth(benchmark::State& state) {
  load_sample_action();
  settings.search_span = true;
  chart_slots[SLOT_SEARCH].month = 1;
  for (auto _ : state) search_day_events(false);
}
BENCHMARK(BM_DaySearchOfAMonth)->Unit(benchmark::kMillisecond);

void BM_TransitSearchOfAYear(benchmark::State& state) {
  load_sample_action();
  chart_slots[SLOT_SEARCH].month = 0;
  for (auto _ : state) search_transits(false);
}
BENCHMARK(BM_TransitSearchOfAYear)->Unit(benchmark::kMillisecond);

void BM_EphemerisOfAYear(benchmark::State& state) {
  load_sample_action();
  settings.search_years = 1;
  for (auto _ : state) print_ephemeris();
}
BENCHMARK(BM_EphemerisOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
