// Prompted input: one typed line, and the questions that repeat until the
// answer is in range.
#include "io/input.h"

#include <cstdio>

#include "io/console.h"
#include "io/exit.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"

void read_input_line(const char* prompt, char* buffer) {
  std::FILE* const saved = text_out;
  text_out = stdout;
  print_text(prompt);
  set_text_color(11);  // Yellow
  print_text(" > ");
  set_text_color(-1);
  std::fflush(stdout);
  // At most 254 characters are kept; the rest of a longer line is read and
  // dropped, so that it is not taken for the answer to the next question.
  std::size_t length = 0;
  int ch = std::fgetc(stdin);
  if (ch == EOF) {
    text_out = saved;
    exit_program(2);
    // Exits may be disabled, but nothing more can ever be read: leave anyway.
    leave_program(2);
  }
  while (ch != EOF && ch != '\n') {
    if (length < INPUT_LINE_SIZE - 2) buffer[length++] = static_cast<char>(ch);
    ch = std::fgetc(stdin);
  }
  while (length > 0 && static_cast<unsigned char>(buffer[length - 1]) <= 31) --length;
  buffer[length] = '\0';
  text_out = saved;
  text_column = 0;
}

int ask_int(const char* prompt, int low, int high, int kind) {
  char answer[INPUT_LINE_SIZE];
  for (;;) {
    read_input_line(prompt, answer);
    const int value = parse_named_int(answer, kind);
    if (value >= low && value <= high) return value;
    print_warning(format_string("Value %d out of range from %d to %d.", value, low, high).c_str());
  }
}

double ask_real(const char* prompt, double low, double high, int kind) {
  char answer[INPUT_LINE_SIZE];
  for (;;) {
    read_input_line(prompt, answer);
    const double value = parse_real_value(answer, kind);
    if (value >= low && value <= high) return value;
    print_warning(format_string("Value %.0f out of range from %.0f to %.0f.", value, low, high).c_str());
  }
}
