// Reads the committed reference positions (tests/calc/data/reference_positions.txt,
// made by tools/reference/make_reference.py): per instant the apparent
// geocentric positions of the bodies and the cusps of several house systems
// for a few places.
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
  int system;  // house system number
  int longitude_degrees, longitude_minutes;  // west positive
  int latitude_degrees, latitude_minutes;    // north positive
  std::array<double, 13> cusp;               // 1..12, degrees
};

struct Instant {
  int year, month, day, hour, minute;  // Universal Time
  double julian_day;
  std::vector<BodyPosition> bodies;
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
    } else if (kind == "cusps" && !instants.empty()) {
      CuspSet set{};
      words >> set.system >> set.longitude_degrees >> set.longitude_minutes >>
          set.latitude_degrees >> set.latitude_minutes;
      for (int i = 1; i <= 12; ++i) words >> set.cusp[i];
      instants.back().cusps.push_back(set);
    }
  }
  return instants;
}

// Unsigned difference of two longitudes in degrees, 0..180.
inline double longitude_error(double a, double b) {
  double d = a - b;
  while (d > 180.0) d -= 360.0;
  while (d < -180.0) d += 360.0;
  return d < 0 ? -d : d;
}

}  // namespace reference
