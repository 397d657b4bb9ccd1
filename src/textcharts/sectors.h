// The Gauquelin sector display ("_l", "_l0").
#pragma once

#include "data/charts.h"

// Computes the sectors of the main chart and prints them: one row per
// placed body with its sector, plus zone, house, position, latitude, speed
// and the 18 and 12 divisions, then the plus-zone summary and the count of
// bodies in each sector. Casts the chart again at the end; the bodies the
// computation could not place are shown again by later displays.
void print_sectors();

// Prints the table from the natal positions and the sector angles left in
// the longitudes of sectors (objects restricted, the centre, object 0 and
// the cusp points 18 to 32 are left out).
void print_sector_table(const PositionSet& natal, const PositionSet& sectors);
