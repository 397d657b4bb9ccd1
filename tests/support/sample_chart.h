// The sample chart the end-to-end tests cast: 1 August 1995 at 6:30pm,
// 5 hours west of Greenwich, in Seattle (122W20 47N36). Its words ask no
// questions.
#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"

namespace testsupport {

inline const std::vector<std::string> SAMPLE_CHART = {"-qa",   "8", "1",      "1995",
                                                      "18:30", "5", "122W20", "47N36"};

// The sample chart's words, then extra.
inline std::vector<std::string> with_sample_chart(const std::vector<std::string>& extra = {}) {
  return joined(SAMPLE_CHART, extra);
}

// The same after "-YQ 0": no pause after a page, so long displays go out
// whole.
inline std::vector<std::string> with_unpaged_sample_chart(const std::vector<std::string>& extra = {}) {
  return joined(joined({"-YQ", "0"}, SAMPLE_CHART), extra);
}

}  // namespace testsupport
