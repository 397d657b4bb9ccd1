// The chart header: program, name, moment and place of the main chart, or
// "(No time or space)" or "(Composite)".
#pragma once

void print_chart_header();
