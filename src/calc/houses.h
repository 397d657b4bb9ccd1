// The house systems: the twelve cusps of a chart from its sidereal time,
// obliquity and latitude.
#pragma once

#include <array>

#include "data/tables.h"

// House system numbers (names in house_system_names).
enum HouseSystem {
  HOUSES_PLACIDUS = 0,
  HOUSES_KOCH = 1,
  HOUSES_EQUAL = 2,
  HOUSES_CAMPANUS = 3,
  HOUSES_MERIDIAN = 4,
  HOUSES_REGIOMONTANUS = 5,
  HOUSES_PORPHYRY = 6,
  HOUSES_MORINUS = 7,
  HOUSES_TOPOCENTRIC = 8,
  HOUSES_ALCABITIUS = 9,
  HOUSES_EQUAL_MC = 10,
  HOUSES_NEO_PORPHYRY = 11,
  HOUSES_WHOLE = 12,
  HOUSES_VEDIC = 13,
  HOUSES_NULL = 14,
};

// The polar circle in radians (66.5542111 degrees): beyond it the Placidus
// and Koch systems are undefined and the latitude is narrowed to it.
constexpr double POLAR_CIRCLE_LATITUDE = 1.16159011493689;

// What the cusps are computed from.
struct HouseFrame {
  double ramc;       // right ascension of the meridian, radians
  double obliquity;  // obliquity of the ecliptic, radians
  double latitude;   // geographic latitude, radians
  double offset;     // zodiac offset, degrees (0 for the tropical zodiac)
  double ascendant;  // degrees, offset included
  double midheaven;  // degrees, offset included
};

// What the cusps were computed with, where it differs from the frame.
struct HouseResult {
  int system;        // the system used: any number out of range means Placidus
  bool narrowed;     // Placidus or Koch beyond the polar circle: the latitude was narrowed to it
  double latitude;   // the latitude used, radians
  double ascendant;  // the Ascendant used, degrees: inside the polar circles it may be
                     // turned by 180 degrees, when the horizon meets the ecliptic west
                     // of the meridian
};

// Given a right ascension and the obliquity in radians and the zodiac offset
// in degrees; returns the ecliptic longitude that culminates at that right
// ascension, degrees 0..360 with the offset.
double culminating_longitude(double ra, double obliquity, double offset);

// Given the house system number and the frame; fills cusps 1..12 with zodiac
// longitudes in degrees 0..360, offset included. Prints nothing: the caller
// warns when the latitude was narrowed.
HouseResult compute_houses(int system, const HouseFrame& frame, std::array<double, SIGN_COUNT + 1>& cusps);
