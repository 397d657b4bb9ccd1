#include "textcharts/wheel.h"

void print_wheel() {}
void print_wheel_object(int) {}
void print_cusp_label(int, bool) {}
void print_wheel_center_line(int) {}
