// The displays of two charts kept apart: the comparison grid (every object
// of the first chart against every object of the second), the comparison
// aspect and midpoint lists over all such pairs, and the date difference.
// Each reads SET_FIRST and SET_SECOND as the relationship cast left them,
// and the grids the comparison grid builder left in aspect_grid.
#pragma once

// The full square of the comparison grid: the second chart across, the
// first down; aspects, or midpoints when settings.grid_configurations is on.
void print_comparison_grid();
// Every aspect between an object of the first chart and one of the second,
// strongest first.
void print_comparison_aspects();
// Every midpoint of an object of the first chart with one of the second, in
// zodiac order.
void print_comparison_midpoints();
// The span in chart_day_number (days) in seven units, for the date
// difference mode only.
void print_date_difference();
