// The pieces of a text wheel's lines that the wheel tests build their
// expected texts from.
#pragma once

#include <string>
#include <vector>

namespace wheeltest {

// An empty compartment cell and its rule, 14 characters each.
inline const std::string BLANK(14, ' ');
inline const std::string RULE(14, '-');

// The rows of a compartment line: cells between bars.
inline std::string cells(const std::vector<std::string>& row) {
  std::string line = "|";
  for (const std::string& cell : row) line += cell + "|";
  return line + "\n";
}

}  // namespace wheeltest
