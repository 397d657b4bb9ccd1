// The reference tables of the program's own vocabulary: signs and houses,
// objects with their rulerships and the fixed stars, aspects, the 88
// constellations and physical facts about the planets.
#pragma once

#include <string>

void show_sign_table();
// Lists objects 1 to 40 that are not restricted and, with the stars
// included, the stars of the chart now in slot 0. Marks the cusps and the
// Uranians restricted unless they are included, as the action does; leaves
// the star positions and star_order of that chart in the current position set.
void show_object_table();
// All 18 aspects with the orbs now in force, whatever number is in use.
void show_aspect_table();
void show_constellation_table();
void show_planet_table();

// Given number 1 to 88; returns the Latin genitive of that constellation's
// name ("Canes Venatici" gives "Canum Venaticorum").
std::string constellation_genitive(int number);
// Changes word in place by the first word rule at the start of rule and
// returns where the rule for the next word begins. A rule that is empty or
// begins with a blank (consumed) takes the common ending: "a" gets "e",
// "us" and "um" become "i", "x" becomes "cis", others stay. Otherwise a
// leading digit cuts that many letters and the letters up to the next digit,
// blank or end are appended.
const char* inflect_latin_word(std::string& word, const char* rule);
