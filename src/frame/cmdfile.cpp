// Command files (text files of switch lines) and the search for every file
// the program reads.
#include "frame/cmdfile.h"

#include <cstdio>
#include <string>

#include "chartio/entry.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/tables.h"
#include "frame/cycle.h"
#include "frame/switches.h"
#include "io/files.h"
#include "io/messages.h"
#include "io/strings.h"

namespace {

// Longest line of a command file; the rest of a longer line is a line of
// its own.
constexpr int COMMAND_LINE_LIMIT = 255;

// Command files may read chart files that are command files themselves, but
// a file that reads itself would never end.
constexpr int COMMAND_FILE_DEPTH_LIMIT = 32;
int command_file_depth = 0;

}  // namespace

bool run_command_file(const char* name, std::FILE* stream) {
  if (name == nullptr) name = "";
  FileHandle opened;
  if (stream == nullptr) {
    opened.reset(open_data_file(name, 0));
    if (!opened) return false;
    stream = opened.get();
  }

  const int first = std::fgetc(stream);
  if (first != EOF) std::ungetc(first, stream);
  if (first != '@') {
    const std::string message = std::string("The command file '") + name +
                                "' is not in any valid format (character " + std::to_string(first) + ").";
    print_warning(message.c_str());
    return false;
  }
  if (command_file_depth >= COMMAND_FILE_DEPTH_LIMIT) {
    print_warning((std::string("Command files nested too deeply - file '") + name + "' ignored.").c_str());
    return false;
  }

  // Each line is split in the same buffer, so texts kept from a line must be
  // copied before the next one is read.
  const bool persist_was = args_persist;
  args_persist = false;
  ++command_file_depth;
  bool accepted = true;
  char line[COMMAND_LINE_LIMIT + 1];
  char* words[MAX_LINE_WORDS + 2];
  for (;;) {
    int ch = std::fgetc(stream);
    while (ch != EOF && ch < 32) ch = std::fgetc(stream);
    if (ch == EOF) break;
    int length = 0;
    while (ch != EOF && ch >= 32 && length < COMMAND_LINE_LIMIT) {
      line[length++] = static_cast<char>(ch);
      ch = std::fgetc(stream);
    }
    // The character that ended the line is left for the next round, where a
    // line end is skipped and any other character starts the next line.
    if (ch != EOF) std::ungetc(ch, stream);
    line[length] = '\0';
    const int count = split_command_line(line, words);
    if (!process_switches(count, words)) {
      accepted = false;
      break;
    }
  }
  --command_file_depth;
  args_persist = persist_was;
  return accepted;
}

bool read_chart_input(const char* name) {
  const std::string which = name != nullptr ? name : "";
  if (which == "nul") {
    chart_given = true;
    return true;
  }
  if (which == "set") {
    chart_given = true;
    chart_slots[SLOT_CURRENT] = chart_slots[SLOT_EVENT];
    return true;
  }
  if (which == "tty") {
    enter_chart_interactively();
    chart_given = true;
    return true;
  }
  const FileHandle file{open_data_file(which.c_str(), 1)};
  if (!file) return false;
  chart_given = true;
  int first = std::fgetc(file.get());
  if (first != EOF) std::ungetc(first, file.get());
  if (first == '@') {
    // The words of the file live only as long as its line buffer, so the
    // names and texts it sets are copied.
    bool saved_persist = args_persist;
    args_persist = false;
    bool accepted = run_command_file(which.c_str(), file.get());
    args_persist = saved_persist;
    return accepted;
  }
  if (first >= '0' && first <= '9') return read_old_chart_info(file.get());
  if (first == 'S') {
    read_old_positions(file.get());
    return true;
  }
  std::string warning =
      format_string("The chart info file is not in any valid format (character %d).", first);
  print_warning(warning.c_str());
  return false;
}
