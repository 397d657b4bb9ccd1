#include "textcharts/dispatch.h"

void print_text_charts(bool) {}
void print_chart_header() {}
