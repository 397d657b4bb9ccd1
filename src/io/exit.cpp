// The exit routine: the last words, the colour reset and the status.
#include "io/exit.h"

#include <cstdio>
#include <cstdlib>

#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"

void leave_program(int code) {
  // The last words never stop at the scrolling prompt: nothing is read any
  // more, and end of input at that prompt is what may have brought us here.
  settings.page_rows = 0;
  if (code == 2) {
    text_out = stdout;
    set_text_color(15);  // White
    print_formatted("\n%s %s exited.\n", PROGRAM_NAME, PROGRAM_VERSION);
  }
  if (settings.ansi_color) print_formatted("%c[0m", 27);
  int status = code < 0 ? -code : code;
  // A run that ends in the middle of an action keeps what it wrote to the
  // redirect file up to there, as a whole file.
  if (!end_text_redirect()) {
    std::fprintf(stderr, "%s: File %s can not be written completely.\n", PROGRAM_NAME,
                 redirect_file_name != nullptr ? redirect_file_name : "");
    if (status == 0) status = 1;
  }
  // Displays that never reached standard output (a full disk behind a shell
  // redirection) are a failure, not a normal end.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "%s: Standard output can not be written completely.\n", PROGRAM_NAME);
    if (status == 0) status = 1;
  }
  std::exit(status);
}

void exit_program(int code) {
  if (settings.no_exit) return;
  // An error inside the prompt loop ends the cycle, not the program.
  if (code == -1 && settings.prompt_loop) {
    return;
  }
  leave_program(code);
}
