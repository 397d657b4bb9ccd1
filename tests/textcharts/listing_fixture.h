// What the listing and display-order tests share: the expected texts under
// data/.
#pragma once

#include <string>

#include "support/run_program.h"

namespace listingtest {

inline std::string expected(const char* name) {
  return testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/" + name);
}

}  // namespace listingtest
