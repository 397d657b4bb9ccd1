/*
 * Prints the main chart's month as one block of weeks, or its year as four bands of three blocks
 * side by side. Both walk a weekday column from 0 (Sunday) to 6 and share the helpers for titles,
 * empty cells and day cells. The month is printed straight through, while a band must interleave
 * its months row by row and so keeps a start column, last day and current day for each.
 */
#include "textcharts/calendar.h"

#include <cstring>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/tables.h"
#include "io/console.h"

namespace {

constexpr int SATURDAY = 6;
// Columns of a month block: 21 for the days, 2 between blocks.
constexpr int BLOCK_TITLE_WIDTH = 18;

int weekend_color() {
  return rainbow_colors[1];
}
int chart_day_color() {
  return rainbow_colors[4];
}

// The month's name centred over its block, and the year.
void print_month_title(int month, int year, int& indent) {
  // indent goes back to the caller, which needs it to pad the title to the block's width. "May"
  // gets (16 - 3) / 2 = 6 blanks.
  const int length = static_cast<int>(std::strlen(month_names[month]));
  indent = (16 - length) / 2;
  print_char_repeated(' ', indent);
  print_formatted("%s%5d", month_names[month], year);
}

// One "--" cell of a day outside the month, weekends in their colour, ended
// by end (a blank or a newline).
void print_empty_cell(int column, char end) {
  const bool weekend = column == 0 || column == SATURDAY;
  if (weekend) set_text_color(weekend_color());
  print_text("--");
  if (weekend) set_text_color(-1);
  print_char(end);
}

// One day number, the chart's day or a weekend in its colour, then end.
void print_day_cell(int day, int column, bool is_chart_day, char end) {
  int color = -1;
  // The chart's day is tested first, so its colour wins on a weekend; -1 means no colour change.
  if (is_chart_day)
    color = chart_day_color();
  else if (column == 0 || column == SATURDAY)
    color = weekend_color();
  if (color != -1) set_text_color(color);
  print_formatted("%2d", day);
  if (color != -1) set_text_color(-1);
  print_char(end);
}

}  // namespace

void print_calendar_month() {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  const int month = chart.month, year = chart.year;
  // A chart given by its positions alone has no month to show.
  if (month < 1 || month > 12) return;
  set_text_color(15);
  int indent;
  print_month_title(month, year, indent);
  print_text("\n");
  for (int w = 0; w <= SATURDAY; ++w)
    print_formatted("%c%c%c", weekday_names[w][0], weekday_names[w][1], w == SATURDAY ? '\n' : ' ');

  int w = day_of_week(month, 1, year);
  set_text_color(-1);
  for (int column = 0; column < w; ++column) print_empty_cell(column, ' ');
  for (int d = 1; d <= days_in_month(month, year); d = add_days_across_reform(month, d, year, 1)) {
    const bool saturday = w == SATURDAY;
    print_day_cell(d, w, d == chart.day, saturday ? '\n' : ' ');
    w = saturday ? 0 : w + 1;
  }
  // After a final Saturday w is back at 0 and the line has already ended, so no filler week is
  // printed.
  if (w > 0) {
    for (int column = w; column <= SATURDAY; ++column)
      print_empty_cell(column, column == SATURDAY ? '\n' : ' ');
  }
  set_text_color(-1);
}

void print_calendar_year() {
  const ChartRecord& chart = chart_slots[SLOT_MAIN];
  const int year = chart.year;
  int w = day_of_week(1, 1, year);
  for (int band = 0; band < 4; ++band) {
    int start[3], count[3], day[3];
    set_text_color(15);
    for (int k = 0; k < 3; ++k) {
      const int month = 3 * band + k + 1;
      int indent;
      print_month_title(month, year, indent);
      // The year takes 5 columns, so padding to 18 makes 23, the width of seven 3-character cells
      // plus the gap.
      if (k < 2)
        print_char_repeated(' ',
                            BLOCK_TITLE_WIDTH - indent - static_cast<int>(std::strlen(month_names[month])));
    }
    print_text("\n");
    for (int k = 0; k < 3; ++k) {
      const int month = 3 * band + k + 1;
      for (int d = 0; d <= SATURDAY; ++d)
        print_formatted("%c%c%c", weekday_names[d][0], weekday_names[d][1],
                        k == 2 && d == SATURDAY ? '\n' : ' ');
      if (k < 2) print_text("  ");
      start[k] = ((w % 7) + 7) % 7;
      count[k] = days_in_month(month, year);
      day[k] = 0;
      // w carries the weekday into the next month, so it must grow by the days that really
      // occurred. October 1582 starts on Monday (1) and has 21, giving 22 % 7 = 1, a Monday for
      // November.
      w += days_in_month_reform(month, year);
    }
    // Six rows hold the longest case, 6 empty cells plus 31 days; shorter months are filled with
    // empty cells so the blocks stay aligned.
    for (int row = 0; row < 6; ++row) {
      for (int k = 0; k < 3; ++k) {
        const int month = 3 * band + k + 1;
        int column = 0;
        if (row == 0) {
          for (; column < start[k]; ++column) print_empty_cell(column, ' ');
        }
        set_text_color(-1);
        for (; column <= SATURDAY && day[k] < count[k]; ++column) {
          // day starts at 0, so stepping before printing yields 1 first.
          day[k] = add_days_across_reform(month, day[k], year, 1);
          const bool is_chart_day = day[k] == chart.day && month == chart.month;
          print_day_cell(day[k], column, is_chart_day, k == 2 && column == SATURDAY ? '\n' : ' ');
        }
        for (; column <= SATURDAY; ++column)
          print_empty_cell(column, k == 2 && column == SATURDAY ? '\n' : ' ');
        if (k < 2) print_text("  ");
      }
    }
    if (band < 3) print_text("\n");
  }
  set_text_color(-1);
}
