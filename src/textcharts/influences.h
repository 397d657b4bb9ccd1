// The influence table: how strongly each object of the main chart is
// emphasised by its position and by the aspects it receives, and with "_j0"
// the powers of the signs, elements and modes that follow from them.
#pragma once

// Prints the table for position_sets[SET_CURRENT]; computes the chart's
// aspect grid and prints nothing more when it cannot be allocated.
void print_influences();

// Given values and standings indexed 1..n; gives standing 1 to the greatest
// value, 2 to the next and so on, equal values in index order. With n = 12
// (the signs) every index takes part, otherwise only the objects the table
// considers; the others keep -1. Sets values[0] to -1.
void order_values(double* values, int* standings, int n);
