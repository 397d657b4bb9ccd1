// The world map, the globe, the polar disc and the constellation maps: the
// coast or constellation outlines traced one degree at a time, and the two
// overlays, the chart's planets and the icosahedron and dodecahedron grid.
#pragma once

#include <vector>

// One unit step of an outline in map degrees: dx one column right (+1) or
// left (-1), dy one row down (+1) or up (-1); a step that is not drawn only
// moves the pen.
struct MapStep {
  int dx;
  int dy;
  bool drawn;
};

// The start of a coast region ("+008+55": degrees west, degrees north) as
// longitude west and latitude; false when the text is not of that form.
bool coast_start(const char* start, int& west, int& north);
// Appends the steps of a coast path (U D L R E F G H, one degree each) to
// steps; false at any other letter.
bool coast_steps(const char* path, std::vector<MapStep>& steps);
// The label digits and the starting map point of a constellation entry:
// x = 360 - right ascension, y = 90 - declination; false when the entry is
// too short or not of that form.
bool constellation_start(const char* entry, int& label_x, int& label_y, int& x, int& y);
// Appends the steps of a constellation path (after the first nine
// characters of its entry), starting at map point (x, y), to steps. The line
// steps L, R, U and D go to the next column that is a multiple of 15 or the
// next row that is a multiple of 10 from where the pen stands (x wrapped into
// 0..359). False at a letter that is not a command.
bool constellation_steps(const char* path, int x, int y, std::vector<MapStep>& steps);
// The map point (column 0..359 before any rotation, row) where the label of
// constellation index (1..88) goes; false when it has none.
bool constellation_label(int index, int& x, int& y);

// Draws the coasts (or, with constellations, the constellation boundaries
// with their labels) for the run's chart kind: the rectangular map (kinds 9
// and 11, "_XW0" its non-rectangular form) or, with globe, the globe (kind
// 12) or the polar disc (kind 13). rotation (0..359 degrees) turns the map
// east. With "_Xi" the chart's planets are placed on the globe and on the
// rectangular constellation map.
void draw_map(bool constellations, bool globe, int rotation);

// Projects map column x and row y (degrees; y 0 at the north pole) onto the
// globe of centre (cx, cy) and radii (rx, ry) pixels for the run's chart
// kind: 12 the globe (tilted by settings.globe_tilt), 13 the polar disc.
// Returns true when the point lies on the hidden side.
bool project_globe(double x, double y, int& px, int& py, int cx, int cy, int rx, int ry, int rotation);

// The edges of an icosahedron and a dodecahedron over the rectangular world
// map, turned east by rotation degrees.
void draw_platonic_grid(int rotation);

// The right ascension (0..360) and declination of object (0..87) of
// SET_CURRENT in degrees, from its tropical zodiac position at the fixed
// catalogue obliquity.
void object_equatorial(int object, double& right_ascension, double& declination);
