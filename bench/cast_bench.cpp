// Casts per second: the cast is the inner step of every time search, so its
// speed sets the speed of the searches.
#include <benchmark/benchmark.h>

#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

namespace {

// The sample chart: 1 August 1995, 18:30 at zone 5,
// 122W20 47N36, with the settings a fresh run starts with.
void load_example_chart() {
  settings = Settings{};
  object_restricted.fill(false);
  chart_slots[SLOT_CURRENT] = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
}

void report_rate(benchmark::State& state) {
  state.counters["casts/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CastDefaultChart(benchmark::State& state) {
  load_example_chart();
  for (auto _ : state) benchmark::DoNotOptimize(cast_chart());
  report_rate(state);
}
BENCHMARK(BM_CastDefaultChart);

void BM_CastAllObjects(benchmark::State& state) {
  load_example_chart();
  settings.include_cusps = true;
  settings.include_uranians = true;
  settings.include_stars = 'n';  // stars sorted by name, the costliest order
  for (auto _ : state) benchmark::DoNotOptimize(cast_chart());
  report_rate(state);
}
BENCHMARK(BM_CastAllObjects);

void BM_CastHouseSystem(benchmark::State& state) {
  load_example_chart();
  settings.house_system = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(cast_chart());
  state.SetLabel(house_system_names[settings.house_system]);
  report_rate(state);
}
BENCHMARK(BM_CastHouseSystem)->DenseRange(0, HOUSE_SYSTEM_COUNT - 1);

// A search's casts: a new day each cast, by the formulas (0) or with "_b"
// (1), where the engine reads a new block of the files every 80 days.
void BM_CastDayByDay(benchmark::State& state) {
  load_example_chart();
  settings.use_ephemeris = state.range(0) != 0;
  long i = 0;
  for (auto _ : state) {
    ChartRecord& chart = chart_slots[SLOT_CURRENT];
    chart.day = 1 + static_cast<int>(i % 28);
    chart.month = 1 + static_cast<int>(i / 28 % 12);
    chart.year = 1995 + static_cast<int>(i / 336 % 100);
    ++i;
    benchmark::DoNotOptimize(cast_chart());
  }
  state.SetLabel(settings.use_ephemeris ? "ephemeris" : "formulas");
  report_rate(state);
}
BENCHMARK(BM_CastDayByDay)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
