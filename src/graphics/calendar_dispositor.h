// Two charts drawn from tables: the calendar of the chart's month or year,
// and the dispositor hierarchies and wheels of the ten planets.
#pragma once

#include <array>

// One number per planet, the Sun (1) to Pluto (10); index 0 unused.
using PlanetInts = std::array<int, 11>;

// The main chart's month, or with "_Ky" all twelve months of its year.
void draw_calendar_chart();
// One month of the main chart's year inside the rectangle (x1, y1)-(x2, y2).
void draw_calendar_month(int month, int x1, int y1, int x2, int y2);

// Given each planet's dispositor (1..10); returns each planet's level: 1
// for the planets on a rulership cycle (a planet in its own sign is a cycle
// of one), otherwise one more than the level of its dispositor.
PlanetInts dispositor_levels(const PlanetInts& dispositor);
// Sign and house dispositors of the Sun to Pluto, each as a hierarchy of
// levels and as a ring of arrows, in the four quadrants of the canvas.
void draw_dispositor_chart();
// An arrow from a figure at (x1, y1) to a figure at (x2, y2), in the current
// colour, shortened at both ends so that it does not run into the figures.
void draw_arrow(int x1, int y1, int x2, int y2);
