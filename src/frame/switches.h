// The general switch processor: every switch of a command line, typed line,
// command file or macro passes through here.
#pragma once

// Processes words 1..count-1; returns true when every switch was accepted.
bool process_switches(int count, char** words);
