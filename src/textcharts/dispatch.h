// The text chart dispatcher and the chart header.
#pragma once

void print_text_charts(bool progressed);
void print_chart_header();
