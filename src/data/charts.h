// Chart input records, the chart slots, the computed position sets and the
// single values a cast leaves behind for the displays.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables.h"

// One chart's input data. Times and zones are packed H.MM (17.57 is 17 h 57 m),
// places packed D.MM (122.20 is 122 deg 20 min); the routines of the
// calculation convert them to decimal hours and degrees.
struct ChartRecord {
  // 1 to 12; NO_TIME_SPACE for positions supplied directly (never cast); in
  // SLOT_SEARCH 0 asks for a whole year.
  std::int32_t month;
  std::int32_t day;   // 1 to 31; may pass the month's end until normalised
  std::int32_t year;  // with a year 0: 1 BC is 0, 2 BC is -1
  double time;        // local clock time, H.MM
  double daylight;    // daylight-saving offset, H.MM, subtracted for Greenwich time
  double zone;        // H.MM WEST of Greenwich; magnitude ZONE_LOCAL_MEAN is local mean time
  double longitude;   // D.MM, west positive
  double latitude;    // D.MM, north positive
  // Never null; "" when none. Not owned: copies share the text.
  const char* name;
  const char* location;
};

inline constexpr std::int32_t NO_TIME_SPACE = -1;
inline constexpr double ZONE_LOCAL_MEAN = 24.0;

inline constexpr int CHART_SLOT_COUNT = 7;
inline constexpr int SLOT_CURRENT = 0;  // the working chart; cast_chart reads only this
inline constexpr int SLOT_MAIN = 1;     // copy of slot 0 after the main cast; first chart of a relationship
inline constexpr int SLOT_SECOND = 2;   // second chart of a relationship or comparison
inline constexpr int SLOT_THIRD = 3;    // third chart of a tri- or quad-wheel
inline constexpr int SLOT_FOURTH = 4;   // fourth chart of a quad-wheel
inline constexpr int SLOT_SEARCH = 5;   // date, zone and place of searches
inline constexpr int SLOT_EVENT = 6;    // chart of the last action or last event found ("set")

// month, day, year, time, daylight, zone, longitude, latitude, name, location
inline constexpr std::array<ChartRecord, CHART_SLOT_COUNT> INITIAL_CHART_SLOTS = {{
    {1, 1, 2000, 12.00, 0.0, 8.00, 122.20, 47.36, "", ""},    // SLOT_CURRENT
    {NO_TIME_SPACE, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""},   // SLOT_MAIN
    {6, 21, 2000, 12.00, 0.0, 0.00, 122.20, 47.36, "", ""},   // SLOT_SECOND
    {NO_TIME_SPACE, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""},   // SLOT_THIRD
    {NO_TIME_SPACE, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""},   // SLOT_FOURTH
    {12, 31, 1999, 23.59, 0.0, 0.00, 0.00, 0.00, "", ""},     // SLOT_SEARCH
    {12, 21, 1998, 17.57, 0.0, 8.00, 122.20, 47.36, "", ""},  // SLOT_EVENT
}};
extern std::array<ChartRecord, CHART_SLOT_COUNT> chart_slots;

// The computed positions of one chart.
struct PositionSet {
  // Zodiac longitude, degrees 0 to 360, in the zodiac in force; after the
  // display transforms whatever is to be shown instead (right ascension,
  // flipped houses, decans, navamsas, harmonics).
  std::array<double, OBJECT_COUNT> longitude;
  // Ecliptic latitude in degrees (declination after "_sr"); 0 for points
  // without latitude.
  std::array<double, OBJECT_COUNT> latitude;
  // Daily motion in RADIANS per day; negative is retrograde.
  std::array<double, OBJECT_COUNT> velocity;
  // House cusp longitudes in degrees; index 0 unused, 1 to 12 the cusps.
  std::array<double, SIGN_COUNT + 1> cusp;
  // House 1 to 12 of each object.
  std::array<std::uint8_t, OBJECT_COUNT> house;
};

inline constexpr int POSITION_SET_COUNT = 3;
inline constexpr int SET_CURRENT = 0;  // written by every cast; single-chart displays
inline constexpr int SET_FIRST = 1;    // first chart of two; a search's previous step
inline constexpr int SET_SECOND = 2;   // second chart of two; a search's reference
extern std::array<PositionSet, POSITION_SET_COUNT> position_sets;

// Positions a position file gave to a chart waiting in SLOT_SECOND,
// SLOT_THIRD or SLOT_FOURTH (its month is NO_TIME_SPACE), at index slot -
// SLOT_SECOND. Every cast and every reader writes SET_CURRENT, so a chart
// kept in another slot keeps its positions here until it is cast; the chart
// switches write them, the relationship cast reads them.
inline constexpr int KEPT_POSITION_COUNT = 3;
extern std::array<PositionSet, KEPT_POSITION_COUNT> kept_positions;

// ---------------------------------------------------------------- left by the last cast

// Julian centuries of 36525 days from JD 2415020.0; also cast_chart's result.
extern double julian_centuries;
// Day number of the local date's noon; after a date-difference relationship the
// span between the two charts in days.
extern double chart_day_number;
// Day number plus Greenwich hours / 24 of the date progressed charts are taken to.
extern double progression_jd;
// Degrees added to every computed longitude: user offset plus sidereal correction.
extern double zodiac_offset;
extern double midheaven;  // degrees, offset included
extern double ascendant;  // degrees, offset included
extern double ramc;       // right ascension of the meridian, radians 0 to 2 pi
extern double obliquity;  // obliquity of the ecliptic, radians
// Rectangular ecliptic coordinates in AU of objects 0 to 40, centred on the
// Sun before the centre shift and on the centre object after it.
extern std::array<double, BASE_OBJECT_COUNT> space_x;
extern std::array<double, BASE_OBJECT_COUNT> space_y;
extern std::array<double, BASE_OBJECT_COUNT> space_z;
// Entries 1 to 47: star numbers (object 40 + number) in display order; entry 0
// unused. Catalogue order until a cast sorts it.
extern std::array<std::int32_t, STAR_COUNT + 1> star_order;

// ---------------------------------------------------------------- the chart on display

// What the action's cast left for the displays: the position sets, slot 0 and
// the single values beside them. The displays that cast other moments (the
// sectors, the risings, the searches, the graphic ephemeris) cast the main
// chart again when they end, which gives back a single chart but not a
// comparison or a composite, nor a chart given by its positions alone; the
// action keeps this before them and puts it back after them.
struct CastState {
  std::array<PositionSet, POSITION_SET_COUNT> sets;
  ChartRecord current;
  double centuries, day_number, offset, mc, asc, meridian, tilt;
  std::array<double, BASE_OBJECT_COUNT> x, y, z;
  std::array<std::int32_t, STAR_COUNT + 1> stars;
};
void keep_cast_state(CastState& kept);
void restore_cast_state(const CastState& kept);
