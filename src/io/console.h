// The single console writer: every display character passes through
// print_text, which counts columns and lines, clips and pauses.
#pragma once

#include <cstdio>

extern std::FILE* text_out;  // standard output, or the redirect file
extern int text_column;
extern int text_line_count;  // newlines on the console since the last pause or reset

void print_text(const char* text);
// printf-style formatting into print_text; any length.
void print_formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void print_char(int ch);
void print_char_repeated(int ch, int count);
void print_to_screen(const char* text);
void set_text_color(int color);
