// The text chart dispatcher.
#pragma once

void print_text_charts(bool progressed);
