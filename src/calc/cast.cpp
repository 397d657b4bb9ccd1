#include "calc/cast.h"

double cast_chart() { return 0.0; }
