#include "calc/cast.h"

#include <array>
#include <cmath>

#include "calc/angles.h"
#include "calc/ephemeris.h"
#include "calc/houses.h"
#include "calc/planets.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/messages.h"
#include "io/strings.h"

namespace {

// Object numbers the cast handles by name.
constexpr int LAST_EPHEMERIS_OBJECT = 17;

// The latitude is kept a hair off the poles, where the house formulas
// divide by zero.
constexpr double LATITUDE_LIMIT = 89.9999;
// Farthest a progressed moment may lie from day 0, in days.
constexpr double PROGRESSION_LIMIT_DAYS = 1e12;
// Conventional daily motions without ephemeris files, radians per day: the
// mean node 0.053 degrees backwards, the Moon 12.5 degrees forwards.
constexpr double MEAN_NODE_VELOCITY = -0.0009250245035569946;
constexpr double MEAN_MOON_VELOCITY = 0.2181661564992912;

PositionSet& current_set() {
  return position_sets[SET_CURRENT];
}

// Given a longitude in degrees and the cusps of the current set; returns its
// proportional place within its house h laid onto the sign of the same
// number, degrees 0..360.
double flipped_position(double longitude, int h) {
  const PositionSet& set = current_set();
  double start = set.cusp[h], end = set.cusp[wrap_house(h + 1)];
  double fraction;
  if (normalize_degrees(end - start) <= 180.0) {
    double width = arc_distance(start, end);
    // Two cusps on one point make an empty house: its content sits at its start.
    fraction = width > 0.0 ? arc_distance(start, longitude) / width : 0.0;
  } else {
    // A house wider than a half circle (near the poles) is measured
    // forwards: the shorter arc would run the wrong way round.
    fraction = normalize_degrees(longitude - start) / normalize_degrees(end - start);
  }
  // A point within the half arc-second before its cusp counts in the house.
  if (fraction > 1.0) fraction = 0.0;
  return normalize_degrees(fraction * 30.0 + 30.0 * (h - 1));
}

// Turns the current set into flipped houses: each object's house becomes its
// sign and its place in the house its place in the sign; the cusps follow.
void flip_houses() {
  PositionSet& set = current_set();
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    int h = set.house[i];
    set.house[i] = static_cast<std::uint8_t>(sign_of_longitude(set.longitude[i]));
    set.longitude[i] = flipped_position(set.longitude[i], h);
  }
  // All twelve new cusps come from the old ones.
  std::array<double, SIGN_COUNT + 1> new_cusp = set.cusp;
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double point = 30.0 * (i - 1);
    new_cusp[i] = flipped_position(point, house_of(point));
  }
  set.cusp = new_cusp;
}

}  // namespace

double prepare_chart_time(bool with_correction) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  chart.time = hm_to_decimal(chart.time) + hm_to_decimal(chart.zone) - hm_to_decimal(chart.daylight);
  chart.longitude = hm_to_decimal(chart.longitude);
  double latitude = hm_to_decimal(chart.latitude);
  if (latitude > LATITUDE_LIMIT) latitude = LATITUDE_LIMIT;
  if (latitude < -LATITUDE_LIMIT) latitude = -LATITUDE_LIMIT;
  chart.latitude = latitude / DEGREES_PER_RADIAN;

  chart_day_number = day_number(chart.month, chart.day, chart.year);
  double j = chart_day_number + chart.time / 24.0;
  // Secondary progression: one day of motion for each progression_days
  // days of life.
  if (settings.progress && !settings.solar_arc) {
    j += (progression_jd - j) / settings.progression_days;
    // A rate such as 1e-300 days a year would carry the moment past any
    // number; it is held some three billion years from the epoch.
    if (!(std::fabs(j) <= PROGRESSION_LIMIT_DAYS)) j = std::copysign(PROGRESSION_LIMIT_DAYS, j);
  }
  // The day number scale runs half a day ahead of the Julian day.
  double t = (j - 2415020.5) / 36525.0;
  julian_centuries = t;

  obliquity = (23.452294 - 0.0130125 * t) / DEGREES_PER_RADIAN;
  if (!with_correction) {
    zodiac_offset = settings.sidereal_offset;
    return 0.0;
  }
  // The nutation terms of the sidereal correction: the Moon's node and
  // twice the Sun's mean longitude, from arc-seconds.
  double node = normalize_degrees((933060.0 - 6962911.0 * t + 7.5 * t * t) / 3600.0);
  double twice_sun = (259205536.0 * t + 2013816.0) / 3600.0;
  double s = (17.23 * std::sin(node / DEGREES_PER_RADIAN) + 1.27 * std::sin(twice_sun / DEGREES_PER_RADIAN) -
              (5025.64 + 1.11 * t) * t - 84038.27) /
             3600.0;
  zodiac_offset = settings.sidereal_offset + (settings.sidereal ? s : 0.0);
  return s;
}

void compute_vertex(double& vertex) {
  const ChartRecord& chart = chart_slots[SLOT_CURRENT];
  double t = julian_centuries;
  // Greenwich sidereal time at 0 h in hours, plus the Greenwich hours, as
  // an angle, less the west longitude.
  ramc = normalize_degrees((6.6460656 + 2400.0513 * t + 0.0000258 * t * t + chart.time) * 15.0 -
                           chart.longitude) /
         DEGREES_PER_RADIAN;
  // The Vertex is the western point where the prime vertical meets the
  // ecliptic: the Ascendant of the co-latitude, a half circle around.
  double p = HALF_PI - std::fabs(chart.latitude);
  if (chart.latitude < 0.0) p = -p;
  double v = rotate_longitude(p, ramc + PI, -obliquity);
  vertex = normalize_degrees((v + HALF_PI) * DEGREES_PER_RADIAN + zodiac_offset);
}

double meridian_longitude(double right_ascension) {
  return culminating_longitude(right_ascension, obliquity, zodiac_offset);
}

double compute_midheaven() {
  return meridian_longitude(ramc);
}

double compute_ascendant() {
  double latitude = chart_slots[SLOT_CURRENT].latitude;
  double a = angle_of_vector(-std::sin(ramc) * std::cos(obliquity) - std::tan(latitude) * std::sin(obliquity),
                             std::cos(ramc));
  return normalize_degrees(a * DEGREES_PER_RADIAN + zodiac_offset);
}

double compute_east_point() {
  double a = angle_of_vector(-std::sin(ramc) * std::cos(obliquity), std::cos(ramc));
  return normalize_degrees(a * DEGREES_PER_RADIAN + zodiac_offset);
}

int house_of(double longitude) {
  const PositionSet& set = current_set();
  // Half an arc-second forward: a point on a cusp belongs to the house
  // that begins there.
  double x = normalize_degrees(longitude + 1.0 / 7200.0);
  for (int i = 1; i <= 11; ++i) {
    double a = set.cusp[i], b = set.cusp[i + 1];
    if (a <= b) {
      if (a <= x && x < b) return i;
    } else if (x >= a || x < b) {
      return i;  // the house spans 0 degrees Aries
    }
  }
  return 12;
}

void place_all_in_houses() {
  PositionSet& set = current_set();
  for (int i = 0; i < OBJECT_COUNT; ++i) set.house[i] = static_cast<std::uint8_t>(house_of(set.longitude[i]));
}

double decan_position(double longitude) {
  int sign = sign_of_longitude(longitude);
  double d = longitude - 30.0 * (sign - 1);
  // The first ten degrees stay in the sign, the next ten go to the next
  // sign of its element, the last ten to the one after, each stretched
  // threefold.
  int k = static_cast<int>(std::floor(d / 10.0));
  if (k < 0) k = 0;
  if (k > 2) k = 2;
  int new_sign = wrap_house(sign + 4 * k);
  return 30.0 * (new_sign - 1) + 3.0 * (d - 10.0 * k);
}

double navamsa_position(double longitude) {
  int sign = static_cast<int>(longitude) / 30 + 1;
  double degree = longitude - 30.0 * (sign - 1);
  // 0 for fire, 3 for earth, 2 for air, 1 for water signs.
  int element = ((sign - 1) & 3) ^ (((sign - 1) & 1) * 2);
  int ninth = static_cast<int>(degree * 0.3);
  // Fire counts from Aries, earth from Capricorn, air from Libra, water
  // from Cancer.
  int navamsa_sign = wrap_house(ninth + 3 * element + 1);
  return 30.0 * (navamsa_sign - 1) + degree;
}

void compute_ephemeris_objects() {
  PositionSet& set = current_set();
  const bool heliocentric = settings.center_object != 0;
  const double jd = julian_centuries * 36525.0 + 2415020.0;
  std::array<bool, LAST_EPHEMERIS_OBJECT + 1> answered{};
  for (int i = 1; i <= LAST_EPHEMERIS_OBJECT; ++i) {
    if (object_restricted[i] && i > OBJECT_MOON) continue;
    if (i >= 12 && i <= 15 && settings.no_asteroid_ephemeris) continue;
    double l, b, v, r;
    if (!ephemeris_position(i, jd, heliocentric, l, b, v, r)) continue;
    answered[i] = true;
    set.longitude[i] = normalize_degrees(l + zodiac_offset);
    set.latitude[i] = b;
    set.velocity[i] = v / DEGREES_PER_RADIAN;
    // The rectangular coordinates stay in the tropical frame of the
    // formula planets, so that a change of centre adds the offset once.
    spherical_to_rect(r, l, b, space_x[i], space_y[i], space_z[i]);
  }
  // The formulas give the Moon and the node no motion of their own; where
  // the ephemeris has no answer they move at their mean rates, as they do
  // without ephemeris files, instead of the cleared one radian a day.
  if (!answered[OBJECT_MOON]) set.velocity[OBJECT_MOON] = MEAN_MOON_VELOCITY;
  if (!answered[OBJECT_NODE]) set.velocity[OBJECT_NODE] = MEAN_NODE_VELOCITY;
  // A heliocentric ephemeris answers the Earth where the Sun is asked for.
  // When it had no answer, the formula positions are in place already.
  if (answered[OBJECT_SUN]) {
    if (heliocentric) {
      set.longitude[OBJECT_EARTH] = set.longitude[OBJECT_SUN];
      set.latitude[OBJECT_EARTH] = set.latitude[OBJECT_SUN];
      set.velocity[OBJECT_EARTH] = set.velocity[OBJECT_SUN];
      space_x[OBJECT_EARTH] = space_x[OBJECT_SUN];
      space_y[OBJECT_EARTH] = space_y[OBJECT_SUN];
      space_z[OBJECT_EARTH] = space_z[OBJECT_SUN];
      set.longitude[OBJECT_SUN] = set.latitude[OBJECT_SUN] = set.velocity[OBJECT_SUN] = 0.0;
      space_x[OBJECT_SUN] = space_y[OBJECT_SUN] = space_z[OBJECT_SUN] = 0.0;
    } else {
      set.longitude[OBJECT_EARTH] = set.latitude[OBJECT_EARTH] = set.velocity[OBJECT_EARTH] = 0.0;
      space_x[OBJECT_EARTH] = space_y[OBJECT_EARTH] = space_z[OBJECT_EARTH] = 0.0;
    }
  }
  // Any other centre: the heliocentric answers are moved onto it.
  const int centre = settings.center_object;
  if (centre > 1 && centre <= LAST_EPHEMERIS_OBJECT && answered[centre]) {
    double cx = space_x[centre], cy = space_y[centre], cz = space_z[centre];
    for (int i = 0; i <= LAST_EPHEMERIS_OBJECT; ++i) {
      if (i == centre || object_restricted[i]) continue;
      if (!answered[i] && !(i == OBJECT_EARTH && answered[OBJECT_SUN])) continue;
      space_x[i] -= cx;
      space_y[i] -= cy;
      space_z[i] -= cz;
      rect_to_ecliptic(i, 0.0);
    }
    set.longitude[centre] = set.latitude[centre] = set.velocity[centre] = 0.0;
    space_x[centre] = space_y[centre] = space_z[centre] = 0.0;
  }
}

namespace {

// The cast of the positions; without points, the bodies alone: the angles,
// the houses, Fortune, the Vertex, the East Point and the cusps (18..32)
// are left at 0 and the single values of the angles as an earlier cast
// left them. Without latitudes the planets, the Moon and the node have
// latitude 0.
double cast_positions_of(bool points, bool latitudes) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  PositionSet& set = current_set();

  // Local mean time: the zone of the longitude. It stays in the slot.
  if (std::fabs(chart.zone) == ZONE_LOCAL_MEAN)
    chart.zone = decimal_to_hm(hm_to_decimal(chart.longitude) / 15.0);
  const ChartRecord saved = chart;

  double s = 0.0;
  if (chart.month == NO_TIME_SPACE) {
    // Positions read from a file: only the display transforms apply.
    midheaven = set.longitude[OBJECT_MIDHEAVEN];
    ascendant = set.longitude[OBJECT_ASCENDANT];
    zodiac_offset = settings.sidereal_offset;
  } else {
    set.longitude.fill(0.0);
    set.latitude.fill(0.0);
    set.velocity.fill(1.0);
    // The correction moves sidereal charts and the stars alone.
    s = prepare_chart_time(settings.sidereal || settings.include_stars != 0);

    double vertex = 0.0;
    if (points) {
      compute_vertex(vertex);
      // Geodetic houses turn with the geographic longitude alone.
      if (settings.geodetic_houses) ramc = normalize_degrees(-chart.longitude) / DEGREES_PER_RADIAN;
      midheaven = compute_midheaven();
      ascendant = compute_ascendant();

      const HouseResult houses =
          compute_houses(settings.house_system,
                         {ramc, obliquity, chart.latitude, zodiac_offset, ascendant, midheaven}, set.cusp);
      if (houses.narrowed) {
        print_warning(format_string("The %s system of houses is not defined at extreme latitudes.",
                                    house_system_names[houses.system])
                          .c_str());
      }
      // The narrowed latitude holds for the rest of the cast.
      chart.latitude = houses.latitude;
      ascendant = houses.ascendant;
    }
    compute_planets(latitudes);

    if (!(object_restricted[OBJECT_MOON] && object_restricted[OBJECT_NODE] &&
          object_restricted[OBJECT_LILITH] && object_restricted[OBJECT_FORTUNE])) {
      compute_moon_and_node(set.longitude[OBJECT_MOON], set.latitude[OBJECT_MOON], set.longitude[OBJECT_NODE],
                            set.latitude[OBJECT_NODE], latitudes);
      set.velocity[OBJECT_NODE] = -1.0;
    }
    if (settings.use_ephemeris) {
      compute_ephemeris_objects();
    } else {
      set.longitude[OBJECT_LILITH] = normalize_degrees(set.longitude[OBJECT_NODE] + 180.0);
      set.velocity[OBJECT_NODE] = set.velocity[OBJECT_LILITH] = MEAN_NODE_VELOCITY;
      set.velocity[OBJECT_MOON] = MEAN_MOON_VELOCITY;
    }

    if (points) {
      // Part of Fortune: Ascendant plus Moon minus Sun, reversed at night
      // (Sun below the horizon) unless the night rule says otherwise.
      double d = set.longitude[OBJECT_MOON] - set.longitude[OBJECT_SUN];
      bool night = settings.night_parts_mode == -1 ||
                   (settings.night_parts_mode == 0 && house_of(set.longitude[OBJECT_SUN]) <= 6);
      if (night) d = -d;
      set.longitude[OBJECT_FORTUNE] = normalize_degrees(ascendant + d);
      set.longitude[OBJECT_VERTEX] = vertex;
      set.longitude[OBJECT_EAST_POINT] = compute_east_point();

      for (int i = 1; i <= SIGN_COUNT; ++i) set.longitude[OBJECT_ASCENDANT - 1 + i] = set.cusp[i];
      if (!settings.cusps_as_house_positions) {
        set.longitude[OBJECT_ASCENDANT] = ascendant;
        set.longitude[OBJECT_MIDHEAVEN] = midheaven;
        set.longitude[OBJECT_DESCENDANT] = normalize_degrees(ascendant + 180.0);
        set.longitude[OBJECT_NADIR] = normalize_degrees(midheaven + 180.0);
      }
    }
    // The points turn with the Earth: one turn a day.
    for (int i = OBJECT_FORTUNE; i <= OBJECT_LAST_CUSP; ++i) set.velocity[i] = TWO_PI;
  }

  // Stars precess from the catalogue; a sidereal chart keeps them fixed.
  // A chart read from a position file has no date to precess them to: it
  // keeps the star positions the file gave and only puts them in order.
  if (settings.include_stars != 0) {
    if (chart.month == NO_TIME_SPACE)
      order_stars();
    else
      compute_stars(settings.sidereal ? 0.0 : -s);
  }
  chart = saved;
  return julian_centuries;
}

}  // namespace

double cast_positions() {
  return cast_positions_of(true, true);
}

void apply_display_transforms() {
  PositionSet& set = current_set();
  if (settings.right_ascension) {
    for (int i = 0; i < OBJECT_COUNT; ++i) {
      if (object_restricted[i]) continue;
      double l = (set.longitude[i] - zodiac_offset + settings.sidereal_offset) / DEGREES_PER_RADIAN;
      double b = set.latitude[i] / DEGREES_PER_RADIAN;
      rotate_coordinates(l, b, CATALOGUE_OBLIQUITY);
      set.longitude[i] = l * DEGREES_PER_RADIAN;
      set.latitude[i] = b * DEGREES_PER_RADIAN;
    }
  }

  // Solar arc: one degree for each progression_days days of life.
  if (settings.progress && settings.solar_arc) {
    double arc = (progression_jd - chart_day_number) / settings.progression_days;
    // An arc beyond any number (from a rate such as 1e-300) has no direction.
    if (!std::isfinite(arc)) arc = 0.0;
    for (int i = 0; i < OBJECT_COUNT; ++i) set.longitude[i] = normalize_degrees(set.longitude[i] + arc);
    for (int i = 1; i <= SIGN_COUNT; ++i) set.cusp[i] = normalize_degrees(set.cusp[i] + arc);
  }

  if (settings.harmonic > 1) {
    for (int i = 0; i < OBJECT_COUNT; ++i)
      set.longitude[i] = normalize_degrees(settings.harmonic * set.longitude[i]);
  }

  // An object on the Ascendant (positive) or the Midheaven (negative) turns
  // the cusps; the angles themselves keep their values.
  const int k = settings.object_on_angle;
  if (k != 0 && k > -OBJECT_COUNT && k < OBJECT_COUNT) {
    double d = k > 0 ? set.longitude[k] - ascendant : set.longitude[-k] - midheaven;
    for (int i = 1; i <= SIGN_COUNT; ++i) set.cusp[i] = normalize_degrees(set.cusp[i] + d);
  }

  // A forced position is stored as its longitude plus 360.
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    double f = forced_positions[i];
    if (f == 0.0) continue;
    set.longitude[i] = f - 360.0;
    set.latitude[i] = 0.0;
    set.velocity[i] = 0.0;
  }

  place_all_in_houses();
  if (settings.flip_houses) flip_houses();
  if (settings.decan) {
    for (int i = 0; i < OBJECT_COUNT; ++i) set.longitude[i] = decan_position(set.longitude[i]);
    place_all_in_houses();
  }
  if (settings.navamsa) {
    for (int i = 0; i < OBJECT_COUNT; ++i) set.longitude[i] = navamsa_position(set.longitude[i]);
    place_all_in_houses();
  }
}

namespace {

// Copies the positions just cast into position set set, unless it is the
// current set itself.
void keep_cast_in(int set) {
  if (set != SET_CURRENT) position_sets[set] = position_sets[SET_CURRENT];
}

}  // namespace

double cast_chart() {
  const double centuries = cast_positions();
  apply_display_transforms();
  return centuries;
}

double cast_chart_into(const ChartRecord& chart, int set) {
  chart_slots[SLOT_CURRENT] = chart;
  const double centuries = cast_chart();
  keep_cast_in(set);
  return centuries;
}

double cast_positions_into(const ChartRecord& chart, int set) {
  chart_slots[SLOT_CURRENT] = chart;
  const double centuries = cast_positions();
  place_all_in_houses();
  keep_cast_in(set);
  return centuries;
}

namespace {

// Whether a display transform changes a longitude, latitude or velocity.
bool positions_transformed() {
  if (settings.right_ascension || (settings.progress && settings.solar_arc) || settings.harmonic > 1 ||
      settings.flip_houses || settings.decan || settings.navamsa)
    return true;
  for (double f : forced_positions)
    if (f != 0.0) return true;
  return false;
}

}  // namespace

double cast_search_step(const ChartRecord& chart, int set, bool with_houses, bool with_latitudes) {
  chart_slots[SLOT_CURRENT] = chart;
  // Right ascensions are turned from longitude and latitude together.
  const double centuries =
      cast_positions_of(with_houses || settings.flip_houses, with_latitudes || settings.right_ascension);
  if (positions_transformed()) apply_display_transforms();
  keep_cast_in(set);
  return centuries;
}

bool restore_main_chart() {
  if (chart_slots[SLOT_MAIN].month == NO_TIME_SPACE) return false;
  chart_slots[SLOT_CURRENT] = chart_slots[SLOT_MAIN];
  return true;
}

double recast_main_chart() {
  chart_slots[SLOT_CURRENT] = chart_slots[SLOT_MAIN];
  return cast_chart();
}
