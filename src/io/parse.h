// The value parsers shared by the switch processors, the prompts and chart
// entry.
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
