// Prompted input: typed lines and the questions that repeat until the answer
// is in range.
#pragma once

// Prints prompt and " > " on standard output and reads one line into buffer
// (INPUT_LINE_SIZE bytes). End of input leaves the program with status 2.
void read_input_line(const char* prompt, char* buffer);
int ask_int(const char* prompt, int low, int high, int kind);
double ask_real(const char* prompt, double low, double high, int kind);
