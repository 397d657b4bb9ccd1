// The cycles of a run: the action that follows an accepted switch line, the
// reset between prompt cycles, the exit routine, the switch prompt, the
// splitting of typed lines into words and the macro runner.
#include "frame/cycle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/relationship.h"
#include "chartio/entry.h"
#include "chartio/writer.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/cmdfile.h"
#include "frame/switches.h"
#include "graphics/pipeline.h"
#include "help/lists.h"
#include "interpret/phrases.h"
#include "io/console.h"
#include "io/input.h"
#include "io/messages.h"
#include "textcharts/dispatch.h"

namespace {

// Word 0 of every typed line and macro.
char program_word[] = "Zodivane";

// A macro may run other macros, but never more deeply nested than there are
// macros: deeper means that a macro runs itself, which would never end.
int macro_depth = 0;
// Set when a run went past the nesting limit: every macro still open in that
// run then stops at once, so that a macro running itself twice or more takes
// as many steps as its nesting, not two to the power of it.
bool macro_run_abandoned = false;

// Marks the objects from first to last as left out of displays and of the
// transit searches.
void restrict_objects(int first, int last) {
  for (int i = first; i <= last; ++i) {
    object_restricted[i] = true;
    transit_restricted[i] = true;
  }
}

// Ends the action: a redirect file is closed and the aspect grid of the
// action is given back. A redirect file that could not take all of the text
// (a full disk) is reported, so that a cut display never passes for a whole
// one.
void finish_action() {
  const bool written = end_text_redirect();
  free_aspect_grid();
  if (!written) {
    const std::string name = redirect_file_name != nullptr ? redirect_file_name : "";
    report_error(("File " + name + " can not be written completely.").c_str());
  }
}

}  // namespace

void run_action() {
  args_persist = false;
  text_line_count = 0;
  set_text_color(-1);
  assign_object_colors();

  // Without ephemeris files the object after the node is the south node, for
  // the rest of the run.
  if (!settings.use_ephemeris) {
    object_names[OBJECT_LILITH] = "S.Node";
    object_texts[OBJECT_LILITH] = "karmic past, and area of experience but little growth";
    object_rulers[OBJECT_LILITH] = 5;  // Leo
  }
  aspect_abbrevs[1] = settings.parallels ? "Par" : "Con";
  aspect_abbrevs[2] = settings.parallels ? "CPr" : "Opp";

  if (!settings.include_cusps) restrict_objects(OBJECT_ASCENDANT, OBJECT_LAST_CUSP);
  if (!settings.include_uranians) restrict_objects(OBJECT_FIRST_URANIAN, OBJECT_LAST_URANIAN);
  if (settings.include_stars == 0) restrict_objects(OBJECT_FIRST_STAR, OBJECT_LAST_STAR);

  text_out = stdout;
  if (redirect_file_name != nullptr && !redirect_text_output(redirect_file_name)) {
    const std::string message = std::string("File ") + redirect_file_name + " can not be created.";
    report_error(message.c_str());
  }

  if (show_reference_displays()) {
    finish_action();
    return;
  }
  if (text_printed) {
    print_text("\n\n");
    text_printed = false;
  }

  // Days are added to a date; a chart given by its positions alone has none,
  // and moving its month off "no time or space" would cast a chart for a
  // date nobody gave in place of the positions that were. The days are
  // counted from the date's own day number, so that the ten days dropped in
  // October 1582 are skipped going forward and backward alike (a day of the
  // month moved into the gap would be read as a date before the reform).
  if (settings.day_offset != 0 && chart_slots[SLOT_CURRENT].month != NO_TIME_SPACE) {
    ChartRecord& chart = chart_slots[SLOT_CURRENT];
    const double moved =
        static_cast<double>(day_number(chart.month, chart.day, chart.year)) + settings.day_offset;
    day_number_to_date(moved, chart.month, chart.day, chart.year);
  }

  if (settings.relationship == RELATION_NONE) {
    // A failed chart entry ends the action; the redirect file is still
    // closed and the grid given back, so that the next cycle starts clean.
    if (!chart_given && !read_chart_input("tty")) {
      finish_action();
      return;
    }
    cast_chart_into(chart_slots[SLOT_CURRENT], SET_CURRENT);
    chart_slots[SLOT_MAIN] = chart_slots[SLOT_CURRENT];
  } else {
    cast_relationship_charts();
  }
  chart_slots[SLOT_EVENT] = chart_slots[SLOT_MAIN];

  if (settings.graphics) {
    // A picture that casts other moments (the ephemeris graph, the sectors)
    // leaves the chart on display in place for the chart files.
    CastState displayed;
    keep_cast_state(displayed);
    run_graphics();
    restore_cast_state(displayed);
  } else {
    print_text_charts(progressed_search);
  }
  if (settings.write_chart_file) write_chart_files();
  if (settings.relationship != RELATION_NONE) restore_first_chart_positions();
  finish_action();
}

void reset_cycle_state() {
  text_printed = false;
  chart_given = false;
  settings.progress = false;
  settings.interpret = false;
  settings.day_offset = 0;
  settings.relationship = RELATION_NONE;
  redirect_file_name = nullptr;
  // A chart file belongs to the line that asked for it, like the redirect
  // file: kept on, the next line's "-o" would switch it off again and a line
  // without one would write its chart over the earlier line's file.
  settings.write_chart_file = false;
  settings.write_positions = false;

  settings.show_listing = false;
  settings.show_wheel = false;
  settings.show_grid = false;
  settings.show_aspects = false;
  settings.show_midpoints = false;
  settings.show_horizon = false;
  settings.show_space = false;
  settings.show_sectors = false;
  settings.show_influences = false;
  settings.show_angle_lines = false;
  settings.show_calendar = false;
  settings.show_day_search = false;
  settings.show_day_influences = false;
  settings.show_ephemeris = false;
  settings.show_transits = false;
  settings.show_transit_influences = false;

  settings.listing_relative_speed = false;
  settings.wheel_reversed = false;
  settings.grid_configurations = false;
  settings.applying_orbs = false;
  settings.parallels = false;
  settings.aspect_summary = false;
  settings.midpoint_summary = false;
  settings.midpoint_aspects = false;
  settings.horizon_polar = false;
  settings.rise_set_search = false;
  settings.sectors_approximate = false;
  settings.influences_with_signs = false;
  settings.angle_lines_crossings = false;
  settings.calendar_year = false;
  settings.search_span = false;
  settings.parts_reversed = false;

  settings.help_credits = false;
  settings.help_switches = false;
  settings.help_obscure = false;
  settings.help_graphics = false;
  settings.help_signs = false;
  settings.help_objects = false;
  settings.help_aspects = false;
  settings.help_constellations = false;
  settings.help_planets = false;
  settings.help_meanings = false;
}

int prompt_command_line(char* line, char** words) {
  std::FILE* const saved = text_out;
  text_out = stdout;
  text_line_count = 0;
  set_text_color(15);  // White
  print_formatted("** %s version %s ", PROGRAM_NAME, PROGRAM_VERSION);
  print_formatted("(See '%cHc' switch for copyrights and credits.) **\n", '-');
  set_text_color(-1);
  print_text("Enter all parameter options below. ");
  print_formatted("(Enter '%cH' for help. Enter '.' to exit.)\n", '-');
  text_out = saved;
  read_input_line("Input command line", line);
  print_text("\n");
  return split_command_line(line, words);
}

int split_command_line(char* line, char** words) {
  words[0] = program_word;
  int count = 1;
  bool in_word = false;
  bool quoted = false;
  for (char* p = line;; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (ch < 32 && ch != '\t') {
      // The terminator, a line end or another control character ends the
      // line and with it the last word.
      *p = '\0';
      break;
    }
    if (ch == ' ' || ch == '\t') {
      if (in_word && !quoted) {
        *p = '\0';
        in_word = false;
      }
      continue;
    }
    if (!in_word) {
      if (count > MAX_LINE_WORDS) {
        print_warning("Too many items - rest of line ignored.");
        break;
      }
      in_word = true;
      quoted = ch == '"';
      words[count++] = quoted ? p + 1 : p;
      continue;
    }
    if (quoted && ch == '"') {
      *p = '\0';
      in_word = false;
      quoted = false;
    }
  }
  words[count] = nullptr;
  return count;
}

bool run_switch_string(const char* text) {
  if (text == nullptr) return true;
  if (macro_run_abandoned) return false;
  if (macro_depth >= MACRO_COUNT) {
    print_warning("Macros nested too deeply - macro ignored.");
    macro_run_abandoned = true;
    return false;
  }
  restore_main_chart();
  // The working copy is sized to the macro, so a text of any length runs
  // whole. It is reused by the next macro, so texts kept from it are copied.
  std::vector<char> line(text, text + std::strlen(text) + 1);
  char* words[MAX_LINE_WORDS + 2];
  const int count = split_command_line(line.data(), words);
  const bool persist_was = args_persist;
  args_persist = false;
  ++macro_depth;
  const bool accepted = process_switches(count, words);
  --macro_depth;
  if (macro_depth == 0) macro_run_abandoned = false;
  args_persist = persist_was;
  chart_slots[SLOT_MAIN] = chart_slots[SLOT_CURRENT];
  return accepted;
}
