// The graphic wheels: one chart, two charts as concentric rings, three or
// four charts; the frame, object rings and glyph spreading they share, and
// the column of chart information drawn beside them.
#pragma once

#include <array>

#include "data/tables.h"

// Screen angles in degrees, one per object: 0 points right and angles grow
// clockwise on the image (y grows downwards).
using ObjectAngles = std::array<double, OBJECT_COUNT>;
// Screen angles of the twelve signs or house cusps; index 0 unused.
using HouseAngles = std::array<double, SIGN_COUNT + 1>;

// The centre and radii of a wheel over the canvas width and height now in
// force: cx = width / 2 - 1, cy = height / 2 - 1, rx = cx, ry = cy.
struct WheelGeometry {
  int cx;
  int cy;
  double rx;
  double ry;
};

struct WheelPoint {
  int x;
  int y;
};

// Radius fractions of one frame, innermost (the house ring's inner edge)
// to outermost (the sign glyphs).
struct FrameFractions {
  double houses;       // f1: inner circle of the house ring, cusp lines end here
  double house_glyph;  // f2: house numbers
  double ticks_inner;  // f3: degree ticks start, cusp lines start
  double ticks_outer;  // f4: degree ticks end, sign boundaries start
  double sign_glyph;   // f5: sign glyphs
};

// Radius fractions of one ring of objects.
struct RingFractions {
  double dot;              // the exact position
  double connector_start;  // connector from the exact position ...
  double connector_end;    // ... to the spread glyph position
  double glyph;
};

WheelGeometry wheel_geometry();
// P(a, f): the point at screen angle a (degrees) on the circle of fraction f
// of the radius plus 1.4 pixels; Q(a, f) the same with the radius less 0.3.
WheelPoint wheel_outer_point(const WheelGeometry& wheel, double angle, double fraction);
WheelPoint wheel_inner_point(const WheelGeometry& wheel, double angle, double fraction);

// Whether object (0..87) is drawn in the chart kind of the run: not
// restricted, not the centre object (except in the space chart), and not a
// point the kind leaves out.
bool object_shown(int object);

// Moves the display angles of the shown objects apart in place, so that no
// two glyphs stand closer than canvas.glyph_scale x (1792 / height) x factor
// degrees where the room allows.
void spread_glyph_angles(ObjectAngles& angles, double factor);

// Horizon and meridian lines, degree ticks, the ring circles, sign
// boundaries, cusp lines, sign glyphs and house numbers.
void draw_wheel_frame(const HouseAngles& sign_angles, const HouseAngles& cusp_angles,
                      const WheelGeometry& wheel, const FrameFractions& fractions);
// One ring of objects from 87 down to 0: connector and glyph (when objects
// are labelled) and the dot at the exact position. velocities are the daily
// motions of the ring's chart; a negative one marks a retrograde object.
void draw_object_ring(const ObjectAngles& display_angles, const ObjectAngles& true_angles,
                      const std::array<double, OBJECT_COUNT>& velocities, const WheelGeometry& wheel,
                      const RingFractions& fractions);

// The aspect lines of the one-chart grid just built, between the angles at
// radius fraction, each from the lower-numbered object of its pair (from
// the higher-numbered one with from_later); the wider the orb, the sparser
// the dots, one more pixel left out for every 2 degrees.
void draw_aspect_lines(const ObjectAngles& angles, const WheelGeometry& wheel, double fraction,
                       bool from_later);

// The wheel of SET_CURRENT with its aspect lines and information column.
void draw_single_wheel();
// SET_FIRST inside, SET_SECOND outside, with the aspect lines between them.
void draw_bi_wheel();
// Three (relationship -2) or four (-3) charts: SET_FIRST, SET_SECOND and
// the charts of SLOT_THIRD and SLOT_FOURTH, cast here.
void draw_multi_wheel();

// Whether the run keeps a column of chart information beside its wheel:
// chart information shown and "_v0" off.
bool info_column_wanted();
// A wheel drawer takes the column's room off canvas.width before it draws,
// and gives it back when it ends without the column.
void take_info_column_room();
void give_info_column_room();
// The decorative pattern of "_I" and, when wanted, the column of chart
// information at the right. Expects canvas.width to be the wheel area (the
// drawer took 160 x text scale off it) and gives that width back.
void draw_info_column();
// The column cursor: start_column puts it at (x, y); column_text draws one
// piece there in colour and returns the line's baseline y, then moves on
// along the line (stay_on_line) or to the start of the next line. Nothing
// is drawn once the line reaches the last row of the picture.
void start_column(int x, int y);
int column_text(const char* text, int color, bool stay_on_line);
