// The exit routine.
#pragma once

// Ends the program with status |code| (after "Zodivane <version> exited." for
// code 2), unless settings.no_exit is set, or code is -1 inside the prompt
// loop, where only the cycle ends: then it returns and the caller goes on.
void exit_program(int code);
// Ends the program with status |code| whatever settings.no_exit says; used
// where nothing more can be read (end of input at a prompt).
[[noreturn]] void leave_program(int code);
