// The planetary angle lines over the world map: where on Earth each object
// of the chart stood on the Midheaven, the Nadir, the Ascendant or the
// Descendant at the moment of the chart.
#pragma once

#include <array>

// Label positions along an edge, two entries per object: entries 2o - 1 and
// 2o belong to object o (1..87); entry 0 is unused and an entry below 0 is
// empty.
inline constexpr int LABEL_ENTRIES = 174;
using LabelPositions = std::array<double, LABEL_ENTRIES + 1>;

// Moves the used entries of the shown objects apart along the edge, so that
// no two stand closer than 9.45 glyph units where the room allows (for the
// ephemeris graph the same distance on its 360 columns), in at most
// 2 x settings.day_search_steps passes.
void spread_label_positions(LabelPositions& positions);

// Draws the lines, ticks and labels over the rectangular world map of chart
// kind 9 (360u x 180u pixels, u = canvas.glyph_scale), which draw_map has
// drawn before.
void draw_angle_lines();
