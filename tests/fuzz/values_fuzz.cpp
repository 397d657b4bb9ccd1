// The value parsers and the line splitter. The input's first byte picks the
// kind of value; the rest is the text, parsed as every kind reads it, and
// split into words as a typed line is. What the splitter gives back must
// be words of the line itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/run_state.h"
#include "frame/cycle.h"
#include "io/parse.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int kind = data[0] % (KIND_COLOR + 1);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  parse_named_int(text.c_str(), kind);
  parse_real_value(text.c_str(), kind);
  plain_int(text.c_str());
  check(!std::isnan(plain_real(text.c_str())));

  std::vector<char> line(text.begin(), text.end());
  line.push_back('\0');
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  char* words[MAX_LINE_WORDS + 2];
  const int count = split_command_line(line.data(), words);
  check(count >= 1 && count <= MAX_LINE_WORDS + 1 && words[count] == nullptr);
  for (int i = 1; i < count; ++i) {
    check(words[i] >= begin && words[i] < end);
    const std::size_t length = std::strlen(words[i]);
    check(words[i] + length < end);
    // A word holds no line end; only a quoted word holds blanks or tabs.
    for (std::size_t k = 0; k < length; ++k)
      check(static_cast<unsigned char>(words[i][k]) >= 32 || words[i][k] == '\t');
  }
  return 0;
}
