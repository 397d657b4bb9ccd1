// The error reports, notices and warnings every layer prints through.
#include "io/messages.h"

#include <cstdio>

#include "data/tables.h"
#include "io/console.h"
#include "io/exit.h"
#include "io/strings.h"

// Exit code -1 becomes status 1 if the program ends. With settings.no_exit set or inside the
// prompt loop, exit_program returns, so callers must be ready to carry on after the report.
void report_error(const char* message) {
  set_text_color(9);  // Red
  std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message);
  exit_program(-1);
  set_text_color(-1);
}

// The dash is added here, so name comes without it: "a" is reported as "-a".
void report_too_few(const char* name) {
  report_error(format_string("Too few options to switch %c%s", '-', name).c_str());
}

void report_out_of_range(int value, const char* name) {
  report_error(format_string("Value %d passed to switch %c%s out of range.\n", value, '-', name).c_str());
}

void report_not_allowed(const char* name) {
  report_error(format_string("The switch %c%s is not allowed now.\n", '-', name).c_str());
}

void report_unknown_switch(const char* word) {
  report_error(format_string("Unknown switch '%s'", word).c_str());
}

// A negative position means the file was not found; 0 and above is the offset of a failed seek.
// Both are warnings, so the caller goes on.
void report_ephemeris_error(const char* file_name, long position) {
  if (position < 0) {
    print_warning(format_string("Ephemeris file %s not found.\n", file_name).c_str());
  } else {
    print_warning(format_string("Seek error in file %s at position %ld.\n", file_name, position).c_str());
  }
}

void print_notice(const char* text) {
  set_text_color(11);  // Yellow
  std::fprintf(stderr, "%s\n", text);
  set_text_color(-1);
}

// Unlike report_error, this never calls exit_program; ask_int and ask_real rely on that to repeat
// their question.
void print_warning(const char* text) {
  set_text_color(9);  // Red
  std::fprintf(stderr, "%s\n", text);
  set_text_color(-1);
}

// Puts the program's name in the text itself, because print_warning adds none.
void print_memory_warning(const char* what, long size) {
  print_warning(format_string("%s: Not enough memory for %s (%ld bytes).", PROGRAM_NAME, what, size).c_str());
}
