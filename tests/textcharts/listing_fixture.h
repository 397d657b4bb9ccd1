// What the listing and display-order tests share: the sample chart they run
// and the expected texts under data/.
#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"

namespace listingtest {

// The words of the sample chart (1 August 1995, 6:30pm, Seattle) with
// paging off, followed by extra.
inline std::vector<std::string> sample_chart(const std::vector<std::string>& extra) {
  std::vector<std::string> words = {"-YQ", "0", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"};
  words.insert(words.end(), extra.begin(), extra.end());
  return words;
}

inline std::string expected(const char* name) {
  return testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/" + name);
}

}  // namespace listingtest
