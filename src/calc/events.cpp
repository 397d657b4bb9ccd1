#include "calc/events.h"

#include <algorithm>
#include <cmath>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/settings.h"

namespace {

// Given a longitude in degrees 0..360; returns its sign 0..11 by the whole
// degrees cut toward zero (a value no real angle reaches counts as Aries).
int sign_index(double longitude) {
  return (std::fabs(longitude) < 1.0e6 ? static_cast<int>(longitude) : 0) / 30;
}

// Given a difference of two longitudes; returns it brought into -180..180.
double into_half_circle(double d) {
  return std::fabs(d) > 180.0 ? d - 360.0 * sign_of(d) : d;
}

// The motion of one object over a step: the signs of its velocity at both
// ends added up, -2..2.
int step_motion(const PositionSet& prev, const PositionSet& cur, int object) {
  return static_cast<int>(sign_of(prev.velocity[object]) + sign_of(cur.velocity[object]));
}

// Given the longitudes of two moments and the fraction f of the way between
// them; returns the sign 1..12 the object stands in at that fraction, moving
// the shorter way round.
int sign_at_fraction(double from, double to, double f) {
  double s = sign_of(to - from);
  if (std::fabs(to - from) > 180.0) s = -s;
  return sign_index(normalize_degrees(from + s * std::fabs(f) * arc_distance(from, to))) + 1;
}

// Given the signed distances from exact at the start and at the end of a
// step; returns whether the aspect is completed within the step. The step
// holds its start but not its end: a distance of 0 at the end is found by
// the next step, where it is the distance at the start.
bool crosses_in_step(double d1, double d2) {
  if (sign_of(d1) == sign_of(d2)) return false;
  return d1 == 0.0 || d2 != 0.0;
}

}  // namespace

bool has_house_points(const ObjectList& objects) {
  for (int n = 0; n < objects.count; ++n)
    if (objects.object[n] >= OBJECT_FORTUNE && objects.object[n] <= OBJECT_LAST_CUSP) return true;
  return false;
}

ObjectList day_search_objects(bool progressed) {
  ObjectList list;
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    if (object_restricted[i] || i == settings.center_object) continue;
    if (!progressed && i >= OBJECT_FORTUNE && i <= OBJECT_LAST_CUSP) continue;
    list.object[list.count++] = i;
  }
  return list;
}

bool opposite_by_construction(int a, int b) {
  if (a > b) std::swap(a, b);
  if (!settings.use_ephemeris && a == OBJECT_NODE && b == OBJECT_LILITH) return true;
  return a >= OBJECT_ASCENDANT && a < OBJECT_ASCENDANT + 6 && b == a + 6;
}

void find_day_events(const PositionSet& prev, const PositionSet& cur, const ObjectList& objects, double step,
                     double offset, bool skip_sign_changes, bool skip_stations, int aspect_count,
                     std::vector<DayEvent>& events) {
  for (int n = 0; n < objects.count; ++n) {
    const int i = objects.object[n];
    const double p = prev.longitude[i], c = cur.longitude[i];
    const int sp = sign_index(p), sc = sign_index(c);
    const int motion = step_motion(prev, cur, i);

    if (!skip_sign_changes && sp != sc) {
      // Moving forwards the object enters the sign it is in now; moving
      // backwards it leaves the one it was in through that sign's start. The
      // way it moved in the step decides, not its velocity: near a station,
      // or with a solar arc added, the two can differ, and the cusp on the
      // other side would lie outside the step.
      const double boundary = 30.0 * (arc_difference(p, c) >= 0.0 ? sc : sp);
      double time = arc_distance(p, boundary) / arc_distance(p, c) * step + offset;
      events.push_back({i, EVENT_SIGN_CHANGE, sc + 1, time, sp + 1, sp + 1, motion, 0});
    }

    const double v1 = prev.velocity[i], v2 = cur.velocity[i];
    if (!skip_stations && (v1 < 0.0) != (v2 < 0.0)) {
      // The station is where the velocity, taken as linear, passes zero.
      double time = std::fabs(v1) / (std::fabs(v1) + std::fabs(v2)) * step + offset;
      events.push_back({i, EVENT_STATION, v2 < 0.0 ? 1 : 0, time, sp + 1, sp + 1, motion, 0});
    }

    for (int m = n + 1; m < objects.count; ++m) {
      const int j = objects.object[m];
      if (opposite_by_construction(i, j)) continue;
      // a is the faster of the two in this step; b is carried by each
      // aspect's angle onto a, from whichever side it stands.
      double a1 = p, a2 = c, b1 = prev.longitude[j], b2 = cur.longitude[j];
      if (arc_distance(b1, b2) > arc_distance(a1, a2)) {
        std::swap(a1, b1);
        std::swap(a2, b2);
      }
      const double a_middle = arc_midpoint(a1, a2);
      for (int k = 1; k <= aspect_count; ++k) {
        if (!aspect_allowed(i, k, j)) continue;
        const double angle = aspect_angles[k];
        const bool add =
            arc_distance(b2, normalize_degrees(a2 + angle)) > arc_distance(b1, normalize_degrees(a1 - angle));
        const double s1 = normalize_degrees(add ? b1 + angle : b1 - angle);
        const double s2 = normalize_degrees(add ? b2 + angle : b2 - angle);
        const double d1 = into_half_circle(s1 - a1), d2 = into_half_circle(s2 - a2);
        if (!crosses_in_step(d1, d2)) continue;
        // A passage on the far side of the circle is no meeting.
        if (!(arc_distance(a_middle, arc_midpoint(s1, s2)) < 90.0)) continue;
        const double e1 = into_half_circle(a2 - a1), e2 = into_half_circle(s2 - s1);
        if (e2 == e1) continue;
        const double f = into_half_circle(a1 - s1) / (e2 - e1);
        events.push_back({i, k, j, f * step + offset, sign_at_fraction(p, c, f),
                          sign_at_fraction(prev.longitude[j], cur.longitude[j], f), motion,
                          step_motion(prev, cur, j)});
      }
    }
  }
}

namespace {

// Slack in degrees for the look-up of the points near a transiting body:
// far above the rounding of the positions, far below any step's motion.
constexpr double TARGET_MARGIN = 1.0e-6;

// The full test of one transit in a step: natal point q of object i,
// transiting body j, aspect k. Appends the transit when it is completed in
// the step.
void test_transit(double q, int i, int j, int k, const PositionSet& prev, const PositionSet& cur, double step,
                  double offset, std::vector<TransitEvent>& transits) {
  if (!aspect_allowed(i, k, j)) return;
  const double angle = aspect_angles[k];
  const double plus = normalize_degrees(q + angle), minus = normalize_degrees(q - angle);
  double a = prev.longitude[j], b = cur.longitude[j];
  // Carry the transiting body by the aspect's angle onto the natal point;
  // the aspect is exact where the carried body passes it.
  const bool add = arc_distance(b, plus) > arc_distance(a, minus);
  a = normalize_degrees(add ? a + angle : a - angle);
  b = normalize_degrees(add ? b + angle : b - angle);
  const double d1 = into_half_circle(a - q), d2 = into_half_circle(b - q);
  if (!(arc_distance(q, arc_midpoint(a, b)) < 90.0)) return;
  if (!crosses_in_step(d1, d2)) return;
  const double time = std::fabs(d1) / (std::fabs(d1) + std::fabs(d2)) * step + offset;
  const int sign = sign_index(normalize_degrees(add ? minus : plus)) + 1;
  transits.push_back({j, k, i, time, sign, step_motion(prev, cur, j)});
}

// A candidate's place in the order of the search: natal objects outermost,
// then transiting bodies, then aspects.
int candidate_key(int natal_index, int transiting_index, int aspect) {
  return (natal_index * BASE_OBJECT_COUNT + transiting_index) * (ASPECT_COUNT + 1) + aspect;
}

}  // namespace

void plan_transit_targets(const std::array<double, OBJECT_COUNT>& natal_longitude, const ObjectList& natal,
                          int aspect_count, TransitTargets& plan) {
  plan.targets.clear();
  for (int n = 0; n < natal.count; ++n) {
    const double q = natal_longitude[natal.object[n]];
    for (int k = 1; k <= aspect_count; ++k) {
      plan.targets.push_back({normalize_degrees(q + aspect_angles[k]), n, k});
      plan.targets.push_back({normalize_degrees(q - aspect_angles[k]), n, k});
    }
  }
  std::sort(plan.targets.begin(), plan.targets.end(),
            [](const TransitTargets::Target& a, const TransitTargets::Target& b) {
              return a.longitude < b.longitude;
            });
  plan.longitudes.clear();
  for (const TransitTargets::Target& t : plan.targets) plan.longitudes.push_back(t.longitude);
}

void find_transits(TransitTargets& plan, const std::array<double, OBJECT_COUNT>& natal_longitude,
                   const ObjectList& natal, const ObjectList& transiting, bool returns,
                   const PositionSet& prev, const PositionSet& cur, double step, double offset,
                   int aspect_count, std::vector<TransitEvent>& transits) {
  if (returns) {
    // A natal point meets only its own transiting body.
    for (int n = 0; n < natal.count; ++n) {
      const int i = natal.object[n];
      if (i >= BASE_OBJECT_COUNT) continue;
      for (int k = 1; k <= aspect_count; ++k)
        test_transit(natal_longitude[i], i, i, k, prev, cur, step, offset, transits);
    }
    return;
  }
  // A transiting body can complete an aspect only at a point within its
  // step's motion of where it started.
  std::vector<int>& candidates = plan.candidates;
  candidates.clear();
  const std::vector<double>& at = plan.longitudes;
  auto take = [&](int m, double low, double high) {
    auto first = std::lower_bound(at.begin(), at.end(), low);
    auto last = std::upper_bound(first, at.end(), high);
    for (auto p = first; p != last; ++p) {
      const TransitTargets::Target& t = plan.targets[p - at.begin()];
      candidates.push_back(candidate_key(t.natal_index, m, t.aspect));
    }
  };
  for (int m = 0; m < transiting.count; ++m) {
    const int j = transiting.object[m];
    const double a = prev.longitude[j];
    const double reach = arc_distance(a, cur.longitude[j]) + TARGET_MARGIN;
    if (!(reach < 180.0)) {
      take(m, -1.0, 361.0);
      continue;
    }
    const double low = a - reach, high = a + reach;
    if (low < 0.0) {
      take(m, low + 360.0, 361.0);
      take(m, -1.0, high);
    } else if (high >= 360.0) {
      take(m, low, 361.0);
      take(m, -1.0, high - 360.0);
    } else {
      take(m, low, high);
    }
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  for (int key : candidates) {
    const int k = key % (ASPECT_COUNT + 1);
    const int m = key / (ASPECT_COUNT + 1) % BASE_OBJECT_COUNT;
    const int n = key / (ASPECT_COUNT + 1) / BASE_OBJECT_COUNT;
    const int i = natal.object[n];
    test_transit(natal_longitude[i], i, transiting.object[m], k, prev, cur, step, offset, transits);
  }
}

void event_moment(int month, int day, int year, double minutes, int& out_month, int& out_day, int& out_year,
                  int& minute_of_day) {
  long long whole =
      std::isfinite(minutes) && minutes > 0.0 ? static_cast<long long>(std::min(minutes, 1.0e12)) : 0;
  const long long days = whole / 1440;
  out_month = month;
  out_day = day;
  out_year = year;
  if (days > 0)
    day_number_to_date(day_number(month, day, year) + static_cast<double>(days), out_month, out_day,
                       out_year);
  minute_of_day = static_cast<int>(whole - 1440 * days);
}

namespace {

// Events less than a millionth of a minute apart count as simultaneous and
// keep the order they were found in: two events that coincide by
// construction (an aspect to the natal node and the opposite one to the
// south node) would otherwise be ordered by the last bits of their rounding.
long long time_order(double minutes) {
  return std::isfinite(minutes) ? std::llround(minutes * 1.0e6) : 0;
}

}  // namespace

void sort_day_events(std::vector<DayEvent>& events) {
  insertion_sort(
      events, [](const DayEvent& a, const DayEvent& b) { return time_order(a.time) < time_order(b.time); });
}

void sort_transits(std::vector<TransitEvent>& transits) {
  insertion_sort(transits, [](const TransitEvent& a, const TransitEvent& b) {
    return time_order(a.time) < time_order(b.time);
  });
}

void set_event_chart(const ChartRecord& base, int month, int day, int year, double minutes) {
  ChartRecord& event_chart = chart_slots[SLOT_EVENT];
  event_chart = base;
  event_chart.month = month;
  event_chart.day = day;
  event_chart.year = year;
  event_chart.time = decimal_to_hm(minutes / 60.0);
}
