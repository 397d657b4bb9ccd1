// The angle-line table ("_L", "_L0").
#pragma once

// For every shown body the longitudes where it culminates and
// anticulminates and the latitude where it passes the zenith, then for the
// latitudes 80 north to 80 south the longitudes where it rises and sets;
// with settings.angle_lines_crossings the latitudes where two lines cross.
void print_angle_lines();
