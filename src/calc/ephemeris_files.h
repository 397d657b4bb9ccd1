// The ephemeris files: heliocentric positions of Jupiter to Pluto, Chiron
// and four asteroids tabulated every 80 days, read and interpolated.
//
// File number f holds Julian days 100000 f to 100000 f + 99999 in 1250
// records, record n at Julian day 100000 f + 80 n + 0.5, starting at byte
// n times the record size. Per body a record holds three big-endian 32-bit
// integers: the heliocentric ecliptic longitude of the date (1/3,600,000
// degree), the radius vector (1e-7 AU) and the distance from the ecliptic
// (1e-7 AU, positive north). The name is the kind's prefix, "M" for a
// negative f and the number: LRZ5_24, LRZ5_M1.
//
// State (file-local, for the whole run): per kind the open stream and its
// file number, and the six records of the last 80-day block read; the
// coefficients of the last interpolation fraction; the host's byte order.
#pragma once

#include <cstdint>

enum EphemerisFileKind { FILE_OUTER_PLANETS = 0, FILE_ASTEROIDS = 1, FILE_CHIRON = 2 };

inline constexpr int EPHEMERIS_RECORDS = 1250;
inline constexpr int32_t MISSING_POSITION = INT32_MIN;  // all three values: no position tabulated

// Given an engine body (5..9 Jupiter to Pluto, 12 Chiron, 14..17 Ceres,
// Pallas, Juno, Vesta) and engine time t (days from Julian day 2433282.0,
// ephemeris time); returns 0 with the heliocentric longitude (degrees, not
// normalized), radius (AU) and z (AU) and their changes per day, or -1 when
// the body has no file or its file cannot be read (after the warning).
int file_body_position(int body, double t, double& longitude, double& radius, double& z,
                       double& longitude_change, double& radius_change, double& z_change);

// Given a kind and a Julian day; leaves the kind's stream at the record of
// that day, opening the file through the data-file search when the kind
// has none or another one open. Returns 0, or -1 after the warning.
int open_ephemeris_file(int kind, double jd);

// Given six values y[0..5] at steps -2..3 around the block start (y[2]),
// order 5 (to fourth differences) or 3 (second differences) and the
// fraction u (0..1) of the step; returns the value at u and its change per
// step. First differences beyond 180 are taken the short way round, so a
// longitude passing 0 is interpolated through 0.
void everett_interpolate(const double y[6], int order, double u, double& value, double& derivative);

// Puts big-endian 32-bit groups of the first count bytes of buffer into the
// host's order, in place.
void reorder_bytes(unsigned char* buffer, int count);

// The file name of a kind and file number, as "LRZ5_24" or "LRZ5_M1".
void ephemeris_file_name(int kind, int file_number, char* name, int size);

// Closes the open files and forgets the buffered records, so that the next
// request searches for the files again.
void close_ephemeris_files();
