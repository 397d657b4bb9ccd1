// The aspect and midpoint grid of one chart or of a pair of charts: which
// aspect every pair of objects forms and how far from exact, their midpoints,
// and the signs of the objects themselves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

// One row and one column per object, 0 to 87.
constexpr int GRID_OBJECTS = 88;

struct AspectGrid {
  // Aspect cell: aspect number 1..18 (with parallels 1 parallel, 2
  // contraparallel), 0 for none. Midpoint cell: the midpoint's sign 1..12.
  // Diagonal: the object's own sign 1..12.
  std::array<std::array<std::uint8_t, GRID_OBJECTS>, GRID_OBJECTS> kind;
  // Aspect cell: the signed orb in minutes of arc. Midpoint cell: minutes
  // from the start of its sign, 0..1799. Diagonal: whole degrees in the sign.
  std::array<std::array<std::int16_t, GRID_OBJECTS>, GRID_OBJECTS> value;
};

// The grid of the current action: empty until first use, released by
// free_aspect_grid at the end of every action.
extern std::unique_ptr<AspectGrid> aspect_grid;

// Allocates aspect_grid when it is empty; false (after a warning) when
// memory runs out.
bool ensure_aspect_grid();
// Releases the grid of the action; the next use allocates it anew.
void free_aspect_grid();

// Given objects a and b (0..87) and aspect k (1..18); returns the largest
// orb in degrees that aspect k may have between them.
double pair_orb(int a, int b, int k);
// Given object a, aspect k, object b; returns whether that aspect is looked
// for between them at all.
bool aspect_allowed(int a, int k, int b);
// Given longitudes (degrees) and velocities (radians per day) of two
// position sets; fills cell [i][j] from B[i] and A[j].
void find_aspect(const double* longitude_a, const double* longitude_b, const double* velocity_a,
                 const double* velocity_b, int i, int j);
// The same with declinations from longitudes and latitudes (degrees):
// parallels (1) and contraparallels (2).
void find_parallel(const double* longitude_a, const double* longitude_b, const double* latitude_a,
                   const double* latitude_b, int i, int j);
// The one-chart grid of position_sets[SET_CURRENT]: aspects above the
// diagonal and midpoints below it, or the other way round when transposed.
// False only when the grid cannot be allocated.
bool build_aspect_grid(bool transposed);
// The two-chart grid: rows are objects of SET_SECOND, columns objects of
// SET_FIRST; every cell holds an aspect, or a midpoint when midpoints is set.
bool build_comparison_grid(bool midpoints);
