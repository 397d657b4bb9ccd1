// Opening the files the program reads (the data-file search) and writing
// the files it makes whole or not at all.
#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// directory, hidden and told apart from the file itself. The exclusive
// creation never opens a file or a link another run or user has just put
// there, and the file is born with no more rights than given, so nobody
// can open it who may not read the file it replaces. Null when the
// directory takes no new files; name is then empty.
std::FILE* create_temporary_beside(const std::filesystem::path& target, const char* mode, mode_t rights,
                                   std::string& name) {
  static std::mt19937_64 random{std::random_device{}()};
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    const std::string suffix = std::to_string(random() % 1000000000000ULL);
    name = (directory / ("." + target.filename().string() + "." + suffix)).string();
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
    if (descriptor >= 0) {
      if (std::FILE* file = ::fdopen(descriptor, mode)) return file;
      ::close(descriptor);
      ::unlink(name.c_str());
      break;
    }
    if (errno != EEXIST) break;  // not a clash of names: the directory refuses
  }
  name.clear();
  return nullptr;
}

// Gives the new file the owner, group and rights of the one it replaces,
// in that order, since a change of owner clears the set-id bits. False
// when that is not allowed (a file of another user's or group's): the old
// file is then written in place, so that it stays theirs.
bool take_over(std::FILE* file, const struct stat& old) {
  const int descriptor = ::fileno(file);
  struct stat now {};
  if (::fstat(descriptor, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(descriptor, old.st_uid, old.st_gid) != 0)
    return false;
  return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

}  // namespace

bool OutputFile::open(const char* name, const char* mode) {
  abandon();
  if (name == nullptr) return false;
  // Only a plain file, or a name not taken, is replaced by another file. A
  // symbolic link is written through, as a device is: "/dev/stdout" is one,
  // and so is a link the user keeps to a file elsewhere. A file of several
  // names is written in place too, so that every name keeps showing it. A
  // file the user may not write is left to the open below to refuse: the
  // rename would replace it all the same.
  struct stat old {};
  const bool taken = ::lstat(name, &old) == 0;
  const bool free_name = !taken && errno == ENOENT;
  const bool plain_file = taken && S_ISREG(old.st_mode) && old.st_nlink == 1 && ::access(name, W_OK) == 0;
  const std::filesystem::path target(name);
  if ((free_name || plain_file) && !target.filename().empty()) {
    // A new name gets the rights any newly created file gets.
    const mode_t rights = plain_file ? (old.st_mode & 0777) : 0666;
    stream_.reset(create_temporary_beside(target, mode, rights, temporary_));
    if (stream_ && (!plain_file || take_over(stream_.get(), old))) {
      target_ = name;
      return true;
    }
    abandon();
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
