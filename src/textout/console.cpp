/*
 * Sends display text to text_out, with the print helpers all funnelling through print_text, while
 * notices and warnings go to stderr.
 */
#include "textout/console.h"

#include <cstdarg>
#include <string>

// Placeholder writer until the paged console lands.
std::FILE* text_out = stdout;
int text_column = 0;
int text_line_count = 0;

void print_text(const char* text) { std::fputs(text, text_out); }
void print_formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // Measuring consumes an argument list, so it runs on a copy and args stays fresh for the second
  // pass.
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // The extra byte holds the terminator; a negative size, meaning failure, leaves room for an
  // empty string only.
  std::string buffer(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  print_text(buffer.c_str());
}
void print_char(int ch) {
  char text[2] = {static_cast<char>(ch), 0};
  print_text(text);
}
void print_char_repeated(int ch, int count) {
  // A zero or negative count prints nothing.
  for (int i = 0; i < count; ++i) print_char(ch);
}
void print_to_screen(const char* text) { print_text(text); }
void set_text_color(int) {}
void print_notice(const char* text) { std::fprintf(stderr, "%s\n", text); }
void print_warning(const char* text) { std::fprintf(stderr, "%s\n", text); }
