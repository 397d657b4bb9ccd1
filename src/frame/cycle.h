// The cycles of a run: the action after the switches, the reset between
// prompt cycles, the exit routine, typed command lines and macros.
#pragma once

#include "data/run_state.h"

void run_action();
void reset_cycle_state();
int prompt_command_line(char* line, char** words);
int split_command_line(char* line, char** words);
bool run_switch_string(const char* text);
