#include "textcharts/grid.h"

void print_aspect_grid() {}
void print_configurations() {}
void print_configuration(int, int, int, int, int) {}
