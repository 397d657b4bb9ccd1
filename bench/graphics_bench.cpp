// How long a picture of the largest size takes: clearing, drawing a chart's
// worth of lines, circles, symbols and text, and writing the bitmap.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/bmp.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/wheel.h"

namespace {

constexpr int SIDE = 2730;

void prepare() {
  allocate_canvas(SIDE, SIDE, SIDE);
  canvas.band_height = canvas.band_start = 0;
  canvas.active = true;
  canvas.glyph_scale = 2;
  canvas.text_scale = 1;
  canvas.object_colors.fill(9);
  canvas.background_color = 0;
}

// Roughly what a busy wheel draws: rings, spokes, every symbol, lines of text.
void draw_picture() {
  clear_canvas();
  int centre = SIDE / 2;
  for (int ring = 1; ring <= 6; ++ring) {
    set_draw_color(7 + ring);
    draw_ellipse(centre - ring * 200, centre - ring * 200, centre + ring * 200, centre + ring * 200);
  }
  for (int spoke = 0; spoke < 360; ++spoke) {
    set_draw_color(spoke % 16);
    draw_line(centre, centre, (spoke * 37) % SIDE, (spoke * 91) % SIDE, spoke % 3);
  }
  for (int i = 0; i < 88; ++i) {
    draw_object_glyph(i, 100 + (i % 20) * 120, 100 + (i / 20) * 120);
    draw_sign_glyph(i % 13 + 1, 100 + (i % 20) * 120, 800 + (i / 20) * 120);
    draw_aspect_glyph(i % 20 + 1, 100 + (i % 20) * 120, 1500 + (i / 20) * 120);
  }
  set_draw_color(15);
  for (int line = 0; line < 40; ++line)
    draw_text(
        "Sun Jan  8 1995  6:30pm (ST -5:00 GMT) 122\x80"
        "20W 47\x80"
        "36N",
        centre, 2200 + line * 12, TEXT_ERASE);
  draw_box(0, 0, SIDE - 1, SIDE - 1, 1, 1);
}

void BM_ClearDrawWrite2730(benchmark::State& state) {
  prepare();
  settings.graphics_color = state.range(0) != 0;
  for (auto _ : state) {
    std::FILE* out = std::fopen("/dev/null", "wb");
    draw_picture();
    write_bmp(out);
    std::fclose(out);
  }
  free_canvas();
}
BENCHMARK(BM_ClearDrawWrite2730)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Clear2730(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    clear_canvas();
    benchmark::DoNotOptimize(canvas.pixels.data());
  }
  free_canvas();
}
BENCHMARK(BM_Clear2730)->Unit(benchmark::kMillisecond);

void BM_Draw2730(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    draw_picture();
    benchmark::DoNotOptimize(canvas.pixels.data());
  }
  free_canvas();
}
BENCHMARK(BM_Draw2730)->Unit(benchmark::kMillisecond);

void BM_WriteBmp2730(benchmark::State& state) {
  prepare();
  draw_picture();
  settings.graphics_color = state.range(0) != 0;
  for (auto _ : state) {
    std::FILE* out = std::fopen("/dev/null", "wb");
    write_bmp(out);
    std::fclose(out);
  }
  free_canvas();
}
BENCHMARK(BM_WriteBmp2730)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The sample chart's colour wheel at the largest size with every object and
// star shown: frame, rings, aspect lines and information column, then the
// bitmap: about 9 ms here. The whole program drawing the same picture
// ("-X -R1 -Xw 2730" with the sample chart) takes about 16 ms.
void BM_SampleWheel2730(benchmark::State& state) {
  chart_slots[SLOT_MAIN] = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
  object_restricted.fill(false);
  assign_object_colors();
  cast_chart_into(chart_slots[SLOT_MAIN], SET_CURRENT);
  settings.graphics_color = true;
  settings.include_stars = 1;
  prepare();
  setup_graphics_colors();
  for (auto _ : state) {
    std::FILE* out = std::fopen("/dev/null", "wb");
    clear_canvas();
    draw_single_wheel();
    write_bmp(out);
    std::fclose(out);
  }
  free_aspect_grid();
  free_canvas();
}
BENCHMARK(BM_SampleWheel2730)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
