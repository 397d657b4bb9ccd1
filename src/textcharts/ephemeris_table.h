// The ephemeris table ("_E"; "_Ey" a year, "_EY" several years): one row a
// day, one column a shown object.
#pragma once

// Prints the table of the main chart's month, or of every month of the
// years asked for, each row cast at the main chart's clock time and place.
// Leaves the main chart cast again.
void print_ephemeris();
