// Casting one chart from slot 0 into position set 0.
#pragma once

// Casts chart_slots[SLOT_CURRENT] into position_sets[SET_CURRENT] and the
// single values of the last cast; returns julian_centuries. Leaves slot 0 as
// it found it, except that a zone of magnitude 24 (local mean time) is
// replaced for good by the longitude's zone. Allocates nothing and prints
// nothing, apart from the house-system warning beyond the polar circles.
double cast_chart();
// The two halves of cast_chart. cast_positions: time, angles, houses,
// planets, points and stars into set 0, with slot 0 left as it was; returns
// julian_centuries. apply_display_transforms: right ascension, solar arc,
// harmonic, the object on an angle, forced positions, the house of every
// object, flipped houses, decans and navamsas. A search whose display needs
// none of the transforms may cast the positions alone.
double cast_positions();
void apply_display_transforms();

// Borrowing slot 0. cast_chart_into loads slot 0 with chart (which may be
// slot 0 itself), casts it and copies position set 0 into set; returns
// julian_centuries. restore_main_chart puts the main chart back into slot 0
// unless it has no time and space (a chart given by its positions); returns
// whether it did. recast_main_chart puts it back and casts it again.
// cast_positions_into does the same with cast_positions and the houses of
// the objects, without the display transforms: the searches that watch the
// real sky (risings, sectors) take the bodies where they stand, whatever
// transform the displayed chart is shown in.
struct ChartRecord;
double cast_chart_into(const ChartRecord& chart, int set);
double cast_positions_into(const ChartRecord& chart, int set);
// Casts chart into set for a step of a search through the displayed chart
// (day events, transits, the ephemeris), which reads only longitudes,
// velocities and, with with_latitudes, latitudes (without, those of the
// planets, the Moon and the node are 0): the display transforms run only when one of
// them changes those, so the houses of the set may be left as an earlier
// cast placed them. Without with_houses the step reads none of Fortune, the
// Vertex, the East Point and the cusps (18..32), and neither the angles nor
// the cusps are worked out (unless flipped houses need them): those
// objects are left at 0, and midheaven, ascendant and ramc as an earlier
// cast left them.
double cast_search_step(const ChartRecord& chart, int set, bool with_houses, bool with_latitudes);
bool restore_main_chart();
double recast_main_chart();

// ---- The steps of the cast (they expect slot 0 in its converted form) ----

// Converts slot 0 in place to decimal Greenwich hours, decimal degrees of
// longitude and a latitude in radians (within 89.9999 degrees of the
// equator), and sets chart_day_number, julian_centuries, obliquity and
// zodiac_offset. Returns the sidereal correction in degrees; without
// with_correction, for a tropical chart without stars, which read no
// correction, 0 instead.
double prepare_chart_time(bool with_correction = true);
// Sets ramc (radians) from the sidereal time and returns in vertex the
// longitude of the Vertex, degrees, offset included.
void compute_vertex(double& vertex);
// Returns the longitude of the Midheaven (degrees, offset included) from
// ramc and obliquity.
double compute_midheaven();
// Given a right ascension in radians; returns, in degrees with the zodiac
// offset, the ecliptic longitude that culminates at it (the Midheaven of
// that sidereal time).
double meridian_longitude(double right_ascension);
// Returns the longitude of the Ascendant (degrees, offset included) from
// ramc, obliquity and slot 0's latitude.
double compute_ascendant();
// Returns the longitude of the East Point (the Ascendant at the equator),
// degrees, offset included.
double compute_east_point();
// Given a longitude in degrees; returns the house 1..12 of the current
// position set it falls in. A point exactly on a cusp is in the house that
// begins there.
int house_of(double longitude);
// Places all 88 objects of the current position set in their houses.
void place_all_in_houses();
// Given a longitude in degrees; returns its decan position (the 10-degree
// third of the sign expanded onto the sign of the same element).
double decan_position(double longitude);
// Given a longitude in degrees; returns its navamsa position (the ninth of
// the sign names the sign; the degree within the sign stays).
double navamsa_position(double longitude);
// Replaces objects 1..17 of the current position set by ephemeris positions
// where the ephemeris answers; the formula positions stay elsewhere.
void compute_ephemeris_objects();
