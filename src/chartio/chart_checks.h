// The ranges a chart's values must lie in, wherever they are given.
#pragma once

#include "data/charts.h"

// The ranges a chart's values must lie in, wherever they are given.
bool valid_month(int month);
bool valid_year(int year);  // -20000 to 20000
// A day of the month; any day a month can have when month is not 1 to 12.
bool valid_day(int day, int month, int year);
bool valid_offset(double hours);  // zones and daylight offsets: -24 to 24
bool valid_longitude(double degrees);
bool valid_latitude(double degrees);
// Whether the month, day and year of chart lie in their ranges; reports the
// first that does not as a value out of range for the switch name.
bool check_date(const ChartRecord& chart, const char* name);
// A clock time given by a switch or a prompt, in H.MM: -2 < t < 24 and
// fewer than 60 minutes, with a margin far below a second.
bool valid_switch_time(double time);
// An old-style file's time, without that margin: the two decimals written
// for a time such as 12.597 read "12.60".
bool valid_file_time(double t);
