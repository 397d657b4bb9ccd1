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

// Points the text output at the named file, which replaces the file of that
// name only once end_text_redirect completes it (see OutputFile); a
// redirect still open is completed first. False, with the text output left
// on standard output, when the file can not be created.
bool redirect_text_output(const char* name);
// Completes the redirect file, if there is one, and points the text output
// at standard output again. False when the file could not take all of the
// text.
bool end_text_redirect();

// Called before anything is written: standard output going to a pipe or a
// file gets a large block buffer; a terminal keeps its own buffering.
void buffer_standard_output();
