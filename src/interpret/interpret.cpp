#include "interpret/interpret.h"

// The paragraphs themselves come with the interpretation texts; until then
// these print nothing.
void interpret_placements() {}
void interpret_aspect(int, int) {}
void interpret_all_aspects() {}
void interpret_midpoint(int, int) {}
