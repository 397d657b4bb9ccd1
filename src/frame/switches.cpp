/*
 * Turns the words of one line into changes to the global settings and the search chart slot.
 * process_switches reads each word's prefix into three flags, process_one_switch dispatches on the
 * letter, and the family functions take the argument words they need. Each processor returns how
 * many argument words it used, and that number decides where the next switch word is looked for;
 * -1 stops the line. Settings changed before an error stay changed. A macro runs its text as a
 * nested line, so line_depth tells a main line from one started by a switch.
 */
#include "frame/switches.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/angles.h"
#include "chartio/chart_checks.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "frame/chart_switches.h"
#include "frame/cycle.h"
#include "frame/graphics_switches.h"
#include "frame/obscure_switches.h"
#include "frame/place_switch.h"
#include "io/exit.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"

namespace {

// How deeply switch lines are nested: 1 while the line the main loop hands
// over (the command line or a typed line) is processed, more inside macros
// and command files.
int line_depth = 0;

// Counts one level of line nesting for the lifetime of a call.
class LineLevel {
 public:
  // Tying the count to an object's lifetime lowers it again on every return path of
  // process_switches, including the early ones for an error or a ";" word.
  LineLevel() { ++line_depth; }
  ~LineLevel() { --line_depth; }
  // A copy would lower the depth a second time without having raised it.
  LineLevel(const LineLevel&) = delete;
  LineLevel& operator=(const LineLevel&) = delete;
};

constexpr char BELL = 7;

// The optional numeric argument of "_w", "_L", "_d", "_P" and "_I": the next
// word, when there is one and its leading digits give a non-zero integer.
bool optional_count(int remaining, char** words, int& value) {
  // remaining includes the switch word itself, so 2 means that one more word follows.
  if (remaining < 2) return false;
  // Zero also stands for "not a number", so an explicit 0 is not taken as an argument. In "-w -v"
  // the second word gives 0, value stays untouched, and "-v" is then handled as the next switch.
  int number = plain_int(words[1]);
  if (number == 0) return false;
  value = number;
  return true;
}

// Searches take their zone and place from the defaults.
void load_search_defaults() {
  // Only these four fields are written. The callers fill in the date afterwards, and whatever else
  // the slot holds stays as it was.
  ChartRecord& search = chart_slots[SLOT_SEARCH];
  search.daylight = settings.default_daylight;
  search.zone = settings.default_zone;
  search.longitude = settings.default_longitude;
  search.latitude = settings.default_latitude;
}

// "_H" and its sub-letters. Returns the number of words consumed (always 0).
int process_help_switch(char ch1, bool on, bool off, bool toggle) {
  switch (ch1) {
    case 'c':
      settings.help_credits = apply_flag_rule(settings.help_credits, on, off, toggle);
      break;
    case 'C':
      settings.help_signs = apply_flag_rule(settings.help_signs, on, off, toggle);
      break;
    case 'O':
      settings.help_objects = apply_flag_rule(settings.help_objects, on, off, toggle);
      break;
    case 'A':
      settings.help_aspects = apply_flag_rule(settings.help_aspects, on, off, toggle);
      break;
    case 'F':
      settings.help_constellations = apply_flag_rule(settings.help_constellations, on, off, toggle);
      break;
    case 'S':
      settings.help_planets = apply_flag_rule(settings.help_planets, on, off, toggle);
      break;
    case 'I':
      settings.help_meanings = apply_flag_rule(settings.help_meanings, on, off, toggle);
      break;
    case 'Y':
      settings.help_obscure = apply_flag_rule(settings.help_obscure, on, off, toggle);
      break;
    case 'e':
      // The rule runs on each flag separately, so a toggle inverts each one and does not bring
      // them to a common value.
      settings.help_credits = apply_flag_rule(settings.help_credits, on, off, toggle);
      settings.help_switches = apply_flag_rule(settings.help_switches, on, off, toggle);
      settings.help_obscure = apply_flag_rule(settings.help_obscure, on, off, toggle);
      settings.help_graphics = apply_flag_rule(settings.help_graphics, on, off, toggle);
      settings.help_signs = apply_flag_rule(settings.help_signs, on, off, toggle);
      settings.help_objects = apply_flag_rule(settings.help_objects, on, off, toggle);
      settings.help_aspects = apply_flag_rule(settings.help_aspects, on, off, toggle);
      settings.help_constellations = apply_flag_rule(settings.help_constellations, on, off, toggle);
      settings.help_planets = apply_flag_rule(settings.help_planets, on, off, toggle);
      settings.help_meanings = apply_flag_rule(settings.help_meanings, on, off, toggle);
      break;
    default:
      // A plain "-H" ends up here, and so does a letter not listed above; neither is reported as
      // an error.
      settings.help_switches = apply_flag_rule(settings.help_switches, on, off, toggle);
      break;
  }
  return 0;
}

// "_M n" runs macro n, "_M0 n text" defines it.
int process_macro_switch(int remaining, char** words, char ch1) {
  bool define = ch1 == '0';
  // This must come before words[1] and words[2] are read. Defining needs a number and a text,
  // running needs the number alone.
  if (!has_arguments(remaining, define ? 2 : 1, "M")) return -1;
  int index = plain_int(words[1]);
  if (index < 1 || index > MACRO_COUNT) {
    report_out_of_range(index, "M");
    return -1;
  }
  if (define) {
    // Macro numbers start at 1 and the table at 0: "-M0 3 text" fills entry 2 and uses up two
    // words.
    macro_table[index - 1] = persist_string(words[2]);
    return 2;
  }
  // The macro's own result does not decide this line: an error inside it has
  // been reported already.
  run_switch_string(macro_table[index - 1]);
  return 1;
}

// "_d" family: the event searches by time and the progressed aspect search.
int process_day_search_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  // The word has a letter at position, so the next character is at worst the terminator.
  char ch1 = word[position + 1];
  int consumed = 0;
  switch (ch1) {
    case 'm':
    case 'y':
    case 'Y':
      if (ch1 == 'Y') {
        if (!has_arguments(remaining, 1, "dY")) return -1;
        int years = plain_int(words[1]);
        if (years < 1) {
          report_out_of_range(years, "dY");
          return -1;
        }
        settings.search_years = years;
        consumed = 1;
      } else if (ch1 == 'y') {
        settings.search_years = 1;
      }
      settings.search_span = apply_flag_rule(settings.search_span, on, off, toggle);
      // Month 0 marks a search over whole years, whose number is in search_years; a month other
      // than 0 makes it a search of a month.
      chart_slots[SLOT_SEARCH].month = ch1 == 'm' ? 1 : 0;
      break;
    case 'p': {
      int at = position + 2;
      // Without the "0" solar_arc is cleared, so each "dp" word decides it anew. In "-dp0y"
      // position is 1: the "0" sits at 3, and at then moves to 4, where the span letter "y" is
      // read.
      settings.solar_arc = word[at] == '0';
      if (word[at] == '0') at++;
      char span = word[at];
      // "y" takes a year, "Y" a year and a number of years, and everything else a month and a
      // year.
      int needed = span == 'y' ? 1 : 2;
      if (!has_arguments(remaining, needed, "dp")) return -1;
      // This flag and progressed_search are set whatever the prefix; show_day_search at the end is
      // the one that follows the flag rule.
      settings.search_span = true;
      progressed_search = true;
      load_search_defaults();
      ChartRecord& search = chart_slots[SLOT_SEARCH];
      if (span == 'y' || span == 'Y') {
        search.month = 0;
        search.year = parse_named_int(words[1], KIND_YEAR);
        // "y" needs no second word because it covers one year, so words[2] is read just for "Y",
        // where has_arguments has confirmed it.
        settings.search_years = span == 'y' ? 1 : plain_int(words[2]);
      } else {
        search.month = parse_named_int(words[1], KIND_MONTH);
        search.year = parse_named_int(words[2], KIND_YEAR);
        if (!valid_month(search.month)) {
          report_out_of_range(search.month, "dp");
          return -1;
        }
      }
      if (!valid_year(search.year)) {
        report_out_of_range(search.year, "dp");
        return -1;
      }
      consumed = needed;
      break;
    }
    default: {
      int steps = 0;
      if (optional_count(remaining, words, steps)) {
        // optional_count does not deliver 0, so the lower bound is there for negative numbers.
        if (steps < 1 || steps > 2880) {
          report_out_of_range(steps, "d");
          return -1;
        }
        settings.day_search_steps = steps;
        consumed = 1;
      }
      break;
    }
  }
  // Every accepted form comes through here. The error returns above leave before it, so a rejected
  // word does not change whether the search is shown.
  settings.show_day_search = apply_flag_rule(settings.show_day_search, on, off, toggle);
  return consumed;
}

// "_t" family: the transit searches.
int process_transit_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  settings.show_transits = apply_flag_rule(settings.show_transits, on, off, toggle);
  load_search_defaults();
  int at = position + 1;
  // The letters are tested in a fixed order: "p", its "0", "r", then the span. In "-tp0ry 1990"
  // they sit at 2, 3, 4 and 5, and at steps over each one found, so a letter out of order is not
  // recognised. Without "p" solar_arc keeps its value.
  if (word[at] == 'p') {
    at++;
    settings.solar_arc = word[at] == '0';
    if (word[at] == '0') at++;
    progressed_search = true;
  }
  if (word[at] == 'r') {
    return_search = true;
    at++;
  }
  char span = word[at];
  int needed = span == 'y' ? 1 : 2;
  if (!has_arguments(remaining, needed, "t")) return -1;
  ChartRecord& search = chart_slots[SLOT_SEARCH];
  if (span == 'y') {
    search.month = 0;
    search.year = parse_named_int(words[1], KIND_YEAR);
  } else if (span == 'Y') {
    // The month value -1 tells this form apart from the plain year search with month 0. The day
    // field then carries the second argument.
    search.month = -1;
    search.year = parse_named_int(words[1], KIND_YEAR);
    search.day = parse_named_int(words[2], KIND_DAY);
  } else {
    // The month is held in a local until it has passed the check, so a bad one does not reach the
    // search slot.
    int month = parse_named_int(words[1], KIND_MONTH);
    if (!valid_month(month)) {
      report_out_of_range(month, "t");
      return -1;
    }
    search.month = month;
    search.year = parse_named_int(words[2], KIND_YEAR);
  }
  return needed;
}

// "_T" family: transits ordered by influence.
int process_transit_influence_switch(int remaining, char** words, int position, bool on, bool off,
                                     bool toggle) {
  const char* word = words[0];
  settings.show_transit_influences = apply_flag_rule(settings.show_transit_influences, on, off, toggle);
  load_search_defaults();
  int at = position + 1;
  if (word[at] == 'p') {
    progressed_search = true;
    at++;
  }
  // Nothing is read after the "r", so at need not move on. The arguments are month, day and year,
  // in that order.
  if (word[at] == 'r') return_search = true;
  if (!has_arguments(remaining, 3, "T")) return -1;
  ChartRecord& search = chart_slots[SLOT_SEARCH];
  search.month = parse_named_int(words[1], KIND_MONTH);
  search.day = parse_named_int(words[2], KIND_DAY);
  search.year = parse_named_int(words[3], KIND_YEAR);
  if (!check_date(search, "T")) return -1;
  return 3;
}

// "_P": the Arabic parts.
int process_parts_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  int consumed = 0;
  int count = 0;
  // The count is looked at before the letters, so a number out of range fails before arabic_parts
  // or parts_reversed change.
  if (optional_count(remaining, words, count)) {
    if (count < 1 || count > 177) {
      report_out_of_range(count, "P");
      return -1;
    }
    settings.parts_count = count;
    consumed = 1;
  }
  int at = position + 1;
  char ch1 = word[at];
  if (ch1 == 'z' || ch1 == 'n' || ch1 == 'f') {
    // arabic_parts holds either 0 or 1 or one of these letters. The letter is stored whatever the
    // prefix, and a "0" may still follow it, as in "-Pz0".
    settings.arabic_parts = ch1;
    ch1 = word[at + 1];
  } else {
    // The three letters have even character codes, so their low bit is 0. With "z" (122) stored, a
    // plain toggle gives (122 & 1) ^ 1 = 1: the parts stay on and the letter is dropped.
    settings.arabic_parts = apply_flag_rule_low_bit(settings.arabic_parts, on, off, toggle);
  }
  if (ch1 == '0') settings.parts_reversed = apply_flag_rule(settings.parts_reversed, on, off, toggle);
  return consumed;
}

// The switches of the display selections, help and program flow; the chart
// switches go to process_chart_switch. Returns the words consumed or -1.
int process_one_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  char letter = word[position];
  char ch1 = word[position + 1];
  // The second character is read only when the first is not the terminator, since the word may end
  // there.
  char ch2 = ch1 == 0 ? 0 : word[position + 2];
  switch (letter) {
    // Help and program flow.
    case 'H':
      return process_help_switch(ch1, on, off, toggle);
    case 'Q':
      if (ch1 == '0') settings.prompt_at_start = apply_flag_rule(settings.prompt_at_start, on, off, toggle);
      settings.prompt_loop = apply_flag_rule(settings.prompt_loop, on, off, toggle);
      return 0;
    case 'M':
      return process_macro_switch(remaining, words, ch1);
    case 'Y':
      return process_obscure_switch(remaining, words, position + 1, on, off, toggle);
    case 'X': {
      // The restriction is tested before any sub-switch is processed, so a refused word changes no
      // graphics setting here.
      if (settings.no_graphics) {
        report_not_allowed("X");
        return -1;
      }
      int consumed = process_graphics_switch(remaining, words, position + 1, on, off, toggle);
      if (consumed < 0) return -1;
      // Unlike the common flag rule, a toggle here switches on and not back: a second "-X" leaves
      // graphics on, and "_X" is what turns it off. With ":" the flag keeps its value.
      settings.graphics = off ? false : (settings.graphics || on || toggle);
      return consumed;
    }
    case '0':
      // One-way restrictions: they can only be set.
      for (const char* at = word + position + 1; *at != 0; ++at) {
        // Several letters may be given at once, so "-0oq" sets two restrictions. Other letters are
        // ignored, and the prefix is not consulted: "_0o" sets the restriction as well.
        switch (*at) {
          case 'o':
            settings.no_file_output = true;
            break;
          case 'i':
            settings.no_file_input = true;
            break;
          case 'q':
            settings.no_exit = true;
            break;
          case 'X':
            settings.no_graphics = true;
            break;
          default:
            break;
        }
      }
      return 0;
    case '.':
      exit_program(2);
      // Exits are disabled: ring the bell instead and go on.
      std::fputc(BELL, stdout);
      return 0;
    case 'B':
      std::fputc(BELL, stdout);
      return 0;
    // Accepted without effect, so a line containing them carries on with its next word.
    case 'k':
    case '@':
      return 0;

    // Display selections.
    case 'v':
      if (ch1 == '0')
        settings.listing_relative_speed = apply_flag_rule(settings.listing_relative_speed, on, off, toggle);
      settings.show_listing = apply_flag_rule(settings.show_listing, on, off, toggle);
      return 0;
    case 'w': {
      if (ch1 == '0') settings.wheel_reversed = apply_flag_rule(settings.wheel_reversed, on, off, toggle);
      settings.show_wheel = apply_flag_rule(settings.show_wheel, on, off, toggle);
      int rows = 0;
      // A following word that is not a number is left in place as the next switch, and the display
      // flag has already been handled.
      if (!optional_count(remaining, words, rows)) return 0;
      if (rows < 1 || rows > 11) {
        report_out_of_range(rows, "w");
        return -1;
      }
      settings.wheel_rows = rows;
      return 1;
    }
    case 'g':
      // The "0" counts in either place, so "-g0" and "-ga0" both reach this flag. The "a" and "p"
      // below are looked for in the first place only.
      if (ch1 == '0' || ch2 == '0')
        settings.grid_configurations = apply_flag_rule(settings.grid_configurations, on, off, toggle);
      if (ch1 == 'a')
        settings.applying_orbs = apply_flag_rule(settings.applying_orbs, on, off, toggle);
      else if (ch1 == 'p')
        settings.parallels = apply_flag_rule(settings.parallels, on, off, toggle);
      settings.show_grid = apply_flag_rule(settings.show_grid, on, off, toggle);
      return 0;
    case 'a':
      settings.show_aspects = apply_flag_rule(settings.show_aspects, on, off, toggle);
      if (ch1 == '0') {
        settings.aspect_summary = apply_flag_rule(settings.aspect_summary, on, off, toggle);
        // Moves the next letter up so that it is tested as if the "0" were absent: "-a0p" changes
        // the summary, the parallels and the aspect list.
        ch1 = ch2;
      }
      if (ch1 == 'a')
        settings.applying_orbs = apply_flag_rule(settings.applying_orbs, on, off, toggle);
      else if (ch1 == 'p')
        settings.parallels = apply_flag_rule(settings.parallels, on, off, toggle);
      return 0;
    case 'm':
      if (ch1 == '0' || ch2 == '0')
        settings.midpoint_summary = apply_flag_rule(settings.midpoint_summary, on, off, toggle);
      if (ch1 == 'a') settings.midpoint_aspects = apply_flag_rule(settings.midpoint_aspects, on, off, toggle);
      settings.show_midpoints = apply_flag_rule(settings.show_midpoints, on, off, toggle);
      return 0;
    case 'Z':
      if (ch1 == '0')
        settings.horizon_polar = apply_flag_rule(settings.horizon_polar, on, off, toggle);
      else if (ch1 == 'd')
        settings.rise_set_search = apply_flag_rule(settings.rise_set_search, on, off, toggle);
      settings.show_horizon = apply_flag_rule(settings.show_horizon, on, off, toggle);
      return 0;
    case 'S':
      settings.show_space = apply_flag_rule(settings.show_space, on, off, toggle);
      return 0;
    case 'l':
      if (ch1 == '0')
        settings.sectors_approximate = apply_flag_rule(settings.sectors_approximate, on, off, toggle);
      settings.show_sectors = apply_flag_rule(settings.show_sectors, on, off, toggle);
      return 0;
    case 'j':
      if (ch1 == '0')
        settings.influences_with_signs = apply_flag_rule(settings.influences_with_signs, on, off, toggle);
      settings.show_influences = apply_flag_rule(settings.show_influences, on, off, toggle);
      return 0;
    case 'L': {
      if (ch1 == '0')
        settings.angle_lines_crossings = apply_flag_rule(settings.angle_lines_crossings, on, off, toggle);
      int consumed = 0;
      int step = 0;
      if (optional_count(remaining, words, step)) {
        // The map is 160 rows of latitude; the step must divide them.
        if (step < 1 || 160 % step != 0) {
          report_out_of_range(step, "L");
          return -1;
        }
        settings.angle_lines_step = step;
        consumed = 1;
      }
      settings.show_angle_lines = apply_flag_rule(settings.show_angle_lines, on, off, toggle);
      return consumed;
    }
    case 'K':
      if (ch1 == 'y') settings.calendar_year = apply_flag_rule(settings.calendar_year, on, off, toggle);
      settings.show_calendar = apply_flag_rule(settings.show_calendar, on, off, toggle);
      return 0;
    case 'd':
      return process_day_search_switch(remaining, words, position, on, off, toggle);
    case 'D':
      settings.show_day_influences = apply_flag_rule(settings.show_day_influences, on, off, toggle);
      return 0;
    case 'E':
      if (ch1 == 'Y') {
        if (!has_arguments(remaining, 1, "E")) return -1;
        int years = plain_int(words[1]);
        if (years < 1) {
          report_out_of_range(years, "EY");
          return -1;
        }
        settings.show_ephemeris = apply_flag_rule(settings.show_ephemeris, on, off, toggle);
        settings.search_years = years;
        return 1;
      }
      settings.show_ephemeris = apply_flag_rule(settings.show_ephemeris, on, off, toggle);
      // Must follow the flag rule, because it reads the new state of the flag: "=Ey" gives one
      // year and "_Ey" gives 0.
      if (ch1 == 'y') settings.search_years = settings.show_ephemeris ? 1 : 0;
      return 0;
    case 'e':
      // Each flag gets the rule on its own. With the listing on and the wheel off, "-e" turns the
      // listing off and the wheel on; "=e" and "_e" bring them all to one value. Three of the "0"
      // modifiers are changed along with the displays.
      settings.show_listing = apply_flag_rule(settings.show_listing, on, off, toggle);
      settings.show_wheel = apply_flag_rule(settings.show_wheel, on, off, toggle);
      settings.show_grid = apply_flag_rule(settings.show_grid, on, off, toggle);
      settings.show_aspects = apply_flag_rule(settings.show_aspects, on, off, toggle);
      settings.show_midpoints = apply_flag_rule(settings.show_midpoints, on, off, toggle);
      settings.show_horizon = apply_flag_rule(settings.show_horizon, on, off, toggle);
      settings.show_space = apply_flag_rule(settings.show_space, on, off, toggle);
      settings.show_sectors = apply_flag_rule(settings.show_sectors, on, off, toggle);
      settings.show_calendar = apply_flag_rule(settings.show_calendar, on, off, toggle);
      settings.show_influences = apply_flag_rule(settings.show_influences, on, off, toggle);
      settings.show_angle_lines = apply_flag_rule(settings.show_angle_lines, on, off, toggle);
      settings.show_day_search = apply_flag_rule(settings.show_day_search, on, off, toggle);
      settings.show_day_influences = apply_flag_rule(settings.show_day_influences, on, off, toggle);
      settings.show_ephemeris = apply_flag_rule(settings.show_ephemeris, on, off, toggle);
      settings.grid_configurations = apply_flag_rule(settings.grid_configurations, on, off, toggle);
      settings.influences_with_signs = apply_flag_rule(settings.influences_with_signs, on, off, toggle);
      settings.angle_lines_crossings = apply_flag_rule(settings.angle_lines_crossings, on, off, toggle);
      return 0;
    case 't':
      return process_transit_switch(remaining, words, position, on, off, toggle);
    case 'T':
      return process_transit_influence_switch(remaining, words, position, on, off, toggle);
    case 'P':
      return process_parts_switch(remaining, words, position, on, off, toggle);
    case 'I': {
      int consumed = 0;
      int columns = 0;
      if (optional_count(remaining, words, columns)) {
        // A number outside 20 to 200 is an error; it is not left over as the next switch word.
        if (columns < 20 || columns > 200) {
          report_out_of_range(columns, "I");
          return -1;
        }
        settings.screen_columns = columns;
        consumed = 1;
      }
      settings.interpret = apply_flag_rule(settings.interpret, on, off, toggle);
      return consumed;
    }

    // Chart data and computation.
    case 'z':
    // The letters are listed one by one so that any other letter reaches the default case and is
    // reported as unknown.
    case 'q':
    case 'i':
    case 'o':
    case '>':
    case 'R':
    case 'C':
    case 'u':
    case 'U':
    case 'A':
    case 'b':
    case 'c':
    case 's':
    case 'h':
    case 'p':
    case 'x':
    case '1':
    case '2':
    case '3':
    case 'f':
    case 'G':
    case 'J':
    case '9':
    case 'F':
    case '+':
    case '-':
    case 'r':
      return process_chart_switch(remaining, words, position, on, off, toggle);

    // A place by name, for the chart given before it.
    case 'N':
      // The prefix plays no part for this switch, so neither the flags nor the position are passed
      // on.
      return process_place_switch(remaining, words);

    default:
      report_unknown_switch(word);
      return -1;
  }
}

}  // namespace

// process_switches sets at most one of the three conditions, and with none set the flag comes back
// unchanged. "!=" acts as exclusive or: a set flag under a toggle gives true != true, which is
// false.
bool apply_flag_rule(bool flag, bool force_on, bool force_off, bool toggle) {
  if (force_off) return false;
  return (flag || force_on) != toggle;
}

// Bits above the lowest are dropped, even when no condition is set: toggling 3 gives 1 ^ 1 = 0,
// toggling 2 gives 0 ^ 1 = 1.
int apply_flag_rule_low_bit(int value, bool force_on, bool force_off, bool toggle) {
  if (force_off) return 0;
  return ((value | (force_on ? 1 : 0)) & 1) ^ (toggle ? 1 : 0);
}

int reported_value(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Also false while no line is being processed, when the depth is 0.
bool processing_main_line() {
  return line_depth == 1;
}

// The comparison is strict because remaining includes the switch word. For "-T 5 21" remaining is
// 3 and count is 3, so the year is missing and the error is reported.
bool has_arguments(int remaining, int count, const char* name) {
  if (remaining > count) return true;
  report_too_few(name);
  return false;
}

bool process_switches(int count, char** words) {
  LineLevel level;
  // words[0] is skipped, as the program name is on a command line, so a caller that builds its own
  // list must leave that place for something other than a switch.
  int index = 1;
  while (index < count) {
    const char* word = words[index];
    // A null word ends the line early and counts as success.
    if (word == nullptr) break;
    bool force_on = false;
    bool force_off = false;
    bool toggle = false;
    int position = 1;
    switch (word[0]) {
      case '-':
      case '/':
        toggle = true;
        break;
      case '=':
        force_on = true;
        break;
      case '_':
        force_off = true;
        break;
      // No condition is set, so the flag rule leaves flags alone while arguments are still read
      // and stored.
      case ':':
        break;
      default:
        toggle = true;
        // Without a prefix the letter is the first character, so "v" acts like "-v". An empty word
        // also lands here, and its position of 0 tells it apart from a lone prefix below.
        position = 0;
        break;
    }
    // Counts this word and those after it: with count 5 and index 2 it is 3, for words 2, 3 and 4.
    // The processors check their arguments against this number.
    int remaining = count - index;
    // Where char is signed, a byte above 127 would be negative and pass the comparison with "z"
    // below; as unsigned it is reported as unknown.
    unsigned char letter = static_cast<unsigned char>(word[position]);
    int consumed = 0;
    if (letter == 0) {
      if (position == 1) {
        // A prefix alone subtracts a day: "-" is "_-".
        consumed = process_chart_switch(remaining, words + index, 1, force_on, force_off, toggle);
      }
      // An empty word is skipped.
    } else if (letter > 'z') {
      report_unknown_switch(word);
      consumed = -1;
    } else if (letter == ';') {
      // A ";" ends the line successfully, and the words after it are not looked at.
      return true;
    } else {
      consumed = process_one_switch(remaining, words + index, position, force_on, force_off, toggle);
    }
    // An error ends the line at once, because it is not known how many of the following words
    // belonged to the failed switch.
    if (consumed < 0) return false;
    // Steps over the switch word and its arguments: "-T 5 21 1990" at index 1 uses three words, so
    // the next switch is looked for at index 5.
    index += 1 + consumed;
  }
  return true;
}
