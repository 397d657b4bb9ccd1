// Chart data entry: interactive questions, chart info files and position files.
#pragma once

// name is "tty", "nul", "set" or a file name; true when a chart was obtained.
bool read_chart_input(const char* name);
