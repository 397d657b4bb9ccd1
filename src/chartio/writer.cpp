#include "chartio/writer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/files.h"
#include "io/messages.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

// The command-file reader takes at most 255 characters a line; the name and
// place line "-zi "name" "place"" spends nine of them on the switch, the
// blanks and the quotes.
constexpr std::size_t LINE_LIMIT = 255;
constexpr std::size_t TEXTS_LIMIT = LINE_LIMIT - 9;

// A text as it may stand in a chart file. A control character would end the
// line and let the rest be read as switches, so it becomes a blank; in a
// quoted word a double quote would end the word early, so it becomes an
// apostrophe (a comment line ignores its quotes, and keeps them). The text
// is cut to limit bytes, never inside a UTF-8 character. changed is set
// when the text had to be altered.
std::string file_safe_text(const char* text, std::size_t limit, bool quoted, bool& changed) {
  std::string safe;
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    unsigned char ch = static_cast<unsigned char>(*p);
    if (ch == '"' && quoted)
      safe += '\'';
    else if (ch < 32 || ch == 127)
      safe += ' ';
    else
      safe += static_cast<char>(ch);
    changed = changed || safe.back() != *p;
  }
  if (safe.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    safe.resize(cut);
    changed = true;
  }
  return safe;
}

// The name and place, shortened together so that their line fits.
void append_names(std::string& out, const ChartRecord& chart, bool& changed) {
  std::string name = file_safe_text(chart.name, LINE_LIMIT, true, changed);
  std::string place = file_safe_text(chart.location, LINE_LIMIT, true, changed);
  if (name.size() + place.size() > TEXTS_LIMIT) {
    const std::size_t half = TEXTS_LIMIT / 2;
    std::size_t name_room = name.size() <= half    ? name.size()
                            : place.size() <= half ? TEXTS_LIMIT - place.size()
                                                   : half;
    name = file_safe_text(name.c_str(), name_room, true, changed);
    place = file_safe_text(place.c_str(), TEXTS_LIMIT - name.size(), true, changed);
  }
  out += format_string("%czi \"%s\" \"%s\"\n", '-', name.c_str(), place.c_str());
}

// The comment lines: each word of the "_o" switch after a prefix, "; " in
// the current style and nothing in the old, in a line of the whole length
// the reader takes.
void append_comments(std::string& out, const char* prefix, bool& changed) {
  const std::size_t room = LINE_LIMIT - std::string(prefix).size();
  for (const char* word : chart_file_words)
    out += format_string("%s%s\n", prefix, file_safe_text(word, room, false, changed).c_str());
}

// The first three letters of a name, blank-padded: the code by which the
// readers know an object or a sign.
void append_code(std::string& out, const char* name) {
  bool ended = false;
  for (int i = 0; i < 3; ++i) {
    ended = ended || name[i] == '\0';
    out += ended ? ' ' : name[i];
  }
}

int whole_degrees(double x) {
  return std::fabs(x) < 1.0e9 ? static_cast<int>(x) : 0;
}

// The old-style longitude after an object's code: degrees within the sign,
// sign number and minutes.
void append_old_longitude(std::string& out, double longitude) {
  out += format_string(": %2d %2d %10.7f\n", whole_degrees(longitude) % 30, whole_degrees(longitude) / 30 + 1,
                       (longitude - std::floor(longitude)) * 60.0);
}

// True for the zone the cast gave a chart in local mean time: the longitude
// over 15, to the second. "+8:09" holds whole minutes only and would read
// back up to a minute of time off; "LMT" gives the very same zone again.
bool local_mean_zone(const ChartRecord& chart) {
  double a = std::fabs(chart.zone);
  double minutes = (a - std::floor(a)) * 100.0;
  bool whole_minutes = std::fabs(minutes - std::round(minutes)) < 1.0e-6;
  return !whole_minutes && chart.zone == decimal_to_hm(hm_to_decimal(chart.longitude) / 15.0);
}

void append_chart_info(std::string& out, const ChartRecord& chart, bool& changed) {
  // A time below 0 or of 24:00 is written on the day it falls in, so that
  // the 12-hour dial of the file reads back as the same moment.
  int month = chart.month, day = chart.day, year = chart.year;
  double time = chart.time;
  move_time_into_day(month, day, year, time);
  if (settings.old_style_files) {
    // Local mean time without daylight saving reads back as the zone 24.
    double zone =
        local_mean_zone(chart) && chart.daylight == 0.0 ? ZONE_LOCAL_MEAN : chart.zone - chart.daylight;
    out += format_string("%d\n%d\n%d\n%.2f\n%.2f\n%.2f\n%.2f\n", month, day, year, time, zone,
                         chart.longitude, chart.latitude);
    append_comments(out, "", changed);
    return;
  }
  // The formatters write plain ASCII with ":" between degrees and minutes.
  int saved_chars = settings.ansi_chars;
  settings.ansi_chars = 0;
  out += format_string("@0102  ; %s chart info.\n", PROGRAM_NAME);
  // Zone and daylight are negated so that the printed sign reads back as
  // the stored value.
  std::string daylight = chart.daylight == 0.0   ? "ST"
                         : chart.daylight == 1.0 ? "DT"
                                                 : format_zone(-chart.daylight);
  std::string clock = format_time(time);
  std::string zone = local_mean_zone(chart) ? "LMT" : format_zone(-chart.zone);
  std::string place = format_location(chart.longitude, chart.latitude);
  const char* name = month_names[month >= 1 && month <= 12 ? month : 1];
  out += format_string("%cqb %c%c%c %d %d %s %s %s %s\n", '-', name[0], name[1], name[2], day, year,
                       clock.c_str(), daylight.c_str(), zone.c_str(), place.c_str());
  settings.ansi_chars = saved_chars;
  append_names(out, chart, changed);
  append_comments(out, "; ", changed);
}

void append_positions(std::string& out, const ChartRecord& chart, bool& changed) {
  const PositionSet& set = position_sets[SET_CURRENT];
  if (settings.old_style_files) {
    // The planets and minor bodies, the Node, Fortune, the Midheaven, the
    // Ascendant, the Vertex and, when included, the Uranians.
    int objects[28] = {};
    int count = 0;
    for (int o = 1; o <= 15; ++o) objects[count++] = o;
    for (int o : {16, 18, 30, 21, 19}) objects[count++] = o;
    if (settings.include_uranians)
      for (int o = 33; o <= 40; ++o) objects[count++] = o;
    for (int k = 0; k < count; ++k) {
      int o = objects[k];
      double L = set.longitude[o];
      double B = set.latitude[o];
      append_code(out, object_names[o]);
      append_old_longitude(out, L);
      double whole = std::floor(std::fabs(B));
      out += format_string("[%c]: %3d %12.8f\n", set.velocity[o] >= 0.0 ? 'D' : 'R',
                           whole_degrees(B < 0.0 ? -whole : whole), (B - std::trunc(B)) * 60.0);
    }
    for (int c = 1; c <= 6; ++c) {
      out += format_string("H_%c", 'a' + c - 1);
      append_old_longitude(out, set.cusp[c]);
    }
    append_comments(out, "", changed);
    return;
  }
  out += format_string("@0203  ; %s chart positions.\n", PROGRAM_NAME);
  append_names(out, chart, changed);
  for (int o = 1; o < OBJECT_COUNT; ++o) {
    bool cusp = o >= 21 && o <= 32;
    if (object_restricted[o] && !cusp) continue;
    // Cusps 4 to 9 are written from the cusp list, which "_YF" fills for them.
    double L = (o >= 24 && o <= 29) ? set.cusp[o - 20] : set.longitude[o];
    double B = set.latitude[o];
    out += "-YF ";
    if (o <= 40)
      append_code(out, object_names[o]);
    else
      out += format_string("%3d", o);
    int sign = whole_degrees(L) / 30 + 1;
    out += format_string(":%3d ", whole_degrees(L) % 30);
    append_code(out, sign_names[wrap_house(sign)]);
    out += format_string("%13.9f,", (L - std::floor(L)) * 60.0);
    // A latitude between -1 and 0 has no whole degrees; "-0" keeps its sign.
    if (B < 0.0 && whole_degrees(B) == 0)
      out += "  -0";
    else
      out += format_string("%4d", whole_degrees(B));
    out += format_string("%13.9f,", (std::fabs(B) - std::floor(std::fabs(B))) * 60.0);
    double distance = 999.0;
    if (o <= 40) {
      distance = std::sqrt(space_x[o] * space_x[o] + space_y[o] * space_y[o] + space_z[o] * space_z[o]);
      if (o == 2 && !settings.use_ephemeris) distance = 0.0026;
    }
    out += format_string("%14.9f%14.9f\n", set.velocity[o] * DEGREES_PER_RADIAN, distance);
  }
  append_comments(out, "; ", changed);
}

}  // namespace

bool write_chart_files() {
  if (settings.no_file_output || chart_file_name == nullptr) return false;
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  // A chart built from positions alone has no date to write; refuse it
  // before the file is opened, so that an existing file is left intact.
  if (!settings.write_positions && chart.month <= 0) {
    report_error("Can't output chart with no time/space to file.");
    return false;
  }
  std::string text;
  bool changed = false;
  if (settings.write_positions)
    append_positions(text, chart, changed);
  else
    append_chart_info(text, chart, changed);

  OutputFile file;
  if (!file.open(chart_file_name, "w")) {
    std::string message = std::string("File ") + chart_file_name + " can not be created.";
    report_error(message.c_str());
    return false;
  }
  std::fwrite(text.data(), 1, text.size(), file.get());
  // A full disk: the file keeps what it held, and no cut file passes for a
  // whole one.
  if (!file.commit()) {
    std::string message = std::string("File ") + chart_file_name + " can not be written completely.";
    report_error(message.c_str());
    return false;
  }
  if (changed) print_warning("Some text was shortened or changed to fit the chart file.");
  return true;
}
