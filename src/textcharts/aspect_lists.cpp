#include "textcharts/aspect_lists.h"

int aspect_power(int, int, int, int) { return 0; }
void print_aspect_list() {}
void print_midpoint_list() {}
void print_aspect_summary(const int*, const int*, int, double) {}
void print_midpoint_summary(const int*, int, long) {}
void print_aspect_line(int, int, int, int, int, int, int, char) {}
