// The general switch processor: every switch of a command line, typed line,
// command file or macro passes through here.
#pragma once

// Processes words 1..count-1; returns true when every switch was accepted.
bool process_switches(int count, char** words);

// Helpers shared by the switch processors.

// Whether count argument words follow the switch word (remaining counts the
// switch word and the words after it); reports "Too few options" for the
// switch name when they do not.
bool has_arguments(int remaining, int count, const char* name);

// True while the words come from the command line or a typed line, not from
// a macro or a command file run by one of their switches.
bool processing_main_line();

// The flag rule of every switch word: "=" sets, "_" clears, "-", "/" or no
// prefix toggles and ":" leaves the flag alone.
bool apply_flag_rule(bool flag, bool force_on, bool force_off, bool toggle);
// The same rule on the low bit of an integer setting; gives 0 or 1.
int apply_flag_rule_low_bit(int value, bool force_on, bool force_off, bool toggle);

// A real value as an error report shows it: truncated toward zero and held
// to the range of int (a NaN shows as 0).
int reported_value(double value);
