// Owned files and the search for the data files the program reads.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Closes an owned file on every way out of its owner. A file whose close
// must be checked (an output) is released and closed by hand instead.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A file the program writes, which a reader sees whole or not at all. A
// regular file, or a name not taken yet, is written to a temporary file
// beside it that commit() renames over it once everything is written: until
// then, and after abandon(), the file stays as it was, and runs writing the
// same name at once leave the output of one of them. A device, pipe or
// terminal ("/dev/full"), a symbolic link ("/dev/stdout"), a file of
// several names, a file whose owner or group the new file could not take
// over and a file whose directory takes no new files are written directly
// instead; a file the user may not write is refused, as by fopen. A
// replaced file keeps its owner, group and access rights. A file neither
// committed nor abandoned when it goes is abandoned.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { abandon(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens name for writing with the fopen mode ("w" or "wb"), after
  // abandoning a file still open; false when the file can not be created.
  bool open(const char* name, const char* mode);
  std::FILE* get() const { return stream_.get(); }
  explicit operator bool() const { return stream_ != nullptr; }
  // Completes the file; true when everything written reached it. A file
  // replaced that could not take it all keeps what it held before.
  bool commit();
  // Drops what was written: the file keeps what it held before.
  void abandon();

 private:
  FileHandle stream_;
  std::string target_;     // the name asked for
  std::string temporary_;  // the file written in its place; empty when written directly
};

// Opens name through the data-file search: the name as given, then in the
// directories named by "ZDVN5.40", "ZODIVANE" and "ZDVN", then in
// "~/zodivane", last in the program's own data folder (the ephemeris files
// delivered with it). Mode 0 reads text silently, 1 reads text and reports a file
// not found, 2 reads binary silently. Returns null when nothing was found.
std::FILE* open_data_file(const char* name, int mode);
