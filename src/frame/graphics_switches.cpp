/*
 * Handles one "_X" switch word: the character at position picks the option, and the words after it
 * supply the arguments. Plain flags go through apply_flag_rule, while numbers are parsed and
 * range-checked before they are stored in the shared settings. The map letters also choose
 * graphic_mode and set chart_given, which lets a map go ahead without chart data. The result is
 * the number of argument words used, or -1 once an error is reported, so the caller knows where
 * the next switch starts.
 */
#include "frame/graphics_switches.h"

#include <cctype>

#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/switches.h"
#include "graphics/canvas.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"

namespace {

// The optional number of the map switches: the next word, when it reads as
// a non-zero integer or begins with "0".
bool optional_number(int remaining, char** words, int index) {
  // remaining counts the switch word itself, so words[index] may be read only while index is below
  // it.
  if (index >= remaining) return false;
  const char* word = words[index];
  return word[0] == '0' || plain_int(word) != 0;
}

// Unlike optional_number, this accepts a fraction such as ".5", which reads as 0 when taken as an
// integer.
bool optional_real(int remaining, char** words, int index) {
  if (index >= remaining) return false;
  const char* word = words[index];
  return word[0] == '0' || plain_real(word) != 0.0;
}

// A picture side is 0 (the default size of the chart kind) or 180 to 2730
// pixels.
bool valid_canvas_side(int pixels) {
  return pixels == 0 || (pixels >= 180 && pixels <= MAX_CANVAS_SIDE);
}

// The optional degrees of "_XW", "_XG" and "_XP", 0 to 359; -1 after an
// error, else the number of words taken (0 or 1).
int read_map_rotation(int remaining, char** words, const char* name) {
  // With no number map_rotation keeps its earlier value, and the caller decides whether that is
  // wanted.
  if (!optional_number(remaining, words, 1)) return 0;
  int degrees = plain_int(words[1]);
  if (degrees < 0 || degrees > 359) {
    report_out_of_range(degrees, name);
    return -1;
  }
  settings.map_rotation = degrees;
  return 1;
}

}  // namespace

// The report functions can return inside the prompt loop, so each error path must still return -1
// itself.
int process_graphics_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                            bool toggle) {
  const char* word = words[0];
  char letter = word[position];
  // When the word ends at position, the character after it lies past the terminator and must not
  // be read.
  char sub = letter == 0 ? 0 : word[position + 1];
  bool on = force_on;
  bool off = force_off;
  switch (letter) {
    case 0:
      return 0;
    case 'b': {
      if (settings.no_file_output) {
        report_not_allowed("Xb");
        return -1;
      }
      // The sub-letter counts in either case; any other character, or none, keeps the current
      // mode.
      char mode = static_cast<char>(std::toupper(static_cast<unsigned char>(sub)));
      if (mode == 'N' || mode == 'C' || mode == 'V' || mode == 'A' || mode == 'B')
        settings.bitmap_mode = mode;
      // Toggle turns the output on here instead of flipping it, so repeating the switch does not
      // cancel it; off wins over both.
      settings.bitmap_output = off ? false : (settings.bitmap_output || on || toggle);
      settings.postscript_output = false;
      settings.metafile_output = false;
      return 0;
    }
    case 'o':
      if (settings.no_file_output) {
        report_not_allowed("Xo");
        return -1;
      }
      if (!has_arguments(remaining, 1, "Xo")) return -1;
      // A typed line is overwritten by the next one, so the name has to be kept as a lasting copy.
      settings.output_file_name = persist_string(words[1]);
      // A file name alone implies output to a file, and bitmap is the fallback when no format is
      // chosen yet.
      if (!settings.bitmap_output && !settings.postscript_output && !settings.metafile_output)
        settings.bitmap_output = true;
      return 1;
    case 'm':
      settings.graphics_color = apply_flag_rule(settings.graphics_color, on, off, toggle);
      return 0;
    case 'r':
      settings.graphics_reversed = apply_flag_rule(settings.graphics_reversed, on, off, toggle);
      return 0;
    case 'i':
      settings.graphics_modified = apply_flag_rule(settings.graphics_modified, on, off, toggle);
      return 0;
    case 't':
      settings.chart_info_shown = apply_flag_rule(settings.chart_info_shown, on, off, toggle);
      return 0;
    case 'u':
      settings.graphics_border = apply_flag_rule(settings.graphics_border, on, off, toggle);
      return 0;
    case 'l':
      settings.label_objects = apply_flag_rule(settings.label_objects, on, off, toggle);
      return 0;
    case 'j':
      settings.keep_trails = apply_flag_rule(settings.keep_trails, on, off, toggle);
      return 0;
    case 'w': {
      if (!has_arguments(remaining, 1, "Xw")) return -1;
      int width = plain_int(words[1]);
      // One number gives a square: "_Xw 600" is 600 by 600, while "_Xw 600 400" uses both words.
      int height = width;
      int consumed = 1;
      if (optional_number(remaining, words, 2)) {
        height = plain_int(words[2]);
        consumed = 2;
      }
      // Checked before either is stored, so that a refused size never
      // reaches the canvas.
      if (!valid_canvas_side(width)) {
        report_out_of_range(width, "Xw");
        return -1;
      }
      if (!valid_canvas_side(height)) {
        report_out_of_range(height, "Xw");
        return -1;
      }
      settings.canvas_width = width;
      settings.canvas_height = height;
      return consumed;
    }
    case 's': {
      if (!has_arguments(remaining, 1, "Xs")) return -1;
      // The wide type keeps the multiplication below from overflowing, since plain_int can return
      // the lowest int.
      long long percent = plain_int(words[1]);
      if (percent <= 99) percent *= 100;  // "_Xs 3" is 300 percent
      if (percent != 100 && percent != 200 && percent != 300 && percent != 400) {
        report_out_of_range(reported_value(static_cast<double>(percent)), "Xs");
        return -1;
      }
      settings.size_percent = static_cast<int>(percent);
      return 1;
    }
    case '1':
    case '2': {
      const char* name = letter == '1' ? "X1" : "X2";
      if (!has_arguments(remaining, 1, name)) return -1;
      int object = parse_named_int(words[1], KIND_OBJECT);
      if (object < 0 || object >= OBJECT_COUNT) {
        report_out_of_range(object, name);
        return -1;
      }
      // For a non-zero object the sign records which switch set it: object 4 is stored as 4 by
      // "_X1" and as -4 by "_X2".
      settings.rotation_object = letter == '1' ? object : -object;
      return 1;
    }
    case 'W': {
      int consumed = read_map_rotation(remaining, words, "XW");
      if (consumed < 0) return -1;
      settings.graphic_mode = 11;  // world map
      if (sub == '0') settings.mollweide = true;
      chart_given = true;  // a map needs no chart data
      return consumed;
    }
    case 'G': {
      int consumed = read_map_rotation(remaining, words, "XG");
      if (consumed < 0) return -1;
      // A tilt is looked for only after a rotation: "_XG 90 -30" turns the globe to 90, tilts it
      // by -30 and uses two words.
      if (consumed == 1 && optional_real(remaining, words, 2)) {
        double tilt = plain_real(words[2]);
        // Written as a negated range so that an infinity or a NaN would be refused too.
        if (!(tilt >= -90.0 && tilt <= 90.0)) {
          report_out_of_range(reported_value(tilt), "XG");
          return -1;
        }
        settings.globe_tilt = tilt;
        consumed = 2;
      }
      settings.graphic_mode = 12;  // globe
      chart_given = true;
      return consumed;
    }
    case 'P': {
      int consumed = read_map_rotation(remaining, words, "XP");
      if (consumed < 0) return -1;
      // The polar map starts from 0 when no rotation is given, whereas "_XW" and "_XG" keep the
      // previous one.
      if (consumed == 0) settings.map_rotation = 0;
      settings.graphic_mode = 13;  // polar projection
      if (sub == '0') settings.list_map_regions = true;
      chart_given = true;
      return consumed;
    }
    case 'F':
      // The maps keep their kind; any other chart becomes the world map.
      if (settings.graphic_mode != 9 && settings.graphic_mode != 11 && settings.graphic_mode != 12 &&
          settings.graphic_mode != 13)
        settings.graphic_mode = 11;
      // Flips at each use, so a second "_XF" turns the constellations off but leaves the map
      // selected.
      settings.constellations = !settings.constellations;
      chart_given = true;
      return 0;
    default:
      report_unknown_switch(word);
      return -1;
  }
}
