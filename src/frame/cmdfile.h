// Command files and the search for data files.
#pragma once

#include <cstdio>

// Opens name through the data-file search; mode 0 reads text, 1 reads binary,
// 2 writes text, 3 writes binary. Returns null when nothing was found.
std::FILE* open_data_file(const char* name, int mode);
// Runs every line of a command file as switches; true when all were accepted.
bool run_command_file(const char* name, std::FILE* stream);
