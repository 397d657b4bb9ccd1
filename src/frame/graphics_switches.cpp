#include "frame/graphics_switches.h"

int process_graphics_switch(int, char**, int, bool, bool, bool) { return 0; }
