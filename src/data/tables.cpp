#include "data/tables.h"
// Tables keep one entry per line: the formatter leaves them as they are.
// clang-format off

std::array<const char*, OBJECT_COUNT> object_names = INITIAL_OBJECT_NAMES;
std::array<int, SIGN_COUNT + 1> sign_rulers = INITIAL_SIGN_RULERS;
std::array<int, BASE_OBJECT_COUNT> object_rulers = INITIAL_OBJECT_RULERS;
std::array<int, BASE_OBJECT_COUNT> object_co_rulers = INITIAL_OBJECT_CO_RULERS;
std::array<int, BASE_OBJECT_COUNT> object_exaltations = INITIAL_OBJECT_EXALTATIONS;
std::array<const char*, ASPECT_COUNT + 1> aspect_abbrevs = INITIAL_ASPECT_ABBREVS;
std::array<double, ASPECT_COUNT + 1> aspect_angles = INITIAL_ASPECT_ANGLES;
std::array<double, ASPECT_COUNT + 1> aspect_orbs = INITIAL_ASPECT_ORBS;
std::array<int, ASPECT_COUNT + 1> aspect_colors = INITIAL_ASPECT_COLORS;
std::array<double, ASPECT_COUNT + 1> aspect_influences = INITIAL_ASPECT_INFLUENCES;
std::array<double, BASE_OBJECT_COUNT> object_max_orbs = INITIAL_OBJECT_MAX_ORBS;
std::array<double, BASE_OBJECT_COUNT> object_orb_additions = INITIAL_OBJECT_ORB_ADDITIONS;
std::array<double, BASE_OBJECT_COUNT + 2> object_influences = INITIAL_OBJECT_INFLUENCES;
std::array<double, SIGN_COUNT + 3> house_influences = INITIAL_HOUSE_INFLUENCES;
std::array<double, BASE_OBJECT_COUNT> transit_influences = INITIAL_TRANSIT_INFLUENCES;
std::array<int, 9> general_colors = INITIAL_GENERAL_COLORS;
std::array<int, 8> rainbow_colors = INITIAL_RAINBOW_COLORS;
std::array<int, 4> element_colors = INITIAL_ELEMENT_COLORS;
std::array<int, OBJECT_COUNT> object_colors = {};

void assign_object_colors() {
  object_colors[OBJECT_EARTH] = element_colors[1];
  // A planet takes the element of the sign it rules; the two-bit mask makes a
  // ruler of 0 (none) come out as Water.
  for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; i++) {
    object_colors[i] = element_colors[(object_rulers[i] - 1) & 3];
  }
  for (int i = OBJECT_CHIRON; i <= OBJECT_VESTA; i++) {
    object_colors[i] = general_colors[8];
  }
  for (int i = OBJECT_NODE; i <= OBJECT_EAST_POINT; i++) {
    object_colors[i] = general_colors[6];
  }
  // A cusp takes the element of its house.
  for (int k = 1; k <= 12; k++) {
    object_colors[OBJECT_EAST_POINT + k] = element_colors[(k - 1) % 4];
  }
  for (int i = OBJECT_FIRST_URANIAN; i <= OBJECT_LAST_URANIAN; i++) {
    object_colors[i] = rainbow_colors[7];
  }
  // The brightest stars stand out.
  for (int i = OBJECT_FIRST_STAR; i <= OBJECT_LAST_STAR; i++) {
    object_colors[i] = star_magnitudes[i] < 1.0 ? rainbow_colors[2] : general_colors[4];
  }
}
// clang-format on
