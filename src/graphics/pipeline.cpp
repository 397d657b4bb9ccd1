#include "graphics/pipeline.h"

bool run_graphics() { return true; }
