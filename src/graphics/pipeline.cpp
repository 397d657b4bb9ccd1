#include "graphics/pipeline.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/angle_lines.h"
#include "graphics/bmp.h"
#include "graphics/calendar_dispositor.h"
#include "graphics/ephemeris_graph.h"
#include "graphics/png.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/grid.h"
#include "graphics/horizon_space.h"
#include "graphics/maps.h"
#include "graphics/sectors.h"
#include "graphics/wheel.h"
#include "io/console.h"
#include "io/files.h"
#include "io/input.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

constexpr int DEFAULT_CANVAS_SIDE = 480;
// Room beside a wheel for the column of chart information.
constexpr int INFO_COLUMN_WIDTH = 160;

// The run's output file; none under "_0o" and between runs. A picture is
// whole or not there: a run that ends before the last band is written
// leaves the file as it was.
OutputFile graphics_file;
// Whether anything written to graphics_file failed.
bool graphics_file_failed = false;
int run_kind = GRAPHIC_WHEEL;

void close_graphics_file() {
  if (!graphics_file) return;
  const bool written = graphics_file.commit() && !graphics_file_failed;
  graphics_file_failed = false;
  // A full disk or a lost device must not pass for a written picture: it
  // is an error, as for chart files and redirected text.
  if (!written) {
    const char* name = settings.output_file_name != nullptr ? settings.output_file_name : "";
    report_error(format_string("File %s can not be written completely.", name).c_str());
  }
}

bool wheel_kind(int kind) {
  return kind == GRAPHIC_WHEEL || kind == GRAPHIC_HOUSE_WHEEL || kind == GRAPHIC_SECTORS;
}

// The chart information line: date, time, zone and place of the main chart.
std::string chart_info_text() {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  if (chart.month == NO_TIME_SPACE) return "(No time or space)";
  if (settings.relationship == RELATION_COMPOSITE) return "(Composite)";
  int saved_chars = settings.ansi_chars;
  // The graphic font's degree figure; system fonts of other output kinds
  // would want plain characters instead.
  settings.ansi_chars =
      (settings.system_fonts != 0 && (settings.postscript_output || settings.metafile_output)) ? 0 : 2;
  std::string text =
      format_chart_moment(chart, 2, true) + " " + format_location(chart.longitude, chart.latitude);
  settings.ansi_chars = saved_chars;
  return text;
}

}  // namespace

int graphic_chart_kind() {
  if (settings.graphic_mode != GRAPHIC_NONE) return settings.graphic_mode;
  if (settings.show_wheel) return GRAPHIC_HOUSE_WHEEL;
  if (settings.show_grid || settings.show_midpoints) return GRAPHIC_GRID;
  if (settings.show_horizon) return GRAPHIC_HORIZON;
  if (settings.show_space) return GRAPHIC_SPACE;
  if (settings.show_sectors) return GRAPHIC_SECTORS;
  if (settings.show_influences) return GRAPHIC_DISPOSITOR;
  if (settings.show_angle_lines) return GRAPHIC_ANGLE_LINES;
  if (settings.show_calendar) return GRAPHIC_CALENDAR;
  if (settings.show_ephemeris) return GRAPHIC_EPHEMERIS;
  return GRAPHIC_WHEEL;
}

bool run_graphics() {
  canvas.active = settings.bitmap_output || settings.postscript_output || settings.metafile_output;
  run_kind = graphic_chart_kind();
  canvas.glyph_scale = settings.size_percent / 100;
  canvas.text_scale = 1;

  int width = settings.canvas_width, height = settings.canvas_height;
  int s = canvas.glyph_scale;
  bool comparison = settings.relationship <= RELATION_DUAL;
  if (run_kind == GRAPHIC_GRID) {
    // A comparison grid asked for midpoints only shows midpoints in its cells.
    if (comparison && settings.show_midpoints && !settings.show_aspects) settings.grid_configurations = true;
    int cells = settings.grid_cells;
    width = height = 14 * (comparison ? cells + 1 : cells) * s + 1;
  } else if (run_kind == GRAPHIC_ANGLE_LINES || run_kind == GRAPHIC_WORLD_MAP) {
    width = 360 * s;
    height = 180 * s;
  }

  if (canvas.active) {
    if (width == 0) width = DEFAULT_CANVAS_SIDE;
    if (height == 0) height = DEFAULT_CANVAS_SIDE;
    if (wheel_kind(run_kind) && settings.chart_info_shown && !settings.listing_relative_speed)
      width += INFO_COLUMN_WIDTH;
    // Sizes outside the accepted range (they cannot come from the switches)
    // are brought into it, so the buffer is never sized from a wild value.
    width = std::clamp(width, 1, MAX_CANVAS_SIDE);
    height = std::clamp(height, 1, MAX_CANVAS_SIDE);
    canvas.width = width;
    canvas.height = height;
    open_graphics_file();
    if (settings.bitmap_output) {
      canvas.bytes_per_row = (width + 1) / 2;
      int band = height;
      if (!ensure_aspect_grid()) {
        graphics_file.abandon();
        return false;
      }
      while (!allocate_canvas(width, height, band)) {
        print_warning("The bitmap must be generated in multiple stages.");
        // Halving a band of one row leaves one row: there is nothing smaller
        // to try, so the run ends instead of asking forever.
        int smaller = (band + 1) / 2;
        if (smaller == band) smaller = 0;
        band = smaller;
        if (band <= 0 || settings.bitmap_mode != 'B') {
          graphics_file.abandon();
          canvas.width = width;
          canvas.height = height;
          return false;
        }
      }
      if (band == height) {
        canvas.band_height = 0;
        canvas.band_start = 0;
      } else {
        // The bottom band comes first and may be shorter than the others.
        canvas.band_height = band;
        canvas.band_start = height - height % band;
        if (canvas.band_start == height) canvas.band_start = height - band;
      }
    }
    setup_graphics_colors();
  }
  if (canvas.active) {
    draw_chart();
    write_graphics_output();
    while (canvas.band_height != 0) {
      canvas.band_start -= canvas.band_height;
      draw_chart();
      write_graphics_output();
    }
  }
  close_graphics_file();
  free_canvas();
  canvas.band_height = canvas.band_start = 0;
  return true;
}

void draw_chart() {
  canvas.glyph_scale = settings.size_percent / 100;
  if (settings.bitmap_output || settings.metafile_output) print_notice("Creating graphics chart in memory.");
  clear_canvas();
  // Each chart kind hands over to its drawer here. A kind whose drawer is
  // not in this program yet is drawn as its frame alone.
  switch (run_kind) {
    case GRAPHIC_WHEEL:
    case GRAPHIC_HOUSE_WHEEL:
      if (settings.relationship > RELATION_DUAL)
        draw_single_wheel();
      else if (settings.relationship == RELATION_TRIPLE || settings.relationship == RELATION_QUADRUPLE)
        draw_multi_wheel();
      else
        draw_bi_wheel();
      break;
    case GRAPHIC_GRID:
      if (settings.relationship > RELATION_DUAL)
        draw_aspect_grid_chart();
      else
        draw_comparison_grid_chart();
      break;
    case GRAPHIC_HORIZON:
      if (settings.horizon_polar)
        draw_horizon_polar_chart();
      else
        draw_horizon_chart();
      break;
    case GRAPHIC_SPACE:
      draw_space_chart();
      break;
    case GRAPHIC_SECTORS:
      draw_sectors_chart();
      break;
    case GRAPHIC_CALENDAR:
      draw_calendar_chart();
      break;
    case GRAPHIC_DISPOSITOR:
      draw_dispositor_chart();
      break;
    case GRAPHIC_ANGLE_LINES:
      // The world map without constellations or globe, turned by
      // settings.map_rotation, then the planetary angle lines over it.
      draw_map(false, false, settings.map_rotation);
      draw_angle_lines();
      break;
    case GRAPHIC_EPHEMERIS:
      draw_ephemeris_graph();
      break;
    case GRAPHIC_WORLD_MAP:
      // The world (or constellation) map; with constellations off, "_Xi" on and
      // the rectangular projection, the icosahedron and dodecahedron grid over it.
      draw_map(settings.constellations, false, settings.map_rotation);
      if (!settings.constellations && settings.graphics_modified && !settings.mollweide)
        draw_platonic_grid(settings.map_rotation);
      break;
    case GRAPHIC_GLOBE:
    case GRAPHIC_POLAR:
      draw_map(settings.constellations, true, settings.map_rotation);
      break;
    default:
      break;
  }
  set_draw_color(canvas.secondary_color);
  bool info_line = settings.chart_info_shown && run_kind != GRAPHIC_CALENDAR &&
                   run_kind != GRAPHIC_WORLD_MAP && run_kind != GRAPHIC_GLOBE && run_kind != GRAPHIC_POLAR &&
                   (!wheel_kind(run_kind) || settings.listing_relative_speed);
  if (info_line) {
    std::string text = chart_info_text();
    // On a picture narrower than the line, the line is cut to what fits
    // instead of running over both edges.
    std::size_t room = static_cast<std::size_t>(std::max(0, (canvas.width - 2) / (6 * canvas.text_scale)));
    if (text.size() > room) text.resize(room);
    draw_text(text.c_str(), canvas.width / 2, canvas.height - 3 * canvas.text_scale,
              TEXT_RAISED | TEXT_ERASE);
  }
  bool border = (settings.graphics_border || run_kind == GRAPHIC_GRID) && run_kind != GRAPHIC_GLOBE &&
                run_kind != GRAPHIC_POLAR && !(run_kind == GRAPHIC_WORLD_MAP && settings.mollweide);
  if (border) {
    int t = canvas.text_scale;
    draw_box(0, 0, canvas.width - 1, canvas.height - 1, t, t);
  }
}

void open_graphics_file() {
  graphics_file.abandon();
  graphics_file_failed = false;
  if (settings.no_file_output) return;
  const char* extension = settings.bitmap_output ? "bmp" : "wmf";
  if (settings.output_file_name == nullptr &&
      (settings.metafile_output || (settings.bitmap_output && settings.bitmap_mode == 'B')))
    print_to_screen(
        format_string("(It is recommended to specify an extension of '.%s'.)\n", extension).c_str());
  const char* what =
      settings.bitmap_output ? "bitmap" : (settings.postscript_output ? "PostScript" : "metafile");
  for (;;) {
    if (settings.output_file_name == nullptr) {
      char answer[INPUT_LINE_SIZE];
      read_input_line(format_string("Enter name of file to write %s to", what).c_str(), answer);
      settings.output_file_name = persist_string(answer);
    }
    // The name is the user's own choice of file: it is opened as given,
    // replacing a file of that name.
    if (graphics_file.open(settings.output_file_name, settings.postscript_output ? "w" : "wb")) return;
    print_warning("Couldn't create output file.");
    settings.output_file_name = nullptr;
  }
}

void write_graphics_output() {
  if (settings.bitmap_output) {
    // Under "_0o" there is no file: nothing is written, and nothing claims it was.
    if (graphics_file) {
      if (canvas.band_height != 0) {
        std::string notice = format_string("Writing part %d of chart bitmap to file.",
                                           canvas.band_start / canvas.band_height + 1);
        print_notice(notice.c_str());
      } else {
        print_notice("Writing chart bitmap to file.");
      }
      const bool png = png_file_name(settings.output_file_name);
      if (png && png_available()) {
        if (!write_png(graphics_file.get())) graphics_file_failed = true;
      } else {
        // Said once, with the first (bottom) band.
        const bool first_band =
            canvas.band_height == 0 || canvas.band_start + canvas.band_height >= canvas.height;
        if (png && first_band)
          print_warning("PNG pictures need zlib, which this build does not have: a bitmap is written.");
        write_bmp(graphics_file.get());
      }
      if (std::ferror(graphics_file.get()) != 0) graphics_file_failed = true;
    }
  }
  if (!settings.bitmap_output || canvas.band_start == 0) {
    close_graphics_file();
    canvas.band_height = 0;
  }
}
