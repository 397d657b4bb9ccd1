// The run flags: what the switches, the action and chart entry tell one
// another within a cycle or for the rest of the run. Each says who sets it
// and who clears it.
#pragma once

#include <array>
#include <vector>

// Most words on a typed line, a macro line or a command-file line.
constexpr int MAX_LINE_WORDS = 30;
// Macros "_M" and "_M0" 1 to 48.
constexpr int MACRO_COUNT = 48;

// The program's path as main received it; the name of chart files written
// with "_o" when "_o0" names none.
extern const char* program_path;
// Set by main while the words come from the real command line, whose texts
// live for the whole run; cleared by run_action and while a typed line,
// macro or command file is processed, so persist_string copies their texts.
extern bool args_persist;
// Set by the dispatcher once a display has printed; cleared by run_action
// (after the blank lines between displays) and by reset_cycle_state.
extern bool text_printed;
// Set by the switches and chart entry that supply a whole chart; cleared by
// reset_cycle_state.
extern bool chart_given;
// Set by the progressed forms of the search switches; never cleared.
extern bool progressed_search;
// File named by "_os", for the redirected text of the action; cleared by
// reset_cycle_state.
extern const char* redirect_file_name;
// The texts of macros 1 to 48, set by "_M0"; null for a macro not defined.
extern std::array<const char*, MACRO_COUNT> macro_table;
// Set by the progressed and return forms of "_dp", "_t" and "_T"; never
// cleared during the run.
extern bool return_search;
// File named by the last "_o" or "_o0", for the chart file writer; none
// until one is given.
extern const char* chart_file_name;
// The comment words that followed the file name of the last "_o" (possibly
// none); each "_o" replaces the list.
extern std::vector<const char*> chart_file_words;
// Day number computed by "_qj" (scratch).
extern double julian_day_work;
