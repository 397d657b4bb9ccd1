#include "calc/horizon.h"

#include <cmath>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/insertion_sort.h"
#include "data/settings.h"

void fixed_equatorial(double longitude, double latitude, double& right_ascension, double& declination) {
  right_ascension = longitude / DEGREES_PER_RADIAN;
  declination = latitude / DEGREES_PER_RADIAN;
  rotate_coordinates(right_ascension, declination, CATALOGUE_OBLIQUITY);
}

// Given the hour angle plus a quarter turn (radians) and the declination;
// turns them onto the observer's horizon and returns azimuth and altitude
// in degrees. The quarter turn puts the meridian on the axis that the
// turn by the co-latitude lifts towards the zenith.
static void turn_onto_horizon(double h, double d, double observer_latitude, double& azimuth,
                              double& altitude) {
  rotate_coordinates(h, d, HALF_PI - observer_latitude);
  azimuth = 360.0 - h * DEGREES_PER_RADIAN;
  altitude = d * DEGREES_PER_RADIAN;
}

void sky_position(double meridian, double right_ascension, double declination, double observer_latitude,
                  double& azimuth, double& altitude) {
  double h = normalize_degrees((meridian - right_ascension) * DEGREES_PER_RADIAN + 90.0) / DEGREES_PER_RADIAN;
  turn_onto_horizon(h, declination, observer_latitude, azimuth, altitude);
}

void horizon_position(double& azimuth, double& altitude, double longitude, double latitude,
                      double observer_longitude, double observer_latitude, double meridian) {
  double a, d;
  fixed_equatorial(longitude, latitude, a, d);
  double h = normalize_degrees((meridian - a + observer_longitude) * DEGREES_PER_RADIAN) / DEGREES_PER_RADIAN;
  h = normalize_degrees((h - observer_longitude + HALF_PI) * DEGREES_PER_RADIAN) / DEGREES_PER_RADIAN;
  turn_onto_horizon(h, d, observer_latitude, azimuth, altitude);
}

void turn_to_polar(double& azimuth, double& altitude) {
  double a = azimuth / DEGREES_PER_RADIAN, b = altitude / DEGREES_PER_RADIAN;
  rotate_coordinates(a, b, HALF_PI);
  azimuth = a * DEGREES_PER_RADIAN;
  altitude = b * DEGREES_PER_RADIAN;
}

DirectionRatio direction_ratio(double azimuth) {
  double a = azimuth / DEGREES_PER_RADIAN;
  double sn = std::sin(a), cs = std::cos(a);
  DirectionRatio r;
  if (std::fabs(sn) > std::fabs(cs)) {
    r.first = 1.0;
    r.second = std::fabs(cs / sn);
  } else {
    r.first = std::fabs(sn / cs);
    r.second = 1.0;
  }
  r.first_letter = sn < 0.0 ? 's' : 'n';
  r.second_letter = cs > 0.0 ? 'e' : 'w';
  return r;
}

void compute_sky_positions(const PositionSet& set, double zodiac_offset, double user_offset,
                           double observer_latitude, const std::array<bool, OBJECT_COUNT>& restricted,
                           SkyPositions& sky) {
  sky = SkyPositions{};
  auto wanted = [&](int i) {
    return !restricted[i] || i == OBJECT_SUN || i == OBJECT_MOON || i == OBJECT_MIDHEAVEN;
  };
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!wanted(i)) continue;
    fixed_equatorial(set.longitude[i] - zodiac_offset + user_offset, set.latitude[i], sky.right_ascension[i],
                     sky.declination[i]);
  }
  const double meridian = sky.right_ascension[OBJECT_MIDHEAVEN];
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!wanted(i) || i == OBJECT_MIDHEAVEN) continue;
    sky_position(meridian, sky.right_ascension[i], sky.declination[i], observer_latitude, sky.azimuth[i],
                 sky.altitude[i]);
  }
}

double meridian_right_ascension(const PositionSet& set) {
  double a, d;
  fixed_equatorial(set.longitude[OBJECT_MIDHEAVEN], set.latitude[OBJECT_MIDHEAVEN], a, d);
  return a;
}

void horizon_positions(const PositionSet& set, double meridian, double observer_longitude,
                       double observer_latitude, const std::array<bool, OBJECT_COUNT>& wanted,
                       std::array<double, OBJECT_COUNT>& azimuth,
                       std::array<double, OBJECT_COUNT>& altitude) {
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (!wanted[i]) continue;
    horizon_position(azimuth[i], altitude[i], set.longitude[i], set.latitude[i], observer_longitude,
                     observer_latitude, meridian);
  }
}

bool horizon_crossing(double azimuth1, double altitude1, double azimuth2, double altitude2, double& fraction,
                      double& azimuth) {
  if ((altitude1 > 0.0) == (altitude2 > 0.0)) return false;
  // Exactly one altitude is above 0, so the two magnitudes never add to 0.
  fraction = std::fabs(altitude1) / (std::fabs(altitude1) + std::fabs(altitude2));
  azimuth = normalize_degrees(arc_difference(azimuth1, azimuth2) * fraction + azimuth1);
  return true;
}

bool crossing_sets(double azimuth) {
  return arc_distance(azimuth, 180.0) < 90.0;
}

namespace {

// Given a body's azimuth and altitude (degrees) and the observer's latitude
// (radians); returns cos(hour angle) x cos(declination), whose sign tells
// the half of the meridian the body is near: positive on the half through
// the zenith, negative on the half through the nadir.
double meridian_side(double azimuth, double altitude, double observer_latitude) {
  double a = azimuth / DEGREES_PER_RADIAN, h = altitude / DEGREES_PER_RADIAN;
  return std::sin(h) * std::cos(observer_latitude) - std::cos(h) * std::sin(a) * std::sin(observer_latitude);
}

// The chart of the day at decimal hour h after its midnight, cast into
// position set 2 after set 2 has moved on into set 1; returns the
// meridian's right ascension of the new cast.
double cast_step(const ChartRecord& day, double h) {
  ChartRecord chart = day;
  chart.time = decimal_to_hm(h);
  position_sets[SET_FIRST] = position_sets[SET_SECOND];
  cast_positions_into(chart, SET_SECOND);
  return meridian_right_ascension(position_sets[SET_SECOND]);
}

}  // namespace

void find_horizon_events(const ChartRecord& day, int steps, const std::array<bool, 4>& dropped,
                         HorizonEvents& events) {
  events.count = 0;
  // A chart given by its positions has no day and no place to search.
  if (steps < 1 || day.month == NO_TIME_SPACE) return;
  // The search works in the tropical zodiac: a sidereal zodiac or a user's
  // offset would move every body against the meridian it is measured from.
  const bool was_sidereal = settings.sidereal;
  const double user_offset = settings.sidereal_offset;
  settings.sidereal = false;
  settings.sidereal_offset = 0.0;

  const double lambda = normalize_degrees(hm_to_decimal(day.longitude)) / DEGREES_PER_RADIAN;
  const double phi = hm_to_decimal(day.latitude) / DEGREES_PER_RADIAN;
  std::array<bool, OBJECT_COUNT> wanted{};
  for (int i = 1; i < OBJECT_COUNT; ++i)
    wanted[i] = !object_restricted[i] && !(i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP);
  // Each step's sky becomes the next step's starting sky.
  std::array<double, OBJECT_COUNT> az1{}, alt1{}, az2{}, alt2{};
  double mra = cast_step(day, 0.0);
  horizon_positions(position_sets[SET_SECOND], mra, lambda, phi, wanted, az2, alt2);
  for (int n = 1; n <= steps; ++n) {
    mra = cast_step(day, n * 24.0 / steps);
    az1 = az2;
    alt1 = alt2;
    horizon_positions(position_sets[SET_SECOND], mra, lambda, phi, wanted, az2, alt2);
    const PositionSet& before = position_sets[SET_FIRST];
    const PositionSet& after = position_sets[SET_SECOND];
    for (int i = 1; i < OBJECT_COUNT; ++i) {
      if (!wanted[i]) continue;
      double f, value;
      int kind;
      if (horizon_crossing(az1[i], alt1[i], az2[i], alt2[i], f, value)) {
        kind = crossing_sets(value) ? EVENT_SETS : EVENT_RISES;
      } else if (sign_of(arc_difference(az1[i], 90.0)) != sign_of(arc_difference(az2[i], 90.0))) {
        // The body crossed the meridian: the north line (90) or the south
        // line (270), whichever it started near. Which transit it is goes
        // by the half of the meridian, not by the compass: south of the
        // equator, and north of a body's declination, the upper transit
        // lies to the north.
        double line = arc_distance(az1[i], 90.0) < 90.0 ? 90.0 : 270.0;
        bool upper = meridian_side(az1[i], alt1[i], phi) + meridian_side(az2[i], alt2[i], phi) > 0.0;
        kind = upper ? EVENT_ZENITHS : EVENT_NADIRS;
        f = std::fabs(az1[i] - line) / arc_distance(az1[i], az2[i]);
        value = (alt2[i] - alt1[i]) * f + alt1[i];
      } else {
        continue;
      }
      if (dropped[kind - 1] || events.count >= HORIZON_EVENT_CAPACITY) continue;
      HorizonEvent& e = events.list[events.count++];
      e.object = i;
      e.kind = kind;
      e.minutes = ((n - 1) + f) * 24.0 / steps * 60.0;
      double l1 = before.longitude[i], l2 = after.longitude[i];
      double at = normalize_degrees(arc_difference(l1, l2) * f + l1);
      e.sign = static_cast<int>(at) / 30 + 1;
      e.motion = static_cast<int>(sign_of(before.velocity[i]) + sign_of(after.velocity[i]));
      e.value = value;
    }
  }
  insertion_sort(events.list.data(), events.count, [](const HorizonEvent& e) { return e.minutes; });
  settings.sidereal = was_sidereal;
  settings.sidereal_offset = user_offset;
}
