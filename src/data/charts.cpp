/*
 * Holds the one shared copy of the chart slots, position sets and cast results, and copies the
 * part a cast overwrites out to a CastState and back.
 */
#include "data/charts.h"

std::array<ChartRecord, CHART_SLOT_COUNT> chart_slots = INITIAL_CHART_SLOTS;
std::array<PositionSet, POSITION_SET_COUNT> position_sets = {};
std::array<PositionSet, KEPT_POSITION_COUNT> kept_positions = {};

double julian_centuries = 0.0;
double chart_day_number = 0.0;
double progression_jd = 0.0;
double zodiac_offset = 0.0;
double midheaven = 0.0;
double ascendant = 0.0;
double ramc = 0.0;
double obliquity = 0.0;
std::array<double, BASE_OBJECT_COUNT> space_x = {};
std::array<double, BASE_OBJECT_COUNT> space_y = {};
std::array<double, BASE_OBJECT_COUNT> space_z = {};

// Left zero-filled, each entry would mean object 40 + 0, which is no star; entry 1 starts as 1,
// giving object 41.
std::array<std::int32_t, STAR_COUNT + 1> star_order = [] {
  std::array<std::int32_t, STAR_COUNT + 1> order{};
  for (int k = 1; k <= STAR_COUNT; k++) order[k] = k;
  return order;
}();

void keep_cast_state(CastState& kept) {
  // Filled by position, so this order must match CastState's members; two swapped doubles would
  // still compile.
  kept = {position_sets,    chart_slots[SLOT_CURRENT],
          julian_centuries, chart_day_number,
          zodiac_offset,    midheaven,
          ascendant,        ramc,
          obliquity,        space_x,
          space_y,          space_z,
          star_order};
}

void restore_cast_state(const CastState& kept) {
  position_sets = kept.sets;
  // Only slot 0 returns; the other slots, kept_positions and progression_jd stay as they are.
  chart_slots[SLOT_CURRENT] = kept.current;
  julian_centuries = kept.centuries;
  chart_day_number = kept.day_number;
  zodiac_offset = kept.offset;
  midheaven = kept.mc;
  ascendant = kept.asc;
  ramc = kept.meridian;
  obliquity = kept.tilt;
  space_x = kept.x;
  space_y = kept.y;
  space_z = kept.z;
  star_order = kept.stars;
}
