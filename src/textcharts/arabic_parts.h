// The Arabic parts: sensitive points of the main chart, each the sum of two
// positions less a third, from a fixed table of formulas.
#pragma once

inline constexpr int ARABIC_PART_COUNT = 177;

// Lists the parts of position_sets[SET_CURRENT] below settings.parts_count,
// in table order or sorted by position, name or formula ("_Pz", "_Pn",
// "_Pf"), each with its position, house and formula.
void print_arabic_parts();

// Compares the formulas of rows a and b byte by byte, the terms in the order
// they are written (A, C, B; stored order with "_P0"); returns the
// difference of the first differing bytes, 0 when equal.
int compare_formulas(int a, int b);
