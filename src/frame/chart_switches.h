// The switches that supply chart data and decide how charts are computed:
// dates, times, zones and places, charts from given data, chart and output
// files, restrictions, orbs, computation options, progressions, harmonics,
// forced positions, days added and relationship charts.
#pragma once

#include "data/charts.h"

// words[0] is the switch word and remaining counts it and the words after it;
// position is the index of its letter. Returns the number of argument words
// consumed, or a negative number after reporting an error.
int process_chart_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                         bool toggle);
