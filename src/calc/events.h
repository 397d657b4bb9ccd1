// Event finding for the time searches. Given the positions of two successive
// steps of a search, these routines find the moments within the step at
// which an object changes sign, turns retrograde or direct, or completes an
// aspect to another object (the day search), or at which a transiting body
// completes an aspect to a point of the natal chart (the transit search).
// Each moment comes from linear interpolation between the two steps.
//
// They read the aspect tables (aspect_angles, and aspect_allowed's tables
// and settings) and nothing else global; they print nothing and allocate
// only while an output list grows past the longest step seen so far.
//
// A step covers the half-open span from its first moment up to, not
// including, its last: an aspect exact at the boundary of two steps belongs
// to the later one, so that it is found once.
#pragma once

#include <array>
#include <vector>

#include "calc/insertion_sort.h"
#include "data/charts.h"
#include "data/tables.h"

// The searches stop at this many years either side of year 0: beyond them a
// month's day numbers no longer fit the calendar's arithmetic.
inline constexpr int SEARCH_YEAR_LIMIT = 5000000;

// Aspect codes of a day event besides the aspects 1..18.
inline constexpr int EVENT_SIGN_CHANGE = -1;  // object1 enters the sign object2
inline constexpr int EVENT_STATION = -2;      // object1 turns: object2 1 retrograde, 0 direct

// One event of the day search.
struct DayEvent {
  int object1;
  int aspect;   // 1..18, EVENT_SIGN_CHANGE or EVENT_STATION
  int object2;  // the other object; the sign entered; 1 retrograde or 0 direct
  double time;  // minutes after the start of the searched day
  int sign1;    // signs 1..12 of the two objects at the moment
  int sign2;
  int motion1;  // sign of the velocity at the two steps added up, -2..2
  int motion2;
};

// One transit: a transiting body completing an aspect to a natal point.
struct TransitEvent {
  int transiting;  // 0..40
  int aspect;      // 1..18
  int natal;       // 0..87
  double time;     // minutes after the start of the searched month
  int sign;        // sign 1..12 of the transiting body at the moment
  int motion;      // sign of its velocity at the two steps added up, -2..2
};

// The objects a search looks at, in increasing order.
struct ObjectList {
  std::array<int, OBJECT_COUNT> object;
  int count = 0;
};

// Whether the list holds any of Fortune, the Vertex, the East Point and the
// cusps, the points that need the houses of the cast.
bool has_house_points(const ObjectList& objects);

// The objects of the day search: 0..87 unless restricted or the centre;
// Fortune, the Vertex, the East Point and the cusps (18..32) only in a
// progressed search, where they move slowly enough to be followed.
ObjectList day_search_objects(bool progressed);

// Given two points; returns whether they stand opposite each other by
// construction (the node and the south node without ephemeris files, the
// cusps of opposite houses), so that no aspect between them is a real event.
bool opposite_by_construction(int a, int b);

// Given the positions of the previous and the current step, the objects to
// look at, the step length and the offset of the step's start (minutes), and
// the search flags; appends to events every sign change, station and aspect
// found in the step, in the order objects, then kinds, then partners.
// skip_sign_changes and skip_stations leave those kinds out ("_YR0").
void find_day_events(const PositionSet& prev, const PositionSet& cur, const ObjectList& objects, double step,
                     double offset, bool skip_sign_changes, bool skip_stations, int aspect_count,
                     std::vector<DayEvent>& events);

// The natal side of a transit search, worked out once: every point at
// which an aspect to a natal object is exact, in order round the circle, so
// that each step looks only at the points a transiting body passes near.
struct TransitTargets {
  struct Target {
    double longitude;  // degrees 0..360
    int natal_index;   // index into the natal ObjectList
    int aspect;        // 1..18
  };
  std::vector<Target> targets;     // by longitude
  std::vector<double> longitudes;  // the same longitudes, for the look-up
  std::vector<int> candidates;     // the pairs one step looks at
};

// Given the natal longitudes, the natal objects and the aspects
// 1..aspect_count; fills plan with their exact points.
void plan_transit_targets(const std::array<double, OBJECT_COUNT>& natal_longitude, const ObjectList& natal,
                          int aspect_count, TransitTargets& plan);

// Given the plan, the natal longitudes and objects, the transiting bodies,
// the positions of the transiting sky at the previous and the current step,
// the step length and offset (minutes) and the aspects 1..aspect_count;
// appends every transit of the step in the order natal objects, transiting
// bodies, aspects. With returns each natal point is paired only with itself
// as a transiting body (the plan is then not read).
void find_transits(TransitTargets& plan, const std::array<double, OBJECT_COUNT>& natal_longitude,
                   const ObjectList& natal, const ObjectList& transiting, bool returns,
                   const PositionSet& prev, const PositionSet& cur, double step, double offset,
                   int aspect_count, std::vector<TransitEvent>& transits);

// Given the date a search counts from and a moment in minutes after its
// midnight (0 or more); returns the date and the whole minute of the day the
// moment falls in: 1440 minutes after the 31st of a month is 0:00 on the 1st
// of the next, and the ten days of October 1582 that never were are passed by.
void event_moment(int month, int day, int year, double minutes, int& out_month, int& out_day, int& out_year,
                  int& minute_of_day);
// Makes the chart of the last event found (SLOT_EVENT, for "set"): base with
// the date and the time (minutes after that date's midnight) of the event.
void set_event_chart(const ChartRecord& base, int month, int day, int year, double minutes);

// Sorts events by time, earliest first; events of the same time (to a
// millionth of a minute) keep the order they were found in.
void sort_day_events(std::vector<DayEvent>& events);
void sort_transits(std::vector<TransitEvent>& transits);
