// The switches that supply chart data and decide how charts are computed:
// dates, times, zones and places, charts from given data, chart and output
// files, restrictions, orbs, computation options, progressions, harmonics,
// forced positions, days added and relationship charts.
#pragma once

#include <vector>

#include "data/charts.h"

// File named by the last "_o" or "_o0", for the chart file writer; none
// until one is given.
extern const char* chart_file_name;
// The comment words that followed the file name of the last "_o" (possibly
// none); each "_o" replaces the list.
extern std::vector<const char*> chart_file_words;
// Day number computed by "_qj" (scratch).
extern double julian_day_work;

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

// words[0] is the switch word and remaining counts it and the words after it;
// position is the index of its letter. Returns the number of argument words
// consumed, or a negative number after reporting an error.
int process_chart_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                         bool toggle);
