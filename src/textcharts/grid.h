// The aspect grid display and the aspect configuration finder.
#pragma once

void print_aspect_grid();
void print_configurations();
// type 1..6 (Stellium, Grand Trine, T-Square, Yod, Grand Cross, Cradle);
// o4 is used by Grand Cross and Cradle only.
void print_configuration(int type, int o1, int o2, int o3, int o4);
