// The text wheel: twelve compartments of objects around the chart data.
#pragma once

void print_wheel();
// One compartment cell; object -1 prints an empty cell.
void print_wheel_object(int object);
// The cusp label of house 1..12 on the frame, the position before or after
// the house number.
void print_cusp_label(int house, bool position_after);
// Line n of the centre text, centred.
void print_wheel_center_line(int n);
