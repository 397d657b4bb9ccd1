#include "calc/ephemeris.h"

// No ephemeris files are delivered with this build: every body is answered
// by the built-in formulas instead.
bool ephemeris_position(int, double, bool, double& longitude, double& latitude, double& speed,
                        double& distance) {
  longitude = latitude = speed = distance = 0.0;
  return false;
}
