// The aspect list and the midpoint list with their summaries, and the
// aspect line shared by every list of aspects, midpoints, transits and events.
#pragma once

#include <vector>

constexpr int ASPECT_SLOTS = 19;  // counts by aspect number 0..18
constexpr int SIGN_SLOTS = 13;    // counts by sign number 1..12

// Given objects i and j, aspect k and the signed orb in minutes of arc;
// returns the power in thousandths: the mean influence of the two objects
// times the aspect's influence, falling linearly to 0 at the edge of the orb.
int aspect_power(int i, int j, int k, int orb_minutes);

// One aspect of a list: its power in thousandths and its two objects, the
// grid row and column it was read from.
struct RankedAspect {
  int power, row, column;
};
// Given aspects in the order the grid's loops meet them; orders them
// strongest first, equal powers in the order met, and drops those whose
// power could not be formed (below 0).
void rank_by_power(std::vector<RankedAspect>& aspects);

// One midpoint of a list: its place in minutes of arc from 0 Aries and its
// two objects.
struct RankedMidpoint {
  int minutes, first, second;
};
// Given midpoints in the order the grid's loops meet them; orders them from
// 0 Aries on, equal places in the order met, and drops any that is not a
// place of the zodiac (outside 0..21599 minutes).
void rank_by_position(std::vector<RankedMidpoint>& midpoints);

void print_aspect_list();
void print_midpoint_list();
void print_aspect_summary(const int* aspect_counts, const int* object_counts, int count, double power_sum);
void print_midpoint_summary(const int* sign_counts, int count, long span_sum);

// Prints object1 in sign1, the aspect (or -1 sign entry, -2 station, 0 "with"
// or "&") and object2 in sign2; motions are positive direct, 0 stationary,
// negative retrograde. mode is the list letter ('a', 'm', 't', 'T', 'e', 'u',
// 'U', 'D', 'A', 'M', ...). No newline; the last colour stays set.
void print_aspect_line(int object1, int sign1, int motion1, int aspect, int object2, int sign2, int motion2,
                       char mode);
