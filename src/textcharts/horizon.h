// The local horizon display ("_Z", "_Z0") and the space display ("_S").
#pragma once

// Altitude, azimuth, compass ratio and the differences from the Sun and the
// Moon of every shown body at the chart's place and moment; with
// settings.horizon_polar the frame turned a quarter turn.
void print_horizon();
// The bodies' longitudes, rectangular coordinates in AU and distances from
// the chart's centre.
void print_space();
