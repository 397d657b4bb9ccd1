// The help displays: their fixed order, the credits box, the switch help
// lists and the key list of a graphics screen.
#pragma once

// Prints the selected help and reference displays in their fixed order, the
// credits first, each later one after a blank line. Returns true when
// something printed and no chart data was given in this cycle: the action
// then ends without asking for a chart.
bool show_reference_displays();

void show_credits();
// Ends with show_graphics_switch_help.
void show_switch_help();
void show_graphics_switch_help();
void show_obscure_help();
void show_key_help();

// Prints one help line and a newline: its head (up to and including the
// first colon, or on a key entry the blank before "to") in the colour of its
// kind, the rest in the default colour, every "_" shown as "-".
void print_help_line(const char* line);
// With a text: prints it centred between the bars of the credits box, in
// color. Without (nullptr): a frame line, the top border for a negative
// color, a separator for 0, the bottom border for a positive one.
void print_boxed_line(const char* text, int color);
