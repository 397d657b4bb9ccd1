// The house systems: the twelve cusps of a chart from its sidereal time,
// obliquity and latitude.
#pragma once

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

// Given the house system number (any other number means Placidus), and,
// inside a cast, ramc and obliquity in radians, slot 0's latitude in
// radians and ascendant, midheaven and zodiac_offset in degrees: fills cusps
// 1..12 of the current position set with zodiac longitudes in degrees
// 0..360, offset included. Beyond the polar circle it warns for Placidus and
// Koch and narrows slot 0's latitude for the rest of the cast; inside the
// polar circles it may turn the ascendant by 180 degrees.
void compute_houses(int system);
