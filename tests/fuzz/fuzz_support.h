// What every fuzz target needs: a private directory to run in, questions
// that are always answered, and the program's records put back after each
// input, so that a failure found is a failure of that input alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "data/settings.h"

namespace fuzzsupport {

// Runs the target in a fresh directory, which is also its home, with the
// data-file search pointing nowhere else, and removes it at the end.
inline void prepare_run_directory() {
  static std::string directory;
  char pattern[] = "/tmp/zdvn-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
  directory = pattern;
  setenv("HOME", pattern, 1);
  unsetenv("ZDVN5.40");
  unsetenv("ZODIVANE");
  unsetenv("ZDVN");
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  });
}

// Names of files that never end or wait for a writer (devices, the
// process's own streams): an input that names one is skipped, since reading
// them as chart files tests the machine, not the program.
inline bool names_endless_file(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  return text.find("/dev") != std::string_view::npos || text.find("/proc") != std::string_view::npos ||
         text.find("/sys") != std::string_view::npos;
}

// Standard input for one input: the answers given, then "1" to every
// further question (a value every question accepts), so that no question
// meets the end of input, which would end the process.
class Answers {
 public:
  explicit Answers(std::string_view answers) : text_(answers) {
    cookie_io_functions_t functions{};
    functions.read = &Answers::read;
    stream_ = fopencookie(this, "r", functions);
    if (stream_ == nullptr) std::abort();
    saved_ = stdin;
    stdin = stream_;
  }
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;
  ~Answers() {
    stdin = saved_;
    std::fclose(stream_);
  }

 private:
  static ssize_t read(void* cookie, char* buffer, std::size_t size) {
    auto* self = static_cast<Answers*>(cookie);
    for (std::size_t n = 0; n < size; ++n)
      buffer[n] = self->at_ < self->text_.size() ? self->text_[self->at_++] : "1\n"[self->tail_++ % 2];
    return static_cast<ssize_t>(size);
  }

  std::string text_;
  std::size_t at_ = 0;
  std::size_t tail_ = 0;
  std::FILE* stream_ = nullptr;
  std::FILE* saved_ = nullptr;
};

// Errors, "." and the end of a question return instead of ending the run.
inline void never_exit() {
  settings.no_exit = true;
}

}  // namespace fuzzsupport
