// Runs the built zodivane binary the way a user does: with words, standard
// input, environment and working directory, and captures what it prints.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct RunResult {
  std::string out;  // everything written to standard output
  std::string err;  // everything written to standard error
  int status = -1;  // exit status, or 128 + signal when killed by a signal
};

struct RunOptions {
  std::string input;  // fed to standard input, which is then closed
  // Environment changes: a value sets the variable, nullopt removes it.
  // The data-file variables ZDVN5.40, ZODIVANE and ZDVN are always removed
  // first, and HOME points at a directory that does not exist, unless set here.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  std::string cwd;  // working directory; empty keeps the current one
  // When standard output so far holds this text, the program is killed
  // (SIGKILL), as a crash or a user's kill ends it; standard input stays
  // open until then, so that a question waits for an answer.
  std::string kill_at_output;
  int timeout_seconds = 60;
};

// Runs ZODIVANE_BINARY with the given words after word 0.
RunResult run_zodivane(const std::vector<std::string>& words, const RunOptions& options = {});

// A fresh directory under /tmp, removed with everything in it at scope end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

std::string read_file(const std::string& path);

// The words of a followed by those of b.
inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace testsupport
