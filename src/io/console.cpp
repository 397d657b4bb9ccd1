// The paged console writer. Every display character passes through
// print_text, which keeps the column and line counts that clipping and the
// scrolling pause depend on.
#include "io/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

#include "data/settings.h"
#include "io/exit.h"
#include "io/files.h"
#include "io/input.h"
#include "io/parse.h"
#include "io/strings.h"

std::FILE* text_out = stdout;
int text_column = 0;
int text_line_count = 0;

namespace {

// The file the text output goes to while a redirect is in force.
OutputFile redirect_file;

// The pause after a full page on the console. Only the first character of
// the answer counts; the answer "k" switches colours and special
// characters together.
void pause_scrolling() {
  const bool color_was = settings.ansi_color;
  settings.ansi_color = false;  // the prompt itself prints without colour
  char answer[INPUT_LINE_SIZE];
  read_input_line("Press return to continue scrolling", answer);
  settings.ansi_color = color_was;
  text_line_count = 0;
  switch (answer[0]) {
    case '.':
    case 'q':
      exit_program(2);  // returns only when exits are disabled
      break;
    case '8':
      settings.clip_text = !settings.clip_text;
      break;
    case 'Q':
      settings.page_rows = 0;
      break;
    case 'k':
      if (settings.ansi_color) set_text_color(-1);
      settings.ansi_color = !settings.ansi_color;
      settings.ansi_chars = settings.ansi_chars == 0 ? 1 : 0;
      break;
    default:
      break;
  }
}

}  // namespace

void print_text(const char* text) {
  if (text == nullptr) return;
  if (!settings.clip_text) {
    // Unclipped, only the newlines count: the text goes out a line at a
    // time, or whole where no page can fill.
    const char* end = text + std::strlen(text);
    const bool counted = text_out == stdout;
    const char* line = text;
    for (;;) {
      const char* newline =
          static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
      if (newline == nullptr) break;
      line = newline + 1;
      text_column = 0;
      if (!counted) continue;
      ++text_line_count;
      if (settings.page_rows > 0 && text_line_count >= settings.page_rows) {
        fwrite_unlocked(text, 1, static_cast<std::size_t>(line - text), text_out);
        pause_scrolling();
        // The answer may have switched clipping on for the rest.
        print_text(line);
        return;
      }
    }
    text_column += static_cast<int>(end - line);
    fwrite_unlocked(text, 1, static_cast<std::size_t>(end - text), text_out);
    return;
  }
  // Characters go out in runs between the places where one is dropped or a
  // page is full, in the order they come.
  const char* run = text;
  const char* p = text;
  for (; *p != '\0'; ++p) {
    if (*p != '\n') {
      ++text_column;
      // The column counts dropped characters too, so the rest of a clipped
      // line stays dropped up to its newline.
      if (settings.clip_text && text_column >= settings.screen_columns) {
        fwrite_unlocked(run, 1, static_cast<std::size_t>(p - run), text_out);
        run = p + 1;
      }
      continue;
    }
    // Only lines on the console fill its page: lines that go to a redirect
    // file were never seen, so they must not bring up the pause later.
    if (text_out == stdout) ++text_line_count;
    text_column = 0;
    if (text_out == stdout && settings.page_rows > 0 && text_line_count >= settings.page_rows) {
      fwrite_unlocked(run, 1, static_cast<std::size_t>(p + 1 - run), text_out);
      run = p + 1;
      pause_scrolling();
    }
  }
  fwrite_unlocked(run, 1, static_cast<std::size_t>(p - run), text_out);
}

void print_formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Most pieces fit this room; a longer one is formatted again at its length.
  char room[256];
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(room, sizeof room, format, copy);
  va_end(copy);
  if (size > 0 && size < static_cast<int>(sizeof room)) {
    print_text(room);
  } else if (size > 0) {
    const std::string text = format_string_list(format, args);
    print_text(text.c_str());
  }
  va_end(args);
}

void print_char(int ch) {
  const char text[2] = {static_cast<char>(ch), '\0'};
  if (text[0] == '\0') return;  // a terminator would end the text at once
  print_text(text);
}

void print_char_repeated(int ch, int count) {
  for (int i = 0; i < count; ++i) print_char(ch);
}

void print_to_screen(const char* text) {
  std::FILE* const saved = text_out;
  text_out = stdout;
  print_text(text);
  text_out = saved;
}

void set_text_color(int color) {
  if (!settings.ansi_color || color == -2) return;
  // Escape characters take no room on the screen: they neither count towards
  // clipping nor move the column.
  const int saved_column = text_column;
  text_column = 0;
  if (color == -1) {
    print_formatted("%c[0m", 27);
  } else {
    print_formatted("%c[%c;%dm", 27, color > 7 ? '1' : '0', 30 + (color & 7));
  }
  text_column = saved_column;
}

bool redirect_text_output(const char* name) {
  end_text_redirect();
  if (!redirect_file.open(name, "w")) return false;
  text_out = redirect_file.get();
  return true;
}

bool end_text_redirect() {
  if (text_out == redirect_file.get()) text_out = stdout;
  return !redirect_file || redirect_file.commit();
}

void buffer_standard_output() {
#if __has_include(<unistd.h>)
  // A table of ten years is half a megabyte: in blocks of 64 KiB it takes a
  // few writes instead of the hundred and more of the C library's 4 KiB.
  // (The buffer outlives main, for the flush at exit.)
  static char buffer[1 << 16];
  if (isatty(fileno(stdout)) == 0) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
#endif
}
