#include "frame/chart_switches.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/angles.h"
#include "chartio/chart_checks.h"
#include "chartio/entry.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/cmdfile.h"
#include "frame/switches.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

// Day offsets are held within the span of every valid year (-20000 to 20000
// is under 14.7 million days), so that adding them to a date never overflows.
constexpr long long MAX_DAY_OFFSET = 15000000;

// A Julian day for "_qj" must stay within the reach of the calendar
// routines' integer day numbers.
constexpr double MAX_JULIAN_DAY = 1.0e8;

bool is_switch_prefix(char ch) {
  return ch == '-' || ch == '/' || ch == '_' || ch == '=' || ch == ':';
}

// Whether a word begins with a number: an optional sign, then a digit or a
// decimal point (or ":") and a digit.
bool begins_with_number(const char* word) {
  const char* at = word;
  if (*at == '+' || *at == '-') ++at;
  if (*at == '.' || *at == ':') ++at;
  return std::isdigit(static_cast<unsigned char>(*at)) != 0;
}

// The optional zone or daylight offset of "_z" and "_z0": the next word when
// it is a number or a zone abbreviation. A word whose number has no digits
// ("-v", "-v0", "-") is the next switch, not an offset of 0; a number too
// large to read (10000, 1e999) is still given, and refused by the range
// check, rather than read as the next switch. Returns whether an offset was
// given, and its value.
bool optional_zone(int remaining, char** words, double& value) {
  if (remaining < 2) return false;
  const char* word = words[1];
  value = parse_real_value(word, KIND_ZONE);
  if (begins_with_number(word)) return true;
  return value != NO_VALUE && parse_real_value(word, KIND_NUMBER) == NO_VALUE;
}

// The next word, when there is one, read as an object; 0 otherwise.
int next_object(int remaining, char** words, int index) {
  if (index >= remaining) return 0;
  return parse_named_int(words[index], KIND_OBJECT);
}

// "_z" family: date, time, zone, place and names of the current chart.
int process_zone_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  char ch1 = word[position + 1];
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  switch (ch1) {
    case '0': {
      double offset = 0.0;
      if (!optional_zone(remaining, words, offset)) {
        bool daylight = apply_flag_rule(chart.daylight != 0.0, on, off, toggle);
        settings.default_daylight = chart.daylight = daylight ? 1.0 : 0.0;
        return 0;
      }
      settings.default_daylight = chart.daylight = offset;
      if (!valid_offset(offset)) {
        report_out_of_range(reported_value(offset), "z0");
        return -1;
      }
      return 1;
    }
    case 'l': {
      if (!has_arguments(remaining, 2, "zl")) return -1;
      double longitude = parse_real_value(words[1], KIND_LONGITUDE);
      double latitude = parse_real_value(words[2], KIND_LATITUDE);
      settings.default_longitude = chart.longitude = longitude;
      settings.default_latitude = chart.latitude = latitude;
      if (!valid_longitude(longitude)) {
        report_out_of_range(reported_value(longitude), "zl");
        return -1;
      }
      if (!valid_latitude(latitude)) {
        report_out_of_range(reported_value(latitude), "zl");
        return -1;
      }
      return 2;
    }
    case 't': {
      if (!has_arguments(remaining, 1, "zt")) return -1;
      double time = parse_real_value(words[1], KIND_TIME);
      if (!valid_switch_time(time)) {
        report_out_of_range(reported_value(time), "zt");
        return -1;
      }
      chart.time = time;
      return 1;
    }
    case 'd': {
      if (!has_arguments(remaining, 1, "zd")) return -1;
      int day = parse_named_int(words[1], KIND_DAY);
      if (!valid_day(day, chart.month, chart.year)) {
        report_out_of_range(day, "zd");
        return -1;
      }
      chart.day = day;
      return 1;
    }
    case 'm': {
      if (!has_arguments(remaining, 1, "zm")) return -1;
      int month = parse_named_int(words[1], KIND_MONTH);
      if (!valid_month(month)) {
        report_out_of_range(month, "zm");
        return -1;
      }
      chart.month = month;
      return 1;
    }
    case 'y': {
      if (!has_arguments(remaining, 1, "zy")) return -1;
      int year = parse_named_int(words[1], KIND_YEAR);
      if (!valid_year(year)) {
        report_out_of_range(year, "zy");
        return -1;
      }
      chart.year = year;
      return 1;
    }
    case 'i':
      if (!has_arguments(remaining, 2, "zi")) return -1;
      chart.name = persist_string(words[1]);
      chart.location = persist_string(words[2]);
      return 2;
    default: {
      double zone = 0.0;
      if (!optional_zone(remaining, words, zone)) {
        // One hour east. Zones are H.MM, so a zone of less than an hour west
        // crosses Greenwich by its minutes: 0.30 becomes -0.30, not -0.70.
        if (chart.zone > 0.0 && chart.zone < 1.0)
          chart.zone -= 0.60;
        else
          chart.zone -= 1.0;
        return 0;
      }
      settings.default_zone = chart.zone = zone;
      if (!valid_offset(zone)) {
        report_out_of_range(reported_value(zone), "z");
        return -1;
      }
      return 1;
    }
  }
}

// "_qj": a chart for a Julian day, at Greenwich with the default place.
int process_julian_day_chart(char** words) {
  double julian_day = plain_real(words[1]);
  if (!(std::fabs(julian_day) < MAX_JULIAN_DAY)) {
    report_out_of_range(reported_value(julian_day), "q");
    return -1;
  }
  julian_day_work = julian_day + 0.5;
  double whole_days = std::floor(julian_day_work);
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  int month = 0;
  int day = 0;
  int year = 0;
  day_number_to_date(whole_days, month, day, year);
  chart.month = month;
  chart.day = day;
  chart.year = year;
  chart.time = decimal_to_hm(24.0 * (julian_day_work - whole_days));
  chart.daylight = 0.0;
  chart.zone = 0.0;
  chart.longitude = settings.default_longitude;
  chart.latitude = settings.default_latitude;
  chart_given = true;
  return 1;
}

// "_q" family: a chart from the given date, time, zone and place.
int process_given_chart(int remaining, char** words, int position) {
  char ch1 = words[0][position + 1];
  int n = 0;
  switch (ch1) {
    case 'y':
      n = 1;
      break;
    case 'j':
      n = 1;
      break;
    case 'm':
      n = 2;
      break;
    case 'd':
      n = 3;
      break;
    case 0:
      n = 4;
      break;
    case 'a':
      n = 7;
      break;
    case 'b':
      n = 8;
      break;
    default:
      // No chart form of that letter exists.
      report_unknown_switch(words[0]);
      return -1;
  }
  if (!has_arguments(remaining, n, "q")) return -1;
  if (ch1 == 'j') return process_julian_day_chart(words);
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  chart.month = n > 1 ? parse_named_int(words[1], KIND_MONTH) : 1;
  chart.day = n > 2 ? parse_named_int(words[2], KIND_DAY) : 1;
  chart.year = parse_named_int(words[n < 3 ? n : 3], KIND_YEAR);  // the date words end with the year
  chart.time = n > 3 ? parse_real_value(words[4], KIND_TIME) : (n == 3 ? 12.0 : 0.0);
  if (n > 7)
    chart.daylight = parse_real_value(words[5], KIND_DAYLIGHT);
  else
    chart.daylight = n == 7 ? 0.0 : settings.default_daylight;
  if (n >= 7) {
    int first = n > 7 ? 6 : 5;
    chart.zone = parse_real_value(words[first], KIND_ZONE);
    chart.longitude = parse_real_value(words[first + 1], KIND_LONGITUDE);
    chart.latitude = parse_real_value(words[first + 2], KIND_LATITUDE);
  } else {
    chart.zone = settings.default_zone;
    chart.longitude = settings.default_longitude;
    chart.latitude = settings.default_latitude;
  }
  chart_given = true;
  if (!check_date(chart, "q")) return -1;
  if (!valid_switch_time(chart.time)) {
    report_out_of_range(reported_value(chart.time), "q");
    return -1;
  }
  if (!valid_offset(chart.daylight)) {
    report_out_of_range(reported_value(chart.daylight), "q");
    return -1;
  }
  if (!valid_offset(chart.zone)) {
    report_out_of_range(reported_value(chart.zone), "a");
    return -1;
  }
  if (!valid_longitude(chart.longitude)) {
    report_out_of_range(reported_value(chart.longitude), "a");
    return -1;
  }
  if (!valid_latitude(chart.latitude)) {
    report_out_of_range(reported_value(chart.latitude), "a");
    return -1;
  }
  return n;
}

// Reads a chart into a further slot (SLOT_SECOND to SLOT_FOURTH) through
// slot 0, on top of what slot 0 held, or with over_slot on top of what the
// slot itself held. Slot 0 and its positions get back what they held; a
// chart read from a position file keeps its positions in kept_positions.
bool read_chart_into_slot(const char* name, int slot, bool over_slot) {
  const ChartRecord saved = chart_slots[SLOT_CURRENT];
  const PositionSet saved_positions = position_sets[SET_CURRENT];
  PositionSet& kept = kept_positions[static_cast<std::size_t>(slot - SLOT_SECOND)];
  if (over_slot) {
    chart_slots[SLOT_CURRENT] = chart_slots[slot];
    if (chart_slots[slot].month == NO_TIME_SPACE) position_sets[SET_CURRENT] = kept;
  }
  const bool read = read_chart_input(name);
  if (read) {
    chart_slots[slot] = chart_slots[SLOT_CURRENT];
    if (chart_slots[slot].month == NO_TIME_SPACE) kept = position_sets[SET_CURRENT];
  }
  chart_slots[SLOT_CURRENT] = saved;
  position_sets[SET_CURRENT] = saved_positions;
  return read;
}

// "_i", "_i2", "_i3", "_i4": a chart info file into the current chart or a
// further slot.
int process_input_switch(int remaining, char** words, int position) {
  if (settings.no_file_input) {
    report_not_allowed("i");
    return -1;
  }
  if (!has_arguments(remaining, 1, "i")) return -1;
  int slot = SLOT_CURRENT;
  switch (words[0][position + 1]) {
    case '2':
      slot = SLOT_SECOND;
      break;
    case '3':
      slot = SLOT_THIRD;
      break;
    case '4':
      slot = SLOT_FOURTH;
      break;
    default:
      break;
  }
  if (slot == SLOT_CURRENT) return read_chart_input(words[1]) ? 1 : -1;
  return read_chart_into_slot(words[1], slot, false) ? 1 : -1;
}

// "_o", "_o0", "_os" and ">": chart files and redirected text output.
int process_output_switch(int remaining, char** words, int position, bool redirect, bool on, bool off,
                          bool toggle) {
  if (settings.no_file_output) {
    report_not_allowed("o");
    return -1;
  }
  if (!has_arguments(remaining, 1, "o")) return -1;
  if (redirect) {
    redirect_file_name = persist_string(words[1]);
    return 1;
  }
  if (words[0][position + 1] == '0')
    settings.write_positions = apply_flag_rule(settings.write_positions, on, off, toggle);
  settings.write_chart_file = apply_flag_rule(settings.write_chart_file, on, off, toggle);
  chart_file_name = persist_string(words[1]);
  chart_file_words.clear();
  int consumed = 1;
  // Comment words come only from the command line or a typed line; in a
  // command file or macro the words after the name are switches again. A
  // typed line's buffer is reused by the next prompt, so its words are
  // copied (persist_string keeps command-line words as they are).
  if (processing_main_line()) {
    while (consumed + 1 < remaining && !is_switch_prefix(words[consumed + 1][0])) {
      chart_file_words.push_back(persist_string(words[consumed + 1]));
      ++consumed;
    }
  }
  return consumed;
}

// The flag rule on objects first to last of a restriction array.
void apply_to_objects(std::array<bool, OBJECT_COUNT>& target, int first, int last, bool on, bool off,
                      bool toggle) {
  for (int i = first; i <= last; ++i) target[i] = apply_flag_rule(target[i], on, off, toggle);
}

// "_R" family: restrictions of objects and aspects.
int process_restriction_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  std::array<bool, OBJECT_COUNT>* target = &object_restricted;
  int at = position + 1;
  if (word[at] == 'T') {
    target = &transit_restricted;
    ++at;
  }
  int consumed = 0;
  switch (word[at]) {
    case 'A':
      while (consumed + 1 < remaining) {
        int aspect = parse_named_int(words[consumed + 1], KIND_ASPECT);
        if (aspect == 0) break;
        if (aspect < 1 || aspect > settings.aspect_count) {
          report_out_of_range(aspect, "RA");
          return -1;
        }
        aspect_orbs[aspect] = -180.0;  // a negative orb switches the aspect off
        ++consumed;
      }
      return consumed;
    case '0':
      for (int i = 1; i < OBJECT_COUNT; ++i) (*target)[i] = true;
      break;
    case '1':
      for (int i = 1; i < OBJECT_COUNT; ++i) (*target)[i] = false;
      settings.include_stars = 1;
      settings.include_uranians = true;
      settings.include_cusps = true;
      break;
    case 'C':
      apply_to_objects(*target, OBJECT_ASCENDANT, OBJECT_LAST_CUSP, on, off, toggle);
      break;
    case 'u':
      apply_to_objects(*target, OBJECT_FIRST_URANIAN, OBJECT_LAST_URANIAN, on, off, toggle);
      break;
    case 'U':
      apply_to_objects(*target, OBJECT_FIRST_STAR, OBJECT_LAST_STAR, on, off, toggle);
      break;
    default:
      // Alone, the minor bodies and the points other than the Node.
      if (next_object(remaining, words, 1) == 0) {
        apply_to_objects(*target, OBJECT_CHIRON, OBJECT_VESTA, on, off, toggle);
        apply_to_objects(*target, OBJECT_LILITH, OBJECT_EAST_POINT, on, off, toggle);
      }
      break;
  }
  while (true) {
    int object = next_object(remaining, words, consumed + 1);
    if (object == 0) break;
    if (object < 0 || object >= OBJECT_COUNT) {
      report_out_of_range(object, "R");
      return -1;
    }
    (*target)[object] = apply_flag_rule((*target)[object], on, off, toggle);
    ++consumed;
  }
  return consumed;
}

// "_A" family: the number of aspects, orbs, angles and orb limits.
int process_aspect_switch(int remaining, char** words, int position) {
  char ch1 = words[0][position + 1];
  if (ch1 != 'o' && ch1 != 'a' && ch1 != 'm' && ch1 != 'd') {
    if (!has_arguments(remaining, 1, "A")) return -1;
    int count = parse_named_int(words[1], KIND_ASPECT);
    if (count < 0 || count > ASPECT_COUNT) {
      report_out_of_range(count, "A");
      return -1;
    }
    settings.aspect_count = count;
    return 1;
  }
  if (!has_arguments(remaining, 2, "A")) return -1;
  bool by_aspect = ch1 == 'o' || ch1 == 'a';
  int index = parse_named_int(words[1], by_aspect ? KIND_ASPECT : KIND_OBJECT);
  int last = by_aspect ? ASPECT_COUNT : BASE_OBJECT_COUNT - 1;
  if (index < 1 || index > last) {
    report_out_of_range(index, "A");
    return -1;
  }
  double value = parse_real_value(words[2], KIND_NUMBER);
  if (!(value >= -360.0 && value <= 360.0)) {
    report_out_of_range(reported_value(value), "A");
    return -1;
  }
  switch (ch1) {
    case 'o':
      aspect_orbs[index] = value;
      break;
    case 'a':
      aspect_angles[index] = value;
      break;
    case 'm':
      object_max_orbs[index] = value;
      break;
    default:
      object_orb_additions[index] = value;
      break;
  }
  return 2;
}

// "_s" family: zodiac, offset and position modes.
int process_zodiac_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  char ch1 = words[0][position + 1];
  int consumed = 0;
  if (remaining >= 2) {
    const char* next = words[1];
    double offset = plain_real(next);
    if (offset != 0.0 || (next[0] >= '0' && next[0] <= '9')) {
      if (!(offset >= -360.0 && offset <= 360.0)) {
        report_out_of_range(reported_value(offset), "s");
        return -1;
      }
      settings.sidereal_offset = offset;
      consumed = 1;
    }
  }
  switch (ch1) {
    case 'r':
      settings.right_ascension = apply_flag_rule(settings.right_ascension, on, off, toggle);
      break;
    case 'h':
      settings.position_mode = 1;
      break;
    case 'd':
      settings.position_mode = 2;
      break;
    case 'z':
      settings.position_mode = 0;
      break;
    default:
      settings.sidereal = apply_flag_rule(settings.sidereal, on, off, toggle);
      break;
  }
  return consumed;
}

// "_h": the object at the centre of the chart.
int process_center_switch(int remaining, char** words, bool on, bool off, bool toggle) {
  int consumed = 0;
  int center = next_object(remaining, words, 1);
  if (center != 0) {
    consumed = 1;
  } else {
    center = apply_flag_rule(settings.center_object != 0, on, off, toggle) ? OBJECT_SUN : OBJECT_EARTH;
  }
  // The Moon, the computed points and the cusps cannot be a centre.
  if (center < 0 || center >= BASE_OBJECT_COUNT || center == OBJECT_MOON ||
      (center >= OBJECT_NODE && center <= OBJECT_LAST_CUSP)) {
    report_out_of_range(center, "h");
    return -1;
  }
  settings.center_object = center;
  return consumed;
}

// "_p" family: progressed charts.
int process_progression_switch(int remaining, char** words, int position, bool off) {
  if (off) {
    settings.progress = false;
    return 0;
  }
  const char* word = words[0];
  int at = position + 1;
  bool solar_arc = word[at] == '0';
  if (solar_arc) ++at;
  if (word[at] == 'd') {
    if (!has_arguments(remaining, 1, "pd")) return -1;
    settings.progress = true;
    settings.solar_arc = solar_arc;
    double days = plain_real(words[1]);
    // Infinite or zero days per year give no progression.
    if (days == 0.0 || !std::isfinite(days)) {
      report_out_of_range(reported_value(days), "pd");
      return -1;
    }
    settings.progression_days = days;
    return 1;
  }
  if (!has_arguments(remaining, 3, "p")) return -1;
  settings.solar_arc = solar_arc;
  settings.progress = true;
  ChartRecord& main_chart = chart_slots[SLOT_MAIN];
  main_chart.month = parse_named_int(words[1], KIND_MONTH);
  main_chart.day = parse_named_int(words[2], KIND_DAY);
  main_chart.year = parse_named_int(words[3], KIND_YEAR);
  if (!check_date(main_chart, "p")) return -1;
  progression_jd = chart_julian_day(main_chart.month, main_chart.day, main_chart.year, 0.0,
                                    settings.default_daylight, settings.default_zone);
  return 3;
}

// "_1" and "_2": an object on the Ascendant or the Midheaven.
int process_angle_object_switch(int remaining, char** words, int position, bool off) {
  char letter = words[0][position];
  const char* name = letter == '1' ? "1" : "2";
  int consumed = 0;
  int object = next_object(remaining, words, 1);
  if (object != 0)
    consumed = 1;
  else
    object = 1;
  if (object < 0 || object >= OBJECT_COUNT) {
    report_out_of_range(object, name);
    return -1;
  }
  if (off)
    settings.object_on_angle = 0;
  else
    settings.object_on_angle = letter == '1' ? object : -object;
  return consumed;
}

// "_F": an object forced to a given zodiac position.
int process_force_switch(int remaining, char** words) {
  if (!has_arguments(remaining, 3, "F")) return -1;
  int object = parse_named_int(words[1], KIND_OBJECT);
  if (object < 0 || object >= OBJECT_COUNT) {
    report_out_of_range(object, "F");
    return -1;
  }
  int sign = parse_named_int(words[2], KIND_SIGN);
  double degrees = hm_to_decimal(plain_real(words[3]));
  double longitude = (sign - 1) * 30.0 + degrees;
  if (!(longitude >= 0.0 && longitude < 360.0)) {
    report_out_of_range(reported_value(longitude), "F");
    return -1;
  }
  forced_positions[object] = longitude + 360.0;  // 360 or more marks a forced object
  return 3;
}

// "_+" and "_-": days added to or taken from the chart's date.
int process_day_offset_switch(int remaining, char** words, int position, bool subtract) {
  const char* word = words[0];
  char ch1 = word[position] == 0 ? 0 : word[position + 1];
  const char* name = subtract ? "-" : "+";
  int consumed = 0;
  long long count = 1;
  if (remaining >= 2) {
    int value = plain_int(words[1]);
    if (value != 0) {
      count = value;
      consumed = 1;
    }
  }
  if (ch1 == 'm')
    count *= 30;
  else if (ch1 == 'y')
    count *= 365;
  long long offset = settings.day_offset + (subtract ? -count : count);
  if (offset < -MAX_DAY_OFFSET || offset > MAX_DAY_OFFSET) {
    report_out_of_range(reported_value(static_cast<double>(count)), name);
    return -1;
  }
  settings.day_offset = static_cast<int>(offset);
  return consumed;
}

// Both names of a relationship may be read from files unless "_0i" is in
// force; the special chart names read none.
bool reads_file(const char* name) {
  return std::strcmp(name, "tty") != 0 && std::strcmp(name, "nul") != 0 && std::strcmp(name, "set") != 0;
}

// "_r" family: relationship charts.
int process_relationship_switch(int remaining, char** words, int position, bool off) {
  if (off) {
    settings.relationship = RELATION_NONE;
    return 0;
  }
  const char* word = words[0];
  char ch1 = word[position + 1];
  char ch2 = ch1 == 0 ? 0 : word[position + 2];
  switch (ch1) {
    case '1':
      settings.relationship = RELATION_NONE;
      return 0;
    case '2':
      settings.relationship = RELATION_DUAL;
      return 0;
    case '3':
      settings.relationship = RELATION_TRIPLE;
      return 0;
    case '4':
      settings.relationship = RELATION_QUADRUPLE;
      return 0;
    default:
      break;
  }
  bool weighted = (ch1 == 'c' || ch1 == 'm') && ch2 == '0';
  int needed = weighted ? 4 : 2;
  if (!has_arguments(remaining, needed, "r")) return -1;
  if (settings.no_file_input && (reads_file(words[1]) || reads_file(words[2]))) {
    report_not_allowed("r");
    return -1;
  }
  switch (ch1) {
    case 'c':
      settings.relationship = RELATION_COMPOSITE;
      break;
    case 'm':
      settings.relationship = RELATION_MIDPOINT;
      break;
    case 'd':
      settings.relationship = RELATION_DIFFERENCE;
      break;
    case '0':
      settings.relationship = RELATION_DUAL;
      break;
    case 't':
      settings.relationship = RELATION_TRANSIT;
      break;
    case 'p':
      settings.relationship = RELATION_PROGRESSED;
      settings.solar_arc = ch2 == '0';
      break;
    default:
      settings.relationship = RELATION_COMPARISON;
      break;
  }
  // The second chart first, read on top of what the second slot held.
  if (!read_chart_into_slot(words[2], SLOT_SECOND, true) || !read_chart_input(words[1])) return -1;
  if (weighted) {
    int first = plain_int(words[3]);
    int second = plain_int(words[4]);
    if (first == second) first = second = 1;
    // The mean lies first / (first + second) of the way from the first
    // chart to the second: a negative weight would carry it past both charts
    // (to places beyond the poles), and weights that cancel out leave no
    // chart to count at all.
    if (first < 0 || second < 0) {
      report_out_of_range(second < 0 ? second : first, "r");
      return -1;
    }
    settings.composite_ratio1 = first;
    settings.composite_ratio2 = second;
  }
  return needed;
}

}  // namespace

int process_chart_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                         bool toggle) {
  const char* word = words[0];
  char letter = word[position];
  char ch1 = letter == 0 ? 0 : word[position + 1];
  bool on = force_on;
  bool off = force_off;
  switch (letter) {
    case 'z':
      return process_zone_switch(remaining, words, position, on, off, toggle);
    case 'q':
      return process_given_chart(remaining, words, position);
    case 'i':
      return process_input_switch(remaining, words, position);
    case 'o':
      return process_output_switch(remaining, words, position, ch1 == 's', on, off, toggle);
    case '>':
      return process_output_switch(remaining, words, position, true, on, off, toggle);
    case 'R':
      return process_restriction_switch(remaining, words, position, on, off, toggle);
    case 'C':
      settings.include_cusps = apply_flag_rule(settings.include_cusps, on, off, toggle);
      return 0;
    case 'u':
      settings.include_uranians = apply_flag_rule(settings.include_uranians, on, off, toggle);
      return 0;
    case 'U':
      // "_Uz", "_Ul", "_Un", "_Ub" store the star order letter.
      if (ch1 == 'z' || ch1 == 'l' || ch1 == 'n' || ch1 == 'b')
        settings.include_stars = ch1;
      else
        settings.include_stars = apply_flag_rule_low_bit(settings.include_stars, on, off, toggle);
      return 0;
    case 'A':
      return process_aspect_switch(remaining, words, position);
    case 'b':
      if (ch1 == '0')
        settings.seconds_precision = apply_flag_rule(settings.seconds_precision, on, off, toggle);
      else if (ch1 == 'a')
        settings.no_asteroid_ephemeris = apply_flag_rule(settings.no_asteroid_ephemeris, on, off, toggle);
      settings.use_ephemeris = apply_flag_rule(settings.use_ephemeris, on, off, toggle);
      show_seconds = settings.seconds_precision;
      return 0;
    case 'c': {
      if (!has_arguments(remaining, 1, "c")) return -1;
      int system = parse_named_int(words[1], KIND_SYSTEM);
      if (system < 0 || system >= HOUSE_SYSTEM_COUNT) {
        report_out_of_range(system, "c");
        return -1;
      }
      settings.house_system = system;
      return 1;
    }
    case 's':
      return process_zodiac_switch(remaining, words, position, on, off, toggle);
    case 'h':
      return process_center_switch(remaining, words, on, off, toggle);
    case 'p':
      return process_progression_switch(remaining, words, position, off);
    case 'x': {
      if (!has_arguments(remaining, 1, "x")) return -1;
      int factor = plain_int(words[1]);
      if (factor < 1 || factor > 30000) {
        report_out_of_range(factor, "x");
        return -1;
      }
      settings.harmonic = factor;
      return 1;
    }
    case '1':
    case '2':
      return process_angle_object_switch(remaining, words, position, off);
    case '3':
      settings.decan = apply_flag_rule(settings.decan, on, off, toggle);
      return 0;
    case 'f':
      settings.flip_houses = apply_flag_rule(settings.flip_houses, on, off, toggle);
      return 0;
    case 'G':
      settings.geodetic_houses = apply_flag_rule(settings.geodetic_houses, on, off, toggle);
      return 0;
    case 'J':
      settings.vedic_wheel = apply_flag_rule(settings.vedic_wheel, on, off, toggle);
      return 0;
    case '9':
      settings.navamsa = apply_flag_rule(settings.navamsa, on, off, toggle);
      return 0;
    case 'F':
      return process_force_switch(remaining, words);
    case '+':
      return process_day_offset_switch(remaining, words, position, false);
    case '-':
    case 0:
      return process_day_offset_switch(remaining, words, position, true);
    case 'r':
      return process_relationship_switch(remaining, words, position, off);
    default:
      report_unknown_switch(word);
      return -1;
  }
}
