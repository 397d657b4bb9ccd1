// The ephemeris as a picture: the zodiac across, the days of a month or a
// year down, and every shown object's trail through them.
#pragma once

// Casts the main chart for every row (each day of its month, or every
// fourth day of its year with "_Ey"), leaving slot 0 and the position sets
// as the main chart cast again.
void draw_ephemeris_graph();
