#include "textcharts/ephemeris_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/daily_positions.h"
#include "calc/events.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

// Collects a row's text and hands it to the console in one piece; a colour
// change sends what was collected first, and costs nothing without colours.
class RowText {
 public:
  RowText() { text_.reserve(1024); }
  void add(const char* piece) { text_ += piece; }
  void add(const char* piece, std::size_t length) { text_.append(piece, length); }
  void color(int c) {
    if (!settings.ansi_color) return;
    flush();
    set_text_color(c);
  }
  void flush() {
    if (text_.empty()) return;
    print_text(text_.c_str());
    text_.clear();
  }

 private:
  std::string text_;
};

// The heading of a month: the date title over the dates and their blank,
// then each object's first four letters over its column.
void print_heading(const ObjectList& objects) {
  std::string line = settings.date_dmy ? "Dy/Mo/Yr " : "Mo/Dy/Yr ";
  const int trailing = settings.parallels ? (show_seconds ? 3 : 2) : (show_seconds ? 4 : 1);
  for (int n = 0; n < objects.count; ++n) {
    const char* name = object_names[objects.object[n]];
    line += show_seconds ? "    " : "  ";
    bool ended = false;
    for (int c = 0; c < 4; ++c) {
      ended = ended || name[c] == '\0';
      line += ended ? ' ' : name[c];
    }
    line.append(trailing, ' ');
  }
  line += '\n';
  print_text(line.c_str());
}

// Appends one object's entry of a row: its position (or latitude with
// parallels), then "." when it is retrograde.
void add_entry(RowText& row, int object, const PositionSet& set) {
  const double longitude = set.longitude[object];
  char cell[32];
  if (settings.parallels) {
    row.color(object_colors[object]);
    row.add(format_signed_degrees(set.latitude[object]));
  } else if (show_seconds) {
    // The element colour of the sign, as every coloured position.
    row.color(element_colors[static_cast<int>(longitude / 30.0) % 4]);
    row.add(format_position(longitude));
    row.color(-1);
  } else {
    row.color(object_colors[object]);
    // Whole degrees and minutes cut, not rounded, whatever the position mode.
    const int whole = static_cast<int>(longitude);
    const int sign = whole / 30 + 1;
    const int degree = whole - 30 * (sign - 1);
    // (For a longitude of 0 or more the whole degrees are its floor.)
    const double floor = longitude >= 0.0 ? static_cast<double>(whole) : std::floor(longitude);
    const int minute = static_cast<int>((longitude - floor) * 60.0);
    if (sign >= 1 && sign <= 12 && degree >= 0 && minute >= 0 && minute <= 59) {
      // "%2d%s%02d" and the motion mark written out: the table's hot loop
      // formats some 60,000 of these.
      cell[0] = degree >= 10 ? static_cast<char>('0' + degree / 10) : ' ';
      cell[1] = static_cast<char>('0' + degree % 10);
      cell[2] = sign_abbrevs[sign][0];
      cell[3] = sign_abbrevs[sign][1];
      cell[4] = static_cast<char>('0' + minute / 10);
      cell[5] = static_cast<char>('0' + minute % 10);
      cell[6] = set.velocity[object] < 0.0 ? '.' : ' ';
      row.add(cell, 7);
      return;
    }
    std::snprintf(cell, sizeof cell, "%2d%s%02d", degree, sign_abbrevs[wrap_house(sign)], minute);
    row.add(cell);
  }
  row.add(set.velocity[object] < 0.0 ? "." : " ");
}

void print_month(int month, int year, const ObjectList& objects) {
  print_heading(objects);
  RowText row;
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int day = 1; day <= days_in_month(month, year); day = add_days_across_reform(month, day, year, 1)) {
    cast_day_at_main_time(month, day, year);
    row.add(format_date(month, day, year, -1));
    row.add(" ", 1);
    for (int n = 0; n < objects.count; ++n) add_entry(row, objects.object[n], set);
    row.add("\n", 1);
    row.flush();
    set_text_color(-1);
  }
}

}  // namespace

void print_ephemeris() {
  const ChartRecord& main = chart_slots[SLOT_MAIN];
  const ObjectList objects = ephemeris_objects();
  if (settings.search_years > 0) {
    const long long last_year =
        std::min<long long>(main.year + static_cast<long long>(settings.search_years) - 1, SEARCH_YEAR_LIMIT);
    for (long long y = main.year; y <= last_year; ++y) {
      for (int month = 1; month <= 12; ++month) {
        if (y > main.year || month > 1) print_text("\n");
        print_month(month, static_cast<int>(y), objects);
      }
    }
  } else if (main.month >= 1 && main.month <= 12) {
    // (A chart given by its positions alone has no month to tabulate.)
    print_month(main.month, main.year, objects);
  }
  recast_main_chart();
}
