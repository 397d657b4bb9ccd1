#include "chartio/entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/angles.h"
#include "chartio/chart_checks.h"
#include "chartio/places.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "io/input.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

// Reads the white-space separated words of an old-style file. A word is
// kept to its first 63 bytes, so a file of any size or content reads in
// bounded memory; the numbers are converted the way a formatted read of the
// file would, a word that starts with no number ending the values.
class WordReader {
 public:
  explicit WordReader(std::FILE* file) : file_(file) {}

  // The next word, or false at the end of the file.
  bool word(std::string& text) {
    text.clear();
    int ch = std::fgetc(file_);
    while (ch != EOF && is_blank(ch)) ch = std::fgetc(file_);
    if (ch == EOF) return false;
    while (ch != EOF && !is_blank(ch)) {
      if (text.size() < 63) text += static_cast<char>(ch);
      ch = std::fgetc(file_);
    }
    if (ch != EOF) std::ungetc(ch, file_);
    return true;
  }

  bool real(double& value) {
    std::string text;
    if (!word(text)) return false;
    const char* start = text.c_str();
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start || !std::isfinite(v)) return false;
    value = v;
    return true;
  }

  bool integer(int& value) {
    std::string text;
    if (!word(text)) return false;
    const char* start = text.c_str();
    char* end = nullptr;
    long v = std::strtol(start, &end, 10);
    if (end == start) return false;
    if (v > 1000000000L) v = 1000000000L;
    if (v < -1000000000L) v = -1000000000L;
    value = static_cast<int>(v);
    return true;
  }

  // Drops the rest of the current line, its line end included.
  void skip_line() {
    int ch = std::fgetc(file_);
    while (ch != EOF && ch != '\n') ch = std::fgetc(file_);
  }

  int character() { return std::fgetc(file_); }

 private:
  static bool is_blank(int ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
  }
  std::FILE* file_;
};

}  // namespace

namespace {

// Whether an answer names something rather than giving a value: it has
// two letters in a row, or letters of another script and no digit. Values
// have at most the single letter of a direction ("122W20") and may carry a
// degree sign ("122°20W").
bool names_something(const char* text) {
  const auto letter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); };
  bool digit = false, other_script = false;
  for (const char* at = text; *at != '\0'; ++at) {
    if (letter(at[0]) && letter(at[1])) return true;
    digit = digit || (*at >= '0' && *at <= '9');
    other_script = other_script || (*at & 0x80) != 0;
  }
  return other_script && !digit;
}

constexpr const char* ZONE_PROMPT = "Enter time zone (e.g. '5' 'ET' for Eastern)    ";
constexpr const char* LONGITUDE_PROMPT = "Enter Longitude of place (e.g. '122W20')";

// Asks a question whose answer is a value within low..high, or, when the
// build has the atlas and zone database, a name that named takes: it returns
// the empty text when it took the name, else why not. Returns whether a name
// was taken; a value goes into value.
bool ask_value_or_name(const char* prompt, double low, double high, int kind, double& value,
                       std::string (*named)(ChartRecord&, const std::string&)) {
  if (!places_available()) {
    value = ask_real(prompt, low, high, kind);
    return false;
  }
  char answer[INPUT_LINE_SIZE];
  for (;;) {
    read_input_line(prompt, answer);
    const double read = parse_real_value(answer, kind);
    // A zone abbreviation of our own table keeps its meaning even where the
    // zone database has the same name ("EST", "HST", "CET"): it stays a
    // fixed zone, and the daylight answer stands; other words that name no
    // zone get the value parser's warning. The longitude parser reads any
    // word as 0, so there every name is looked up, and one the atlas does
    // not know is refused rather than taken for Greenwich.
    const bool in_range = read >= low && read <= high;
    const bool word = names_something(answer) && (kind != KIND_ZONE || (!in_range && is_zone_name(answer)));
    if (!word && in_range) {
      value = read;
      return false;
    }
    if (word) {
      const std::string failed = named(chart_slots[SLOT_CURRENT], answer);
      if (failed.empty()) return true;
      print_warning(failed.c_str());
      continue;
    }
    print_warning(format_string("Value %.0f out of range from %.0f to %.0f.", read, low, high).c_str());
  }
}

// What a zone or place answer set, as a notice.
void print_reading(const ChartRecord& chart, bool with_place) {
  std::string text = with_place ? std::string(chart.location) + ": " +
                                      format_location(chart.longitude, chart.latitude) + ", "
                                : "";
  text += std::string("zone ") + format_zone(chart.zone);
  const long minutes = std::lround(hm_to_decimal(chart.daylight) * 60.0);
  text += format_string(" GMT, daylight offset %ld:%02ld", minutes / 60, minutes % 60);
  print_notice(text.c_str());
}

// The zone question; an IANA zone name sets the zone and the daylight
// offset of the chart's moment. Returns whether a name was given.
bool ask_zone(ChartRecord& chart) {
  double zone = chart.zone;
  const bool named = ask_value_or_name(ZONE_PROMPT, -24.0, 24.0, KIND_ZONE, zone, set_chart_zone);
  if (named) {
    print_reading(chart, false);
  } else {
    chart.zone = zone;
  }
  return named;
}

// The longitude question; a place of the atlas sets the longitude,
// latitude, location, zone and daylight offset. Returns whether a place
// was given.
bool ask_longitude(ChartRecord& chart) {
  double longitude = chart.longitude;
  const bool named =
      ask_value_or_name(LONGITUDE_PROMPT, -180.0, 180.0, KIND_LONGITUDE, longitude, set_chart_place);
  if (named) {
    print_reading(chart, true);
  } else {
    chart.longitude = longitude;
  }
  return named;
}

}  // namespace

void enter_chart_interactively() {
  std::FILE* saved_out = text_out;
  text_out = stdout;
  if (!settings.interactive) {
    set_text_color(15);
    print_formatted("** %s version %s ", PROGRAM_NAME, PROGRAM_VERSION);
    print_formatted("(See '%cHc' switch for copyrights and credits.) **\n", '-');
    set_text_color(-1);
    print_formatted("   Invoke as '%s %cH' for list of command line options.\n",
                    program_base_name(program_path != nullptr ? program_path : PROGRAM_NAME), '-');
  }
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  chart.month = ask_int("Enter month for chart (e.g. '8' 'Aug')", 1, 12, KIND_MONTH);
  // The year is not known yet, so February allows its 29th here.
  chart.day = ask_int("Enter day   for chart (e.g. '1' '31') ", 1, days_in_month(chart.month, 0), KIND_DAY);
  chart.year = ask_int("Enter year  for chart (e.g. '1995')   ", -5000, 5000, KIND_YEAR);
  if (chart.year >= 0 && chart.year <= 99) {
    std::string warning =
        format_string("Assuming first century A.D. is really meant instead of %d.", chart.year + 1900);
    print_warning(warning.c_str());
  }
  // Now that the year is known, a 29 February of a common year is asked
  // again, so that no chart holds a day that does not exist; the warning
  // says why the question comes back.
  int last_day = days_in_month(chart.month, chart.year);
  if (chart.day > last_day) {
    std::string warning = format_string("Value %d out of range from %d to %d.", chart.day, 1, last_day);
    print_warning(warning.c_str());
    chart.day = ask_int("Enter day   for chart (e.g. '1' '31') ", 1, last_day, KIND_DAY);
  }
  chart.time = ask_real("Enter time  for chart (e.g. '18:30' '6:30pm')  ", -2.0, 24.0, KIND_TIME);
  chart.daylight = settings.old_style_files ? 0.0
                                            : ask_real("Enter if Daylight time in effect (e.g. 'y' '1')",
                                                       -24.0, 24.0, KIND_DAYLIGHT);
  // Zones are H.MM values: 5.5 means five hours fifty, most likely a
  // mistyped half hour. A zone read from the zone database is what it is.
  if (!ask_zone(chart) && static_cast<int>((chart.zone - std::floor(chart.zone)) * 100.0 + 0.5) == 50)
    print_warning("Assuming unusual zone of 50 minutes after the hour instead of 30.");
  // A place named at the longitude question fills in the rest.
  const bool placed = ask_longitude(chart);
  if (!placed)
    chart.latitude = ask_real("Enter Latitude  of place (e.g. '47N36') ", -90.0, 90.0, KIND_LATITUDE);
  if (!settings.old_style_files) {
    // The answer buffer is reused, so the texts are always copied, even
    // while the words of a switch line are kept without copying.
    char answer[INPUT_LINE_SIZE] = {};
    bool saved_persist = args_persist;
    args_persist = false;
    read_input_line("Enter name or title for chart ", answer);
    chart.name = persist_string(answer);
    if (!placed) {
      read_input_line("Enter name of city or location", answer);
      chart.location = persist_string(answer);
    }
    args_persist = saved_persist;
  }
  print_text("\n");
  text_line_count = 0;
  text_out = saved_out;
}

// Month, day and year as three numbers, then time, zone, longitude and
// latitude; the daylight offset is part of the zone.
bool read_old_chart_info(std::FILE* file) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  chart.daylight = 0.0;
  WordReader reader(file);
  int month = 0, day = 0, year = 0;
  double time = 0.0, zone = 0.0, longitude = 0.0, latitude = 0.0;
  bool complete = reader.integer(month);
  if (complete) chart.month = month;
  complete = complete && reader.integer(day);
  if (complete) chart.day = day;
  complete = complete && reader.integer(year);
  if (complete) chart.year = year;
  complete = complete && reader.real(time);
  if (complete) chart.time = time;
  complete = complete && reader.real(zone);
  if (complete) chart.zone = zone;
  complete = complete && reader.real(longitude);
  if (complete) chart.longitude = longitude;
  complete = complete && reader.real(latitude);
  if (complete) chart.latitude = latitude;
  bool valid = complete && valid_month(chart.month) && valid_year(chart.year) &&
               valid_day(chart.day, chart.month, chart.year) && valid_file_time(chart.time) &&
               valid_offset(chart.zone) && valid_longitude(chart.longitude) && valid_latitude(chart.latitude);
  if (!valid) {
    print_warning("Values in old style chart info file are out of range.");
    return false;
  }
  return true;
}

// An old-style longitude: a word, then degrees within the sign, sign number
// and minutes.
namespace {

bool read_old_longitude(WordReader& reader, double& longitude) {
  std::string word;
  double degrees = 0.0, sign = 0.0, minutes = 0.0;
  if (!reader.word(word) || !reader.real(degrees) || !reader.real(sign) || !reader.real(minutes))
    return false;
  longitude = normalize_degrees((sign - 1.0) * 30.0 + degrees + minutes / 60.0);
  return true;
}

// One position of an old-style position file: a word, then degrees within
// the sign, sign number and minutes; a word whose second letter tells the
// direction of motion, then the latitude in degrees and signed minutes.
bool read_old_position(WordReader& reader, PositionSet& set, int object) {
  if (!read_old_longitude(reader, set.longitude[object])) return false;
  std::string word;
  double d = 0.0, m = 0.0;
  if (!reader.word(word) || !reader.real(d) || !reader.real(m)) return false;
  double latitude = d + m / 60.0;
  if (latitude > 180.0) latitude = 360.0 - latitude;
  set.latitude[object] = latitude;
  // One degree a day, direct or retrograde, in radians.
  set.velocity[object] = (word.size() > 1 && word[1] == 'D' ? 1.0 : -1.0) * PI / 180.0;
  return true;
}

}  // namespace

void read_old_positions(std::FILE* file) {
  chart_slots[SLOT_CURRENT].month = NO_TIME_SPACE;
  PositionSet& set = position_sets[SET_CURRENT];
  WordReader reader(file);
  bool more = true;
  for (int o = OBJECT_SUN; o <= OBJECT_VESTA && more; ++o) more = read_old_position(reader, set, o);
  // The file's Node, Fortune, Midheaven, Ascendant and Vertex land in these
  // slots and are moved to their objects below.
  for (int o : {OBJECT_NODE, OBJECT_FORTUNE, OBJECT_LILITH, OBJECT_EAST_POINT, OBJECT_VERTEX}) {
    if (!more) break;
    more = read_old_position(reader, set, o);
  }
  if (more) {
    reader.skip_line();
    int ch = reader.character();
    // "H" opens the cusps; anything else is the first letter of a Uranian.
    if (ch == EOF) more = false;
    if (more && ch != 'H')
      for (int o = OBJECT_FIRST_URANIAN; o <= OBJECT_LAST_URANIAN && more; ++o)
        more = read_old_position(reader, set, o);
  }
  for (int c = 1; c <= 6 && more; ++c) {
    more = read_old_longitude(reader, set.cusp[c]);
    if (!more) break;
    set.cusp[c + 6] = normalize_degrees(set.cusp[c] + 180.0);
  }
  for (int c = 1; c <= 12; ++c) set.longitude[OBJECT_ASCENDANT - 1 + c] = set.cusp[c];
  // The file's Midheaven came in slot OBJECT_LILITH and its Ascendant in
  // slot OBJECT_EAST_POINT.
  set.longitude[OBJECT_MIDHEAVEN] = set.longitude[OBJECT_LILITH];
  set.longitude[OBJECT_NADIR] = normalize_degrees(set.longitude[OBJECT_LILITH] + 180.0);
  set.longitude[OBJECT_ASCENDANT] = set.longitude[OBJECT_EAST_POINT];
  set.longitude[OBJECT_DESCENDANT] = normalize_degrees(set.longitude[OBJECT_EAST_POINT] + 180.0);
  // Slot OBJECT_LILITH becomes the south node, moving with the Node.
  set.longitude[OBJECT_LILITH] = normalize_degrees(set.longitude[OBJECT_NODE] + 180.0);
  set.velocity[OBJECT_LILITH] = set.velocity[OBJECT_NODE];
}
