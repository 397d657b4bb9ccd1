// Rising and setting searches per second: each search casts the day 49
// times and follows every body across the horizon and the meridian. The
// sector computation casts 49 times across 36 hours the same way.
#include <benchmark/benchmark.h>

#include "calc/cast.h"
#include "calc/horizon.h"
#include "calc/sectors.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// The sample chart: 1 August 1995, 18:30 at zone 5, 122W20 47N36, with the
// settings a fresh run starts with (the planets, the node and the points).
void load_example_chart() {
  settings = Settings{};
  object_restricted.fill(false);
  for (int i = OBJECT_ASCENDANT; i < OBJECT_COUNT; ++i) object_restricted[i] = true;
  chart_slots[SLOT_MAIN] = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
}

void report_rate(benchmark::State& state, const char* name) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RiseSetSearch(benchmark::State& state) {
  load_example_chart();
  ChartRecord day = chart_slots[SLOT_MAIN];
  day.time = 0.0;
  HorizonEvents events;
  for (auto _ : state) {
    find_horizon_events(day, 4 * settings.day_search_steps, rise_set_restricted, events);
    benchmark::DoNotOptimize(events.count);
  }
  report_rate(state, "searches/s");
}
BENCHMARK(BM_RiseSetSearch);

void BM_SectorComputation(benchmark::State& state) {
  load_example_chart();
  for (auto _ : state) {
    auto unplaced = compute_sectors();
    release_sector_restrictions(unplaced);
    benchmark::DoNotOptimize(position_sets[SET_CURRENT].longitude[OBJECT_SUN]);
  }
  report_rate(state, "computations/s");
}
BENCHMARK(BM_SectorComputation);

}  // namespace

BENCHMARK_MAIN();
