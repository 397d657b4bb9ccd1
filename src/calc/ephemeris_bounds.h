// Bounds of the positions the ephemeris files may hold, per engine body.
//
// Written by tools/ephemeris/write_files.py from the positions it tabulates;
// make it again, with the files, by:
//   tools/ephemeris/write_files.py data/ephemeris > src/calc/ephemeris_bounds.h
#pragma once

#include <array>

struct FileBodyBounds {
  double min_radius, max_radius;  // AU
  double max_z_ratio;             // of z to the radius
  double mean_longitude;          // degrees at Julian day 2451545.0
  double mean_motion;             // degrees per day
  double longitude_tolerance;     // degrees from the mean longitude
};

// clang-format off
inline constexpr std::array<FileBodyBounds, 18> file_body_bounds = {{
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 0 not in the files
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 1 not in the files
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 2 not in the files
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 3 not in the files
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 4 not in the files
    {4.7923, 5.6284, 0.0377, 34.352387, 0.0831292195, 16.2},  // 5 Jupiter
    {8.5986, 10.5333, 0.0560, 49.977549, 0.0334973278, 19.2},  // 6 Saturn
    {17.6805, 20.7563, 0.0245, 313.869627, 0.0117686935, 16.4},  // 7 Uranus
    {28.8881, 31.2867, 0.0486, 304.431770, 0.0060197533, 11.8},  // 8 Neptune
    {28.7137, 50.8794, 0.3076, 239.725607, 0.0040261149, 46.7},  // 9 Pluto
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 10 not in the files
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 11 not in the files
    {8.0999, 20.4818, 0.1562, 207.005637, 0.0200915202, 118.4},  // 12 Chiron
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // 13 not in the files
    {2.3784, 3.1712, 0.2002, 160.685507, 0.2141233965, 23.1},  // 14 Ceres
    {1.5908, 4.0088, 0.5959, 115.332025, 0.2136769461, 58.2},  // 15 Pallas
    {1.8863, 3.4939, 0.2493, 298.714496, 0.2259955542, 41.9},  // 16 Juno
    {2.0751, 2.6601, 0.1344, 234.413062, 0.2716021991, 20.9},  // 17 Vesta
}};
// clang-format on
