// Owned files and the search for the data files the program reads.
#pragma once

#include <cstdio>
#include <memory>

// Closes an owned file on every way out of its owner. A file whose close
// must be checked (an output) is released and closed by hand instead.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens name through the data-file search: the name as given, then in the
// directories named by "ZDVN5.40", "ZODIVANE" and "ZDVN", then in
// "~/zodivane", last in the program's own data folder (the ephemeris files
// delivered with it). Mode 0 reads text silently, 1 reads text and reports a file
// not found, 2 reads binary silently. Returns null when nothing was found.
std::FILE* open_data_file(const char* name, int mode);
