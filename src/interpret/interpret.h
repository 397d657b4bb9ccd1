// Interpretation paragraphs for placements, aspects, midpoints, events,
// transits and comparisons, and the word-wrapping printer they all print
// through. Each builder sets its colour, sends its phrases one by one to
// print_wrapped and ends its paragraph.
#pragma once

// Appends a phrase to the paragraph being printed, after one blank, and
// prints every full line: lines break at the last blank before column
// settings.screen_columns - 1 and go on indented by two blanks; a word with
// no room to break is cut at the width. nullptr prints the rest of the
// paragraph and a newline.
void print_wrapped(const char* text);

// The "_HI" display: what the signs, houses and objects stand for.
void interpret_meanings();
// What the aspects 1 to the smaller of settings.aspect_count and 11 mean.
void interpret_aspect_meanings();

// One paragraph per object 1 to 40 of position_sets[SET_CURRENT], not
// restricted and not a house cusp.
void interpret_placements();
// Objects i and j of one chart; reads the aspect cell of the current
// aspect grid (smaller object first). Nothing unless they form aspect 1 to
// 11 and both are objects up to 40 other than the cusps.
void interpret_aspect(int i, int j);
// interpret_aspect for every pair 1 <= i < j <= 40 of shown objects.
void interpret_all_aspects();
// The midpoint of objects i and j of one chart (the midpoint cell of the
// grid, larger object first).
void interpret_midpoint(int i, int j);

// An event of the day search: code -2 a change of direction (other non-zero
// when object turns retrograde), -1 a change of sign (other the new sign),
// 1 to 11 aspect code with object other.
void interpret_event(int object, int code, int other);
// A transit or progression: transiting object, aspect, natal object.
void interpret_transit(int transiting, int aspect, int natal);

// The comparison forms: object i of the first chart (SET_FIRST, "Person1",
// the chart of SLOT_MAIN), object j of the second (SET_SECOND, "Person2",
// SLOT_SECOND); the comparison grid holds the pair in cell [j][i].
void interpret_comparison_placements();
void interpret_comparison_aspect(int i, int j);
void interpret_all_comparison_aspects();
void interpret_comparison_midpoint(int i, int j);
