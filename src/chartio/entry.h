// Chart data entry: interactive questions, old-style chart info files and
// position files.
#pragma once

#include <cstdio>

// Asks the chart questions; every answer goes into slot 0 at once.
void enter_chart_interactively();
// An old-style chart info file: month, day and year as three numbers, then
// time, zone, longitude and latitude, into slot 0. False when a value is
// missing or out of range.
bool read_old_chart_info(std::FILE* file);
// An old-style position file, into position set 0; slot 0 gets no time and
// space.
void read_old_positions(std::FILE* file);
