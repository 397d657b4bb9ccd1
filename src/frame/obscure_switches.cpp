#include "frame/obscure_switches.h"

int process_obscure_switch(int, char**, int, bool, bool, bool) { return 0; }
