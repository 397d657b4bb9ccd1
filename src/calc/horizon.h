// The local sky of a chart: zodiac positions turned into horizon
// coordinates, the sky of a whole position set, and the search of one day
// for the moments when bodies rise, set and cross the meridian.
//
// The horizon frame: azimuth 0 at the east point, 90 at the north point,
// 180 at the west point and 270 at the south point (counted from east
// through north), altitude above the horizon; both in degrees. A body rises
// near 0 and sets near 180; for an observer north of its declination it
// culminates at 270 and passes the lower meridian at 90.
#pragma once

#include <array>

#include "data/charts.h"
#include "data/tables.h"

// ---- Turning positions into the sky ----

// Given a zodiac longitude and latitude in degrees; returns the right
// ascension (0..2pi) and declination in radians at CATALOGUE_OBLIQUITY.
void fixed_equatorial(double longitude, double latitude, double& right_ascension, double& declination);

// Given the right ascension of the meridian, a body's right ascension and
// declination and the observer's latitude, all in radians; returns the
// body's azimuth (0..360, horizon frame) and altitude (-90..90) in degrees.
void sky_position(double meridian, double right_ascension, double declination, double observer_latitude,
                  double& azimuth, double& altitude);

// Given a zodiac longitude and latitude in degrees and the observer's
// longitude and latitude and the meridian's right ascension in radians;
// returns the azimuth and altitude in degrees. The observer's longitude
// cancels out; it is taken for the sake of the callers' arguments.
void horizon_position(double& azimuth, double& altitude, double longitude, double latitude,
                      double observer_longitude, double observer_latitude, double meridian);

// Given an azimuth and altitude in degrees (horizon frame); turns them in
// place a quarter turn about the east-west line, so that the zenith lies on
// the horizon circle of the turned frame (the polar form of the display).
void turn_to_polar(double& azimuth, double& altitude);

// The compass direction of an azimuth as a ratio of its two components:
// the larger is 1, the other the quotient of the smaller by the larger.
// first goes with the north-south letter ('n' or 's'), second with the
// east-west letter ('e' or 'w').
struct DirectionRatio {
  double first;
  char first_letter;
  double second;
  char second_letter;
};
// Given an azimuth in degrees (horizon frame); returns its ratio. Due east
// gives 0 n and 1 e.
DirectionRatio direction_ratio(double azimuth);

// ---- The sky of a whole chart ----

struct SkyPositions {
  std::array<double, OBJECT_COUNT> right_ascension;  // radians, 0..2pi
  std::array<double, OBJECT_COUNT> declination;      // radians
  std::array<double, OBJECT_COUNT> azimuth;          // degrees, horizon frame
  std::array<double, OBJECT_COUNT> altitude;         // degrees
};

// Given a position set, the cast's zodiac_offset and the user's offset
// (settings.sidereal_offset), both in degrees, the observer's latitude in
// radians and the restriction flags; fills sky for every object not
// restricted, and always for the Sun, the Moon (which the displays measure
// the others against) and the Midheaven (object 30, whose right ascension is
// the meridian's). Each longitude is taken as longitude - zodiac_offset +
// user offset: the sidereal correction comes off, the user's offset stays,
// for the bodies and the Midheaven alike. The Midheaven's own azimuth and
// altitude are not computed; entries left out are 0.
void compute_sky_positions(const PositionSet& set, double zodiac_offset, double user_offset,
                           double observer_latitude, const std::array<bool, OBJECT_COUNT>& restricted,
                           SkyPositions& sky);

// Given a position set; returns the right ascension of its Midheaven
// (object 30), radians 0..2pi, at CATALOGUE_OBLIQUITY.
double meridian_right_ascension(const PositionSet& set);

// Given a position set, the meridian's right ascension, the observer's
// longitude and latitude (radians) and which objects are wanted; fills the
// azimuth and altitude (degrees) of the wanted objects by horizon_position.
void horizon_positions(const PositionSet& set, double meridian, double observer_longitude,
                       double observer_latitude, const std::array<bool, OBJECT_COUNT>& wanted,
                       std::array<double, OBJECT_COUNT>& azimuth, std::array<double, OBJECT_COUNT>& altitude);

// ---- Crossings between two moments ----

// Given a body's azimuth and altitude (degrees) at two moments; returns
// whether exactly one of the altitudes is above 0, and then in fraction
// the part of the step before the crossing (0..1) and in azimuth the
// azimuth there (degrees, interpolated along the shorter arc).
bool horizon_crossing(double azimuth1, double altitude1, double azimuth2, double altitude2, double& fraction,
                      double& azimuth);
// Given the azimuth (degrees) of a horizon crossing; returns whether the
// body sets there (the crossing lies within 90 degrees of the west point).
bool crossing_sets(double azimuth);

// ---- The rising and setting search of a day ----

inline constexpr int HORIZON_EVENT_CAPACITY = 150;
inline constexpr int EVENT_RISES = 1;
inline constexpr int EVENT_ZENITHS = 2;  // upper meridian transit
inline constexpr int EVENT_SETS = 3;
inline constexpr int EVENT_NADIRS = 4;  // lower meridian transit

struct HorizonEvent {
  int object;      // 1..87
  int kind;        // EVENT_RISES .. EVENT_NADIRS
  double minutes;  // after the day's midnight, 0..1440
  int sign;        // 1..12, the sign the body is in at the moment
  int motion;      // sign of its velocity at the two steps added, -2..2
  double value;    // azimuth for risings and settings, altitude for transits (degrees)
};

struct HorizonEvents {
  std::array<HorizonEvent, HORIZON_EVENT_CAPACITY> list;
  int count = 0;
};

// Given the chart whose date, daylight offset, zone and place are searched
// (D.MM place, H.MM times; its time is not used), the number of steps over
// the 24 hours from its midnight, and the four flags that drop risings,
// zenith transits, settings and nadir transits; fills events, earliest
// first (equal times in the order found), at most HORIZON_EVENT_CAPACITY.
// Objects restricted, and objects 18 to 32, are left out. A chart without
// time and space (given by its positions) has no events and is not cast.
//
// The day is cast at every step (steps + 1 casts), in the tropical zodiac
// without the user's offset and without the display transforms (right
// ascension, harmonics, flipped houses and the like). Borrows slot 0 and position sets 1 and 2:
// afterwards slot 0 holds the chart at the end of the day and set 0 its
// cast; the settings are as they were. The caller restores the main chart.
void find_horizon_events(const ChartRecord& day, int steps, const std::array<bool, 4>& dropped,
                         HorizonEvents& events);
