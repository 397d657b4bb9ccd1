// The aspect grid as a picture: one chart's triangle of aspects and
// midpoints, or the full grid of two charts compared.
#pragma once

// Rows and columns are the shown objects; aspects on one side of the
// diagonal, midpoints on the other ("_Xi" swaps them).
void draw_aspect_grid_chart();
// Rows are the first chart's objects, columns the second's, under a header
// row and column; every cell an aspect, or a midpoint with "_g0" or "_Xi".
void draw_comparison_grid_chart();
