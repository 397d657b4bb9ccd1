// The element, mode and hemisphere summary of a cast chart, for the listing
// and the picture's information column.
#pragma once

// Counts of objects by sign, house, element, mode and hemisphere.
struct ChartSummary {
  int total;               // objects counted by sign
  int house_total;         // objects counted by house (the cusps are not)
  int sign_count[12];      // Aries first
  int house_count[12];     // house 1 first
  int element_mode[4][3];  // fire, earth, air, water by cardinal, fixed, mutable
  int element_count[4];
  int mode_count[3];
  int house_mode_count[3];  // angular, succedent, cadent houses
  int yang;                 // odd-numbered signs
  int yin;
  int north_signs;  // Aries to Virgo
  int south_signs;
  int east_houses;  // houses 10 to 3
  int west_houses;
  int upper_houses;  // houses 7 to 12
  int lower_houses;
};

// Clears summary and counts every unrestricted, non-central object of the
// last cast.
void summarize_chart(ChartSummary& summary);

// What the summary and the listing share. safe_house: a house number that
// can index the house tables, 1..12. left_out: whether an object is kept
// out of the counts (restricted, or the centre of a heliocentric chart).
// is_cusp: whether an object is one of the twelve cusp objects.
int safe_house(int house);
bool left_out(int object);
bool is_cusp(int object);
// Whether an object is one of the points that turn with the Earth: Fortune,
// the Vertex, the East Point and the cusps (18..32).
bool is_cusp_point(int object);
