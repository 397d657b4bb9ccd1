// Places by name: the atlas search and the zone and daylight offset of a
// place's IANA time zone at a chart's date and clock time. Both need the
// atlas and the zone database, which a build may leave out.
#pragma once

#include <string>
#include <vector>

struct AtlasPlace;

// Whether this build has the atlas and the zone database.
bool places_available();

// What a search for a place found.
enum PlaceFound {
  PLACE_FOUND = 0,      // exactly one place (or the most populous of a full name)
  PLACE_UNKNOWN = 1,    // no place of that name (and country)
  PLACE_AMBIGUOUS = 2,  // several: candidates lists them, most populous first
  PLACE_NO_ATLAS = 3,   // the build has no atlas
};

struct PlaceSearch {
  PlaceFound found = PLACE_UNKNOWN;
  const AtlasPlace* place = nullptr;
  std::vector<const AtlasPlace*> candidates;
};

// Given "Name", "Name, CC" or "Name, CC-Region" (CC the ISO country code,
// Region its first-level region code); the name is compared without regard
// to case or accents.
PlaceSearch find_place(const std::string& text);

// Whether name is a zone of the zone database.
bool is_zone_name(const std::string& name);

// "Portland, US-OR", or "Paris, FR" for a place without a region code.
std::string place_label(const AtlasPlace& place);

// A zone's reading at a clock time.
enum ZoneFound {
  ZONE_FOUND = 0,        // zone and daylight hold the reading
  ZONE_TWICE = 1,        // the clock time occurs twice (clocks put back): the first, earlier reading
  ZONE_GAP = 2,          // the clock time never occurs (clocks put forward): nothing read
  ZONE_UNKNOWN = 3,      // no such zone in the database
  ZONE_NO_DATABASE = 4,  // the build or the system has no zone database
};

struct ZoneReading {
  ZoneFound found = ZONE_UNKNOWN;
  double zone = 0.0;            // standard zone, H.MM hours west of Greenwich; 24 for local mean time
  double daylight = 0.0;        // daylight offset, H.MM hours
  std::string abbreviation;     // "PST", "BDST", "LMT" ...
  double mean_time_east = 0.0;  // in local mean time, the zone's own offset then, hours east
};

// Given an IANA zone name and a date (Gregorian month, day and year) with a
// clock time in H.MM; returns the zone's standard offset and daylight offset
// then. Before the zone kept standard time (its "LMT" period) the reading is
// local mean time (zone 24), which the cast takes from the chart's own
// longitude.
ZoneReading read_zone(const std::string& zone_name, int month, int day, int year, double time);

struct ChartRecord;

// Why a place or zone by name was refused when no chart came before it.
inline constexpr const char* PLACE_NEEDS_CHART = "A place needs the date and time of a chart before it.";

// Sets chart's zone and daylight offset from an IANA zone name, at the
// chart's date and clock time. Returns the empty text, or the message that
// says why nothing was set. A clock time that occurs twice, and dates the
// database cannot know (before 1800, after 2100), set the reading and print
// a warning saying so.
std::string set_chart_zone(ChartRecord& chart, const std::string& zone_name);
// Sets chart's longitude, latitude, zone, daylight offset and location from
// a place of the atlas ("Name", "Name, CC" or "Name, CC-Region"), its zone
// read at the chart's date and clock time. Returns the empty text, or the
// message that says why nothing was set (an unknown or ambiguous name with
// its candidates, a clock time that never occurred there, a build without
// the atlas).
std::string set_chart_place(ChartRecord& chart, const std::string& text);
