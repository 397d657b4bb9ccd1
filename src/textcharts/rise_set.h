// The rising and setting search ("_Zd").
#pragma once

#include "calc/horizon.h"

// Searches the main chart's day, midnight to midnight at its place, for
// every rising, setting and meridian transit and prints them in time order,
// or "No horizon events found.". Casts the main chart again at the end.
void search_risings();

// Prints the events found on the main chart's day, one line each, setting
// the event slot (6) to the main chart at each event's time.
void print_horizon_events(const HorizonEvents& events);
