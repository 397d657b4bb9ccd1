#include "calc/aspects.h"

std::unique_ptr<AspectGrid> aspect_grid;

bool ensure_aspect_grid() { return false; }
void free_aspect_grid() { aspect_grid.reset(); }
double pair_orb(int, int, int) { return 0.0; }
bool aspect_allowed(int, int, int) { return false; }
void find_aspect(const double*, const double*, const double*, const double*, int, int) {}
void find_parallel(const double*, const double*, const double*, const double*, int, int) {}
bool build_aspect_grid(bool) { return false; }
bool build_comparison_grid(bool) { return false; }
