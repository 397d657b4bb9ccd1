// The switch processor with prompted answers: the input's first line is a
// line of switches, split as a typed line is, and the rest of it answers
// every question a switch asks ("_i tty" and the like).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/run_state.h"
#include "frame/cycle.h"
#include "frame/switches.h"
#include "fuzz/fuzz_support.h"
#include "support/saved_chart_state.h"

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
  char* words[MAX_LINE_WORDS + 2];
  const int count = split_command_line(line.data(), words);
  args_persist = false;
  process_switches(count, words);
  return 0;
}
