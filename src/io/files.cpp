// Opening the files the program reads (the data-file search) and writing
// the files it makes whole or not at all.
#include "io/files.h"

#include <cstdlib>
#include <filesystem>
#include <random>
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

// How many names a temporary file may try before the directory is taken as
// one that holds no new files.
constexpr int TEMPORARY_NAME_TRIES = 16;

// Creates a file of a fresh name beside target: ".<name>.<random>" in its
// directory, hidden and told apart from the file itself. The exclusive mode
// never opens a file another run has just made. Null when the directory
// takes no new files; name is then empty.
std::FILE* create_temporary_beside(const std::filesystem::path& target, const char* mode, std::string& name) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::string exclusive = std::string(mode) + "x";
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    const std::string suffix = std::to_string(random() % 1000000000000ULL);
    name = (directory / ("." + target.filename().string() + "." + suffix)).string();
    if (std::FILE* file = std::fopen(name.c_str(), exclusive.c_str())) return file;
    std::error_code error;
    if (!std::filesystem::exists(name, error)) break;  // not a clash of names: the directory refuses
  }
  name.clear();
  return nullptr;
}

}  // namespace

bool OutputFile::open(const char* name, const char* mode) {
  abandon();
  if (name == nullptr) return false;
  // Only a plain file, or a name not taken, is replaced by another file. A
  // symbolic link is written through, as a device is: "/dev/stdout" is one,
  // and so is a link the user keeps to a file elsewhere. A file of several
  // names is written in place too, so that every name keeps showing it.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
  const bool free_name = status.type() == std::filesystem::file_type::not_found;
  const bool plain_file = std::filesystem::is_regular_file(status) &&
                          std::filesystem::hard_link_count(name, error) == 1 && !error;
  const std::filesystem::path target(name);
  if ((free_name || plain_file) && !target.filename().empty()) {
    stream_.reset(create_temporary_beside(target, mode, temporary_));
    if (stream_) {
      target_ = name;
      // The new file keeps the access rights of the one it replaces; a new
      // name gets those any newly created file gets.
      if (plain_file) std::filesystem::permissions(temporary_, status.permissions(), error);
      return true;
    }
  }
  temporary_.clear();
  target_ = name;
  stream_.reset(std::fopen(name, mode));
  return stream_ != nullptr;
}

bool OutputFile::commit() {
  if (!stream_) return false;
  std::FILE* file = stream_.release();
  bool written = std::fflush(file) == 0 && std::ferror(file) == 0;
  written = std::fclose(file) == 0 && written;
  std::error_code error;
  if (!temporary_.empty()) {
    // The rename replaces the old file in one step: a reader opens the old
    // file or the new one, never a part of either.
    if (written) written = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!written) std::filesystem::remove(temporary_, error);
  }
  temporary_.clear();
  target_.clear();
  return written;
}

void OutputFile::abandon() {
  if (!stream_) return;
  std::fclose(stream_.release());
  std::error_code error;
  if (!temporary_.empty()) std::filesystem::remove(temporary_, error);
  temporary_.clear();
  target_.clear();
}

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
