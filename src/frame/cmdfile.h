// Command files, and reading chart input through them.
#pragma once

#include <cstdio>

// Runs every line of a command file as switches; true when all were accepted.
bool run_command_file(const char* name, std::FILE* stream);
// Reads a chart: name is "tty" (the questions), "nul" (none needed), "set"
// (the chart of the last action or event) or a file name, of a current-style
// chart file (a command file) or an old-style one; true when a chart was
// obtained.
bool read_chart_input(const char* name);
