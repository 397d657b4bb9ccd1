// The error reports, notices and warnings; every layer prints its messages
// through these.
#pragma once

// The fatal error printer: "program: message" in red on standard error,
// then exit_program(-1), which returns inside the prompt loop.
void report_error(const char* message);
void report_too_few(const char* name);
void report_out_of_range(int value, const char* name);
void report_not_allowed(const char* name);
void report_unknown_switch(const char* word);
void report_ephemeris_error(const char* file_name, long position);
// A notice in yellow, a warning in red, each on a line of its own on standard
// error.
void print_notice(const char* text);
void print_warning(const char* text);
// "Zodivane: Not enough memory for <what> (<size> bytes).", as a warning.
void print_memory_warning(const char* what, long size);
