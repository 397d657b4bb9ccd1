// The cycles of a run: the action after the switches, the reset between
// prompt cycles, the exit routine, typed command lines and macros.
#pragma once

#include <array>

constexpr int MAX_LINE_WORDS = 30;
constexpr int MACRO_COUNT = 48;

extern const char* program_path;
extern bool args_persist;
extern bool text_printed;
extern bool chart_given;
extern bool progressed_search;
extern const char* redirect_file_name;
extern std::array<const char*, MACRO_COUNT> macro_table;

void run_action();
void reset_cycle_state();
void exit_program(int code);
// Ends the program with status |code| whatever settings.no_exit says; used
// where nothing more can be read (end of input at a prompt).
[[noreturn]] void leave_program(int code);
int prompt_command_line(char* line, char** words);
int split_command_line(char* line, char** words);
bool run_switch_string(const char* text);
