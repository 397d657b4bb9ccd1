// Reads the committed reference positions (tests/calc/data/reference_positions.txt,
// made by tools/reference/make_reference.py): per instant the apparent
// geocentric positions of the bodies, and at some instants those of a few
// fixed stars and the cusps of several house systems for a few places.
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reference {

struct BodyPosition {
  int object;
  double longitude;  // degrees
  double latitude;   // degrees
};

struct CuspSet {
  int system;                                // house system number
  int longitude_degrees, longitude_minutes;  // west positive
  int latitude_degrees, latitude_minutes;    // north positive
  std::array<double, 13> cusp;               // 1..12, degrees
};

struct Instant {
  int year, month, day, hour, minute;  // Universal Time
  double julian_day;
  std::vector<BodyPosition> bodies;
  std::vector<BodyPosition> stars;  // fixed stars, at some instants only
  std::vector<CuspSet> cusps;
};

inline std::vector<Instant> load_reference() {
  std::vector<Instant> instants;
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/calc/data/reference_positions.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "date") {
      Instant instant{};
      words >> instant.year >> instant.month >> instant.day >> instant.hour >> instant.minute >>
          instant.julian_day;
      instants.push_back(instant);
    } else if (kind == "body" && !instants.empty()) {
      BodyPosition body{};
      words >> body.object >> body.longitude >> body.latitude;
      instants.back().bodies.push_back(body);
    } else if (kind == "star" && !instants.empty()) {
      BodyPosition star{};
      words >> star.object >> star.longitude >> star.latitude;
      instants.back().stars.push_back(star);
    } else if (kind == "cusps" && !instants.empty()) {
      CuspSet set{};
      words >> set.system >> set.longitude_degrees >> set.longitude_minutes >> set.latitude_degrees >>
          set.latitude_minutes;
      for (int i = 1; i <= 12; ++i) words >> set.cusp[i];
      instants.back().cusps.push_back(set);
    }
  }
  return instants;
}

struct BodyBound {
  int object;
  // Largest differences allowed, in arc-minutes.
  double modern_longitude, modern_latitude;  // 1900..2100
  double full_longitude, full_latitude;      // 1800..2200
};

// Measured worst differences, rounded up by about a fifth.
inline constexpr BodyBound BODY_BOUNDS[] = {
    {1, 0.8, 0.1, 0.8, 0.1},    // Sun
    {2, 3.6, 1.7, 6.4, 1.7},    // Moon
    {3, 1.1, 0.3, 1.1, 0.4},    // Mercury
    {4, 1.0, 0.2, 1.3, 0.2},    // Venus
    {5, 1.8, 0.2, 2.1, 0.2},    // Mars
    {6, 17, 0.6, 96, 1.0},      // Jupiter
    {7, 13, 0.6, 34, 1.3},      // Saturn
    {8, 7, 0.2, 21, 0.5},       // Uranus
    {9, 21, 2.6, 176, 9.3},     // Neptune
    {10, 98, 11.4, 288, 61},    // Pluto
    {11, 303, 25, 2570, 241},   // Chiron
    {12, 206, 24, 298, 37},     // Ceres
    {13, 543, 183, 915, 473},   // Pallas
    {14, 896, 132, 1945, 212},  // Juno
    {15, 939, 104, 1710, 173},  // Vesta
    {16, 0.5, 0.1, 0.6, 0.1},   // mean node
};

// Unsigned difference of two longitudes in degrees, 0..180.
inline double longitude_error(double a, double b) {
  double d = a - b;
  while (d > 180.0) d -= 360.0;
  while (d < -180.0) d += 360.0;
  return d < 0 ? -d : d;
}

}  // namespace reference
