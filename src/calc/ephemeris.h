// Positions from the ephemeris files and the analytic theories.
#pragma once

// Given an object 1..17, a Julian day in universal time and whether the
// chart is heliocentric; returns true with the longitude (degrees 0..360),
// latitude (degrees), speed (degrees of longitude per day) and distance (AU)
// of the object, or false when no position can be had.
bool ephemeris_position(int object, double jd, bool heliocentric, double& longitude, double& latitude,
                        double& speed, double& distance);
