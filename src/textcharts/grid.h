// The aspect grid display and the aspect configuration finder.
#pragma once

void print_aspect_grid();
// Line 2, 3 or 4 of an aspect cell (aspect number, signed orb in minutes of
// arc) and of a midpoint cell (sign, minutes within it): three characters,
// in the colour of the aspect (none for no aspect) or of the sign's
// element, which stays set.
void print_aspect_cell(int kind, int value, int line);
void print_midpoint_cell(int sign, int value, int line);
void print_configurations();
// type 1..6 (Stellium, Grand Trine, T-Square, Yod, Grand Cross, Cradle);
// o4 is used by Grand Cross and Cradle only.
void print_configuration(int type, int o1, int o2, int o3, int o4);
