// A clean slate for tests that cast charts: the settings, restrictions,
// forced positions, slots and sets start from their initial values, so that
// no test sees what another one left in the globals.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

class CastTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_globals(); }
  void TearDown() override { reset_globals(); }

  static void reset_globals() {
    settings = Settings{};
    object_restricted.fill(false);
    forced_positions.fill(0.0);
    chart_slots = INITIAL_CHART_SLOTS;
    position_sets = {};
    progression_jd = 0.0;
  }

  // Loads a chart into slot 0: H.MM time and zone (west positive), D.MM
  // place (west and north positive).
  static void set_chart(int month, int day, int year, double time, double zone, double longitude,
                        double latitude, double daylight = 0.0) {
    chart_slots[SLOT_CURRENT] = {month, day, year, time, daylight, zone, longitude, latitude, "", ""};
  }

  static PositionSet& set() { return position_sets[SET_CURRENT]; }
};

// Degrees to D.MM, for placing charts at a decimal latitude.
inline double to_dmm(double degrees) {
  return decimal_to_hm(degrees);
}
