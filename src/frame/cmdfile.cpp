// Command files (text files of switch lines) and the search for every file
// the program reads.
#include "frame/cmdfile.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/tables.h"
#include "frame/cycle.h"
#include "frame/parse.h"
#include "frame/switches.h"
#include "textout/console.h"

namespace {

// Longest line of a command file; the rest of a longer line is a line of
// its own.
constexpr int COMMAND_LINE_LIMIT = 255;

// Command files may read chart files that are command files themselves, but
// a file that reads itself would never end.
constexpr int COMMAND_FILE_DEPTH_LIMIT = 32;
int command_file_depth = 0;

// A directory opens like a file on some systems but reads as an empty one;
// it is never the data file asked for, so the search goes on past it.
std::FILE* try_open(const std::string& path, const char* open_mode) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return nullptr;
  return std::fopen(path.c_str(), open_mode);
}

// A directory named by an environment variable; empty when it is unset or
// set to the empty text.
std::string directory_from(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::FILE* open_data_file(const char* name, int mode) {
  if (name == nullptr) return nullptr;
  const char* const open_mode = mode == 2 ? "rb" : "r";
  std::FILE* file = try_open(name, open_mode);

  // The data directories: the versioned variable first ("ZDVN5.40"), then the
  // program's name, then its short name.
  const std::string versioned = std::string("ZDVN") + PROGRAM_VERSION;
  const char* const variables[] = {versioned.c_str(), "ZODIVANE", "ZDVN"};
  for (const char* variable : variables) {
    if (file != nullptr) break;
    const std::string directory = directory_from(variable);
    if (!directory.empty()) file = try_open(directory + '/' + name, open_mode);
  }

  // The default directory "~/zodivane" lies in the user's home; without HOME
  // there is no home to look in.
  if (file == nullptr) {
    const std::string home = directory_from("HOME");
    if (!home.empty()) file = try_open(home + "/zodivane/" + name, open_mode);
  }

  if (file == nullptr && mode == 1) {
    report_error((std::string("File '") + name + "' not found.").c_str());
  }
  return file;
}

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
