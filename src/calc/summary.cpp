// Counting the objects of the last cast by sign, house, element and mode.
#include "calc/summary.h"

#include "calc/angles.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"

// Callers subtract 1 from the result to index arrays, so a house of 0 passed through unwrapped
// would read before the first element.
int safe_house(int house) {
  return house >= 1 && house <= 12 ? house : wrap_house(house);
}

bool left_out(int object) {
  return object_restricted[object] || object == settings.center_object;
}

// Starts later than is_cusp_point: Fortune, the Vertex and the East Point fall outside it, so
// summarize_chart still counts them by house.
bool is_cusp(int object) {
  return object >= OBJECT_ASCENDANT && object <= OBJECT_LAST_CUSP;
}

bool is_cusp_point(int object) {
  return object >= OBJECT_FORTUNE && object <= OBJECT_LAST_CUSP;
}

void summarize_chart(ChartSummary& summary) {
  summary = ChartSummary{};
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (left_out(i)) continue;
    int sign = sign_of_longitude(set.longitude[i]);
    // Elements repeat every four signs and modes every three: sign 8 gives element 3 (water) and
    // mode 1 (fixed).
    int element = (sign - 1) % 4;
    int mode = (sign - 1) % 3;
    ++summary.total;
    ++summary.sign_count[sign - 1];
    ++summary.element_mode[element][mode];
    ++summary.element_count[element];
    ++summary.mode_count[mode];
    if (sign % 2 == 1) ++summary.yang;
    if (sign <= 6) ++summary.north_signs;
    // The cusps have a sign but do not fall in a house.
    if (is_cusp(i)) continue;
    int house = safe_house(set.house[i]);
    ++summary.house_total;
    ++summary.house_count[house - 1];
    ++summary.house_mode_count[(house - 1) % 3];
    if (house > 6) ++summary.upper_houses;
    // The eastern half runs across the wrap from house 12 to 1, hence two tests joined by "or".
    if (house <= 3 || house > 9) ++summary.east_houses;
  }
  summary.yin = summary.total - summary.yang;
  summary.south_signs = summary.total - summary.north_signs;
  // Houses are subtracted from house_total, since total also includes the cusps skipped above.
  summary.west_houses = summary.house_total - summary.east_houses;
  summary.lower_houses = summary.house_total - summary.upper_houses;
}
