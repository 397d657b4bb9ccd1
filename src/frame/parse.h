// Value parsers, prompted input and the error reports shared by the switch
// processors and chart entry.
#pragma once

#include <cstddef>

// What a text is read as; both parsers and the question routines take one.
enum ValueKind : int {
  KIND_NUMBER = 0,
  KIND_MONTH = 1,
  KIND_DAY = 2,
  KIND_YEAR = 3,
  KIND_TIME = 4,
  KIND_DAYLIGHT = 5,
  KIND_ZONE = 6,
  KIND_LONGITUDE = 7,
  KIND_LATITUDE = 8,
  KIND_OBJECT = 9,
  KIND_ASPECT = 10,
  KIND_SYSTEM = 11,
  KIND_SIGN = 12,
  KIND_COLOR = 13,
};

// parse_real_value's answer for a text that is not a number.
constexpr double NO_VALUE = 10000.0;

// Size of a typed-line buffer: 254 characters are read, plus room for the
// newline and the terminator.
constexpr std::size_t INPUT_LINE_SIZE = 256;

// The plain integer of a text: an optional sign and the leading digits, 0
// when there are none, held to the range of int.
int plain_int(const char* text);
// The plain real of a text: its leading decimal number (sign, digits,
// fraction, exponent), 0 when there is none. Never a NaN; an exponent too
// large gives an infinity, which every range check refuses.
double plain_real(const char* text);

int parse_named_int(const char* text, int kind);
double parse_real_value(const char* text, int kind);

// Prints prompt and " > " on standard output and reads one line into buffer
// (INPUT_LINE_SIZE bytes). End of input leaves the program with status 2.
void read_input_line(const char* prompt, char* buffer);
int ask_int(const char* prompt, int low, int high, int kind);
double ask_real(const char* prompt, double low, double high, int kind);

// The fatal error printer: "program: message" in red on standard error,
// then exit_program(-1), which returns inside the prompt loop.
void report_error(const char* message);
void report_too_few(const char* name);
void report_out_of_range(int value, const char* name);
void report_not_allowed(const char* name);
void report_unknown_switch(const char* word);
void report_ephemeris_error(const char* file_name, long position);

// size bytes from the heap (release with std::free); none when memory runs
// out, after the warning "Not enough memory for <what>" when what is given.
void* allocate_memory(long size, const char* what);

// A copy of text that stays valid for the rest of the run; never null.
const char* persist_string(const char* text);
// The file name part of path, without its extension; valid until the next call.
const char* program_base_name(const char* path);
