// The chart readers: the input is a chart info or position file, in the
// current style (a command file, "@0102" or "@0203") or the old (bare
// numbers, or "S" and the positions), read as "_i" reads it. Questions a
// file's switches ask are answered with "1".
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "frame/cmdfile.h"
#include "fuzz/fuzz_support.h"
#include "support/saved_chart_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::prepare_run_directory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (fuzzsupport::names_endless_file(data, size)) return 0;
  std::FILE* file = std::fopen("chart.dat", "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const testsupport::SavedChartState saved;
  fuzzsupport::never_exit();
  const fuzzsupport::Answers answers("");
  read_chart_input("chart.dat");
  return 0;
}
