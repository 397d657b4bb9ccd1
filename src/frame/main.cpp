// The program: a sequence of cycles, each a line of switches and the action
// that follows it. The first line is the command line; with the prompt
// switches on, later lines are typed at the program's own prompt.
#include "data/run_state.h"
#include "data/settings.h"
#include "frame/cycle.h"
#include "frame/switches.h"
#include "io/console.h"
#include "io/exit.h"
#include "io/parse.h"

namespace {

// The line typed at the prompt and its words: word 0, up to 30 words and
// the terminating null.
char typed_line[INPUT_LINE_SIZE];
char* typed_words[MAX_LINE_WORDS + 2];

// Stands in for a command line that does not even name the program.
char fallback_name[] = "Zodivane";
char* fallback_words[] = {fallback_name, nullptr};

}  // namespace

int main(int argc, char** argv) {
  buffer_standard_output();
  int count = argc;
  char** words = argv;
  if (count < 1 || words == nullptr || words[0] == nullptr) {
    count = 1;
    words = fallback_words;
  }
  for (;;) {
    if (settings.interactive) {
      count = prompt_command_line(typed_line, typed_words);
      words = typed_words;
    }
    program_path = words[0];
    // The words of the command line live for the whole run; a typed line is
    // overwritten by the next one, so texts kept from it must be copied.
    args_persist = !settings.interactive;
    if (process_switches(count, words)) {
      if (!settings.interactive && settings.prompt_at_start) {
        // The first typed line adds to the switches of the command line.
        settings.interactive = true;
        continue;
      }
      run_action();
    } else {
      // A line refused with no error report of its own (a chart info file in
      // no valid format, a command file that fails) has failed all the same:
      // outside the prompt loop the program ends with the error status.
      exit_program(-1);
    }
    if (settings.prompt_loop || settings.no_exit) {
      print_text("\n\n");
      reset_cycle_state();
      settings.interactive = true;
      settings.prompt_loop = true;
      continue;
    }
    exit_program(0);
  }
}
