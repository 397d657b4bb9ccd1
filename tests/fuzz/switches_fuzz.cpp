// The switch processor with prompted answers: the input's first line is a
// line of switches and the rest of it answers every question a switch asks
// ("_i tty" and the like). A line that begins with the unit separator
// (byte 31) stands for a command line: its words, split at that byte, keep
// blanks, quotes and control characters, and live on as the command line's
// do; any other line is split as a typed line is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/run_state.h"
#include "frame/cycle.h"
#include "frame/switches.h"
#include "fuzz/fuzz_support.h"
#include "support/saved_chart_state.h"

namespace {

constexpr char WORD_SEPARATOR = '\x1f';

// The command line's words, each ended in place, after word 0.
std::vector<char*> command_line_words(std::string& line, char* program) {
  std::vector<char*> words = {program};
  for (std::size_t start = 1; start <= line.size();) {
    const std::size_t end = std::min(line.find(WORD_SEPARATOR, start), line.size());
    if (end < line.size()) line[end] = '\0';
    words.push_back(line.data() + start);
    start = end + 1;
  }
  words.push_back(nullptr);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::prepare_run_directory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (fuzzsupport::names_endless_file(data, size)) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = std::min(input.find('\n'), input.size());
  std::string line(input.substr(0, end));
  const testsupport::SavedChartState saved;
  fuzzsupport::never_exit();
  const fuzzsupport::Answers answers(end < input.size() ? input.substr(end + 1) : std::string_view());
  if (!line.empty() && line[0] == WORD_SEPARATOR) {
    char program[] = "zodivane";
    std::vector<char*> words = command_line_words(line, program);
    args_persist = true;
    process_switches(static_cast<int>(words.size()) - 1, words.data());
    return 0;
  }
  char* words[MAX_LINE_WORDS + 2];
  const int count = split_command_line(line.data(), words);
  args_persist = false;
  process_switches(count, words);
  return 0;
}
