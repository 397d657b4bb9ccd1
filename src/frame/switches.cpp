#include "frame/switches.h"

bool process_switches(int, char**) { return true; }
