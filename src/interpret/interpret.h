// Interpretation paragraphs for placements, aspects and midpoints.
#pragma once

void interpret_placements();
void interpret_aspect(int i, int j);
void interpret_all_aspects();
void interpret_midpoint(int i, int j);
