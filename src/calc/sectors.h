// Gauquelin sectors: each body's place in its own daily circle, found by
// watching it rise and set over the 36 hours centred on the chart's moment.
#pragma once

#include <array>

#include "data/tables.h"

// The crossings the sector computation records over its window of 36 hours
// (2160 minutes; the chart's moment is minute 1080).
inline constexpr int SECTOR_EVENT_CAPACITY = 150;
inline constexpr double SECTOR_WINDOW_MINUTES = 2160.0;
inline constexpr double SECTOR_MOMENT_MINUTES = 1080.0;
inline constexpr int SECTOR_RISES = 1;
inline constexpr int SECTOR_SETS = 2;

struct SectorEvent {
  int object;
  int kind;        // SECTOR_RISES or SECTOR_SETS
  double minutes;  // from the start of the window
};

struct SectorEvents {
  std::array<SectorEvent, SECTOR_EVENT_CAPACITY> list;
  int count = 0;
};

// Given the crossings of the window, earliest first, and an object; returns
// whether the object has a rising and a setting that bracket the chart's
// moment, and then in angle its sector angle x = 360 - psi (degrees, 0 up to
// 360), where psi is its place in the daily circle: 0 at rising, 180 at
// setting, growing in proportion to time above and below the horizon.
bool sector_angle(const SectorEvents& events, int object, double& angle);

// Replaces the longitude of every object 1 to 87 that is neither restricted
// nor a house cusp point (18 to 32) in position set 0 by its sector angle,
// from the main chart (slot 1). The chart is cast at 4 x
// settings.day_search_steps steps across the 36 hours, in the tropical
// zodiac without the user's offset (the settings are put back) and without
// the display transforms. Borrows
// slot 0 and position sets 1 and 2; leaves slot 0 equal to the main chart
// and set 0 the cast of the window's end with the sector angles in place.
//
// With settings.sectors_approximate ("_l0") one cast with Placidus houses
// and the flipped-houses transform inverted stands in for the search: every
// longitude becomes a house position (30 degrees a house). Slot 0 is not
// touched then, and every object is placed.
//
// A main chart without time and space (given by its positions) is not cast:
// nothing is placed and set 0 is left alone.
//
// Returns the objects it could not place (no rising and setting around the
// moment: circumpolar bodies, bodies that never rise there, the centre
// object); they are restricted in object_restricted so that the displays
// leave them out. The caller hands them to release_sector_restrictions once
// its display is done, and then casts the chart again.
std::array<bool, OBJECT_COUNT> compute_sectors();

// Given the objects compute_sectors could not place; lifts the restrictions
// it put on them, so that later displays of the run show them again.
void release_sector_restrictions(const std::array<bool, OBJECT_COUNT>& unplaced);
