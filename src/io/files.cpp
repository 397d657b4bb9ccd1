// Opening the files the program reads: the data-file search.
#include "io/files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/tables.h"
#include "io/messages.h"

namespace {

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

#ifdef ZDVN_DATA_DIR
  // Last, the data delivered with the program (the ephemeris files), so
  // that a build finds them with no setting of the user's.
  if (file == nullptr) file = try_open(std::string(ZDVN_DATA_DIR) + '/' + name, open_mode);
#endif

  if (file == nullptr && mode == 1) {
    report_error((std::string("File '") + name + "' not found.").c_str());
  }
  return file;
}
