// The chart of one day at the main chart's clock time and place: the rows of
// the ephemeris table and of the ephemeris graph.
#pragma once

#include "calc/events.h"

// The objects an ephemeris shows, in increasing order: 0..87 unless
// restricted or the centre, without Fortune, the Vertex, the East Point and
// the house cusps (18..32), which turn once a day.
ObjectList ephemeris_objects();

// Casts the main chart's clock time, daylight offset, zone and place on the
// given date into position_sets[SET_CURRENT], the positions of the shown
// objects only: neither cusps nor houses are worked out unless a display
// transform needs them, nor latitudes unless parallels are shown. Slot 0 holds that chart
// afterwards; recast_main_chart() puts the main chart back.
void cast_day_at_main_time(int month, int day, int year);
