#include "chartio/entry.h"

bool read_chart_input(const char*) { return false; }
