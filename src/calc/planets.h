// Positions from the built-in formulas: the Sun, planets, Chiron, asteroids
// and Uranian bodies from Keplerian orbital elements, the Moon and its node
// from a short trigonometric series, and the fixed stars from a catalogue.
//
// Every routine reads julian_centuries (T, Julian centuries from JD
// 2415020.0) and zodiac_offset, and writes position_sets[SET_CURRENT] and the
// rectangular coordinates space_x, space_y, space_z. They run inside
// cast_chart for every step of every search, so they allocate nothing and do
// no input or output.
#pragma once

#include <array>

// Computes objects 1 and 3..15 and, with the Uranians included, 33..40, then
// object 0 (the Earth's heliocentric position) and moves everything to the
// centre of settings.center_object.
// Given: julian_centuries, zodiac_offset, settings.center_object,
// settings.listing_relative_speed, settings.include_uranians,
// object_restricted, orbital_elements.
// Returns in position_sets[SET_CURRENT]: longitude (degrees 0..360, offset
// included), latitude (degrees) and velocity (radians per day, or a ratio to
// the heliocentric rate with relative speeds) of each computed object; in
// space_x/y/z its rectangular ecliptic coordinates in AU from the centre.
// Without latitudes the latitudes are left as they are.
void compute_planets(bool latitudes = true);

// Given an element polynomial q0 + q1 T + q2 T^2 in degrees; returns its
// value at julian_centuries in radians.
double element_value(double q0, double q1, double q2);

// Given the argument of perihelion w, the longitude of the ascending node and
// the inclination (radians), turns the orbit-plane vector (x towards the
// perihelion, y) into ecliptic rectangular coordinates x, y, z. The incoming
// z is not read.
// The same turns as one rotation: orbit_rotation finds the sines and cosines
// of w, node and inclination (radians) once, rotate_orbit_vector turns a
// vector with them (the incoming z is not read).
struct OrbitRotation {
  double cos_w, sin_w, cos_i, sin_i, cos_n, sin_n;
};
OrbitRotation orbit_rotation(double w, double node, double inclination);
void rotate_orbit_vector(const OrbitRotation& turn, double& x, double& y, double& z);
// The same for a position, whose height above the ecliptic keeps the
// rounding of orbit_to_ecliptic's polar turns exactly.
void rotate_orbit_position(const OrbitRotation& turn, double w, double inclination, double& x, double& y,
                           double& z);
void orbit_to_ecliptic(double w, double node, double inclination, double& x, double& y, double& z);

// Given an object 6..10 (Jupiter..Pluto) and its heliocentric rectangular
// coordinates in AU at julian_centuries; adds the periodic corrections in AU.
// Other objects are left alone.
void apply_perturbations(int object, double& x, double& y, double& z);

// Given an object 0..40 whose space_x/y/z hold its position from the centre,
// and a correction in degrees subtracted from the longitude (light time);
// sets its longitude (degrees 0..360, zodiac_offset included) and latitude
// (degrees -90..90) in position_sets[SET_CURRENT], the latitude only when
// asked for.
void rect_to_ecliptic(int object, double correction, bool latitude = true);

// Given julian_centuries, zodiac_offset and settings.true_node; returns the
// Moon's geocentric longitude and latitude and the longitude of the mean (or
// true) ascending node, in degrees; the node's latitude is 0. Without
// latitude the Moon's latitude is given as 0, its series left out.
void compute_moon_and_node(double& moon_longitude, double& moon_latitude, double& node_longitude,
                           double& node_latitude, bool latitude = true);

// Given adjust in degrees (0 for sidereal charts, else minus the sidereal
// correction); sets longitude, latitude (degrees) and velocity (radians per
// day) of the stars 41..87 and fills star_order 1..47 in the order that
// settings.include_stars asks for ("n" name, "b" brightness, "z" longitude,
// "l" latitude from the north; anything else catalogue order).
void compute_stars(double adjust);

// Fills star_order 1..47 from the star positions already in the current set,
// in the order that settings.include_stars asks for (catalogue order for 1).
void order_stars();

// One star of the catalogue, equinox of the catalogue: right ascension in
// hours, minutes, seconds; declination in degrees, minutes, seconds, where a
// negative degree value makes the whole declination negative.
struct StarCatalogueEntry {
  double ra_hours, ra_minutes, ra_seconds;
  double dec_degrees, dec_minutes, dec_seconds;
};

// Star k (object 40 + k) is entry k - 1.
extern const std::array<StarCatalogueEntry, 47> STAR_CATALOGUE;
