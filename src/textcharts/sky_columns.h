// Columns shared by the horizon, space and sector displays.
#pragma once

// Prints "%c%c%c%c: " with the first four characters of the object's name,
// blanks standing in for a name shorter than four; no colour change.
void print_name_label(int object);

// Prints text as the displays' compass and sector fractions show a value
// 0..1: "%.3f" without its leading zero (".250").
void print_bare_fraction(double fraction);
