// The chart the influence and Arabic part tests share, the same one that
// data/words_model.py works its expected displays out for: irregular cusps,
// objects every 37.3 degrees, the cusp objects on their cusps, each in the
// house it falls in; objects 17 and 21 to 87 restricted.
#pragma once

#include <cmath>
#include <string>

#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"

namespace testsupport {

class WordsChart {
 public:
  WordsChart() {
    PositionSet& set = position_sets[SET_CURRENT];
    for (int h = 1; h <= SIGN_COUNT; ++h)
      set.cusp[h] = std::fmod(100.0 + 30.0 * (h - 1) + (h % 3) * 4.5, 360.0);
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      set.longitude[i] = std::fmod(i * 37.3 + 11.7, 360.0);
      set.latitude[i] = 0.0;
      set.velocity[i] = 0.01;
    }
    for (int h = 1; h <= SIGN_COUNT; ++h) set.longitude[OBJECT_ASCENDANT + h - 1] = set.cusp[h];
    place_all_in_houses();
    object_restricted.fill(false);
    object_restricted[OBJECT_LILITH] = true;
    for (int i = OBJECT_ASCENDANT; i < OBJECT_COUNT; ++i) object_restricted[i] = true;
    show_seconds = false;
  }

  // An expected display made by words_model.py.
  static std::string expected(const char* name) {
    return read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/" + name + ".txt");
  }

 private:
  SavedChartState saved_;
};

}  // namespace testsupport
