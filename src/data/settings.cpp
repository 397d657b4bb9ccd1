/*
 * Creates the shared settings record and its companion arrays with their starting values.
 */
#include "data/settings.h"

Settings settings;

std::array<bool, OBJECT_COUNT> object_restricted = {};
std::array<bool, OBJECT_COUNT> transit_restricted = INITIAL_TRANSIT_RESTRICTED;
std::array<bool, 4> rise_set_restricted = {};
std::array<bool, 37> sector_plus_zones = INITIAL_SECTOR_PLUS_ZONES;
// All start unforced; a forced longitude of 0 is stored as 360, so it stays distinct.
std::array<double, OBJECT_COUNT> forced_positions = {};
