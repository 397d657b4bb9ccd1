// The atlas search and the readings of the zone database.
#include "chartio/places.h"

#include <chrono>
#include <cctype>
#include <cmath>
#include <cstring>
#include <exception>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "io/messages.h"
#include "io/strings.h"
#include "textout/format.h"

#if ZDVN_HAVE_PLACES
#include <date/tz.h>

#include "chartio/atlas_data.h"
#endif

namespace {

// The Julian day number of 1 January 1970, the first day of the zone
// database's clock.
constexpr int UNIX_EPOCH_DAY = 2440588;

#if ZDVN_HAVE_PLACES

// The code point of the UTF-8 sequence at text[i] and its length; a byte
// that starts no valid sequence stands for itself.
unsigned decode_utf8(const std::string& text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(i);
  const auto continues = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
  if (lead >= 0xC2 && lead <= 0xDF && continues(i + 1)) {
    length = 2;
    return ((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F);
  }
  if (lead >= 0xE0 && lead <= 0xEF && continues(i + 1) && continues(i + 2)) {
    length = 3;
    return ((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
  }
  length = 1;
  return lead;
}

// The plain letters an accented Latin letter folds onto, or null.
const char* folded_letter(unsigned code) {
  std::size_t low = 0, high = atlas_folds.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (atlas_folds[mid].code < code)
      low = mid + 1;
    else
      high = mid;
  }
  return low < atlas_folds.size() && atlas_folds[low].code == code ? atlas_folds[low].plain : nullptr;
}

// text in lower case with its accents taken off, and its blanks squeezed:
// "  São  Paulo " is "sao paulo".
std::string folded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const unsigned code = decode_utf8(text, i, length);
    const char* plain = length > 1 ? folded_letter(code) : nullptr;
    if (plain != nullptr) {
      out += plain;
    } else if (length == 1 && (code == ' ' || code == '\t')) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (length == 1 && code >= 'A' && code <= 'Z') {
      out += static_cast<char>(code - 'A' + 'a');
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

// Whether text is "CC" or "CC-Region": two letters, then a region code.
bool is_country_part(const std::string& text) {
  if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::isalpha(static_cast<unsigned char>(text[1])))
    return false;
  if (text.size() == 2) return true;
  if (text[2] != '-' || text.size() == 3) return false;
  for (std::size_t i = 3; i < text.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

#endif

}  // namespace

bool places_available() {
  return ZDVN_HAVE_PLACES != 0;
}

#if ZDVN_HAVE_PLACES

PlaceSearch find_place(const std::string& text) {
  PlaceSearch search;
  std::string name = text, country, region;
  const std::size_t comma = text.rfind(',');
  if (comma != std::string::npos) {
    std::string tail = folded(text.substr(comma + 1));
    if (is_country_part(tail)) {
      name = text.substr(0, comma);
      tail = upper(tail);
      country = tail.substr(0, 2);
      if (tail.size() > 3) region = tail.substr(3);
    }
  }
  const std::string key = folded(name);
  if (key.empty()) return search;
  for (const AtlasPlace& place : atlas_places) {
    if (key != place.key) continue;
    if (!country.empty() && country != place.country) continue;
    if (!region.empty() && region != upper(place.region)) continue;
    search.candidates.push_back(&place);
  }
  if (search.candidates.empty()) return search;
  // Places of the same name come most populous first; with country and
  // region given, namesakes within one region go to the largest.
  if (search.candidates.size() == 1 || !region.empty()) {
    search.found = PLACE_FOUND;
    search.place = search.candidates.front();
  } else {
    search.found = PLACE_AMBIGUOUS;
  }
  return search;
}

bool is_place_name(const std::string& text) {
  const PlaceFound found = find_place(text).found;
  return found == PLACE_FOUND || found == PLACE_AMBIGUOUS;
}

bool is_zone_name(const std::string& name) {
  try {
    return !name.empty() && date::locate_zone(name) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

std::string place_label(const AtlasPlace& place) {
  std::string label = std::string(place.name) + ", " + place.country;
  if (place.region[0] != '\0') label += std::string("-") + place.region;
  return label;
}

ZoneReading read_zone(const std::string& zone_name, int month, int day, int year, double time) {
  ZoneReading reading;
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(zone_name);
  } catch (const std::exception&) {
    // An unknown name, or no database on this system at all.
    try {
      (void)date::get_tzdb();
    } catch (const std::exception&) {
      reading.found = ZONE_NO_DATABASE;
      return reading;
    }
    reading.found = ZONE_UNKNOWN;
    return reading;
  }
  // The chart's date, in the calendar in force then, as days of the
  // database's clock; the clock time to the nearest second.
  const long days = static_cast<long>(day_number(month, day, year)) - UNIX_EPOCH_DAY;
  const double hours = hm_to_decimal(time);
  const auto seconds = static_cast<long long>(std::llround(hours * 3600.0));
  const date::local_seconds local{std::chrono::seconds(days * 86400LL + seconds)};
  date::local_info info;
  try {
    info = zone->get_info(local);
  } catch (const std::exception&) {
    reading.found = ZONE_NO_DATABASE;
    return reading;
  }
  if (info.result == date::local_info::nonexistent) {
    reading.found = ZONE_GAP;
    return reading;
  }
  reading.found = info.result == date::local_info::ambiguous ? ZONE_TWICE : ZONE_FOUND;
  const date::sys_info& at = info.first;
  reading.abbreviation = at.abbrev;
  if (at.abbrev == "LMT") {
    // Local mean time of the place itself, not of the city the zone is
    // named for.
    reading.zone = 24.0;
    reading.daylight = 0.0;
    return reading;
  }
  // The database marks daylight periods but keeps no standard offset for
  // them: the standard offset is that of the nearest period of standard
  // time, before or else after. Where that would make the daylight offset
  // negative (Irish winter time), the period counts as standard time.
  const double offset_east = static_cast<double>(at.offset.count()) / 3600.0;
  double standard_east = offset_east;
  if (at.save.count() != 0) {
    bool found = false;
    date::sys_info step = at;
    for (int i = 0; i < 64 && !found; ++i) {
      step = zone->get_info(step.begin - std::chrono::seconds(1));
      if (step.save.count() == 0 && step.abbrev != "LMT") {
        standard_east = static_cast<double>(step.offset.count()) / 3600.0;
        found = true;
      }
      if (step.begin <= date::sys_seconds::min() + std::chrono::hours(24)) break;
    }
    step = at;
    for (int i = 0; i < 64 && !found; ++i) {
      step = zone->get_info(step.end);
      if (step.save.count() == 0) {
        standard_east = static_cast<double>(step.offset.count()) / 3600.0;
        found = true;
      }
    }
    if (offset_east - standard_east <= 0.0) standard_east = offset_east;
  }
  reading.zone = decimal_to_hm(-standard_east);
  reading.daylight = decimal_to_hm(offset_east - standard_east);
  return reading;
}

#else

PlaceSearch find_place(const std::string&) {
  PlaceSearch search;
  search.found = PLACE_NO_ATLAS;
  return search;
}

bool is_place_name(const std::string&) { return false; }

bool is_zone_name(const std::string&) { return false; }

std::string place_label(const AtlasPlace&) { return {}; }

ZoneReading read_zone(const std::string&, int, int, int, double) {
  ZoneReading reading;
  reading.found = ZONE_NO_DATABASE;
  return reading;
}

#endif

namespace {

// The chart's clock time and date as the messages name them: "2:30am of
// 3/10/2024".
std::string moment_text(const ChartRecord& chart) {
  std::string time = format_time(chart.time);
  std::string date = format_date(chart.month, chart.day, chart.year, 0);
  const auto trim = [](std::string& text) {
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    while (!text.empty() && text.back() == ' ') text.pop_back();
  };
  trim(time);
  trim(date);
  return time + " of " + date;
}

// The most candidates a message lists.
constexpr std::size_t LISTED_CANDIDATES = 8;

// Reads zone_name at the chart's moment into the chart; where names the
// place in the messages.
std::string read_zone_into(ChartRecord& chart, const std::string& zone_name, const std::string& where) {
  if (chart.month == NO_TIME_SPACE) return "A place needs the date and time of a chart before it.";
  const ZoneReading reading = read_zone(zone_name, chart.month, chart.day, chart.year, chart.time);
  switch (reading.found) {
    case ZONE_NO_DATABASE:
      return "The time zone database can not be read on this system.";
    case ZONE_UNKNOWN:
      return "Time zone '" + zone_name + "' is not in the time zone database.";
    case ZONE_GAP:
      return "The clock time " + moment_text(chart) + " never occurred at " + where +
             ": the clocks were put forward then.";
    case ZONE_TWICE:
      print_warning(("The clock time " + moment_text(chart) + " occurred twice at " + where +
                     ": the earlier one (" + reading.abbreviation + ") is taken.")
                        .c_str());
      break;
    default:
      break;
  }
  if (chart.year < 1800 || chart.year > 2100) {
    print_warning(format_string("The time zone database does not know the clocks of %d at %s: %s is "
                                "taken, as the database has it.",
                                chart.year, where.c_str(),
                                reading.zone == 24.0 ? "local mean time" : reading.abbreviation.c_str())
                      .c_str());
  }
  chart.zone = reading.zone;
  chart.daylight = reading.daylight;
  return {};
}

}  // namespace

std::string set_chart_zone(ChartRecord& chart, const std::string& zone_name) {
  if (!places_available())
    return "Time zones by name need the zone database, which this build does not have.";
  return read_zone_into(chart, zone_name, zone_name);
}

std::string set_chart_place([[maybe_unused]] ChartRecord& chart, const std::string& text) {
  const PlaceSearch search = find_place(text);
  switch (search.found) {
    case PLACE_NO_ATLAS:
      return "Places by name need the atlas and the zone database, which this build does not have.";
    case PLACE_UNKNOWN:
      return "Place '" + text + "' is not in the atlas.";
    case PLACE_AMBIGUOUS: {
      std::string message = "Place '" + text + "' is ambiguous: ";
      for (std::size_t i = 0; i < search.candidates.size() && i < LISTED_CANDIDATES; ++i) {
        if (i > 0) message += "; ";
        message += place_label(*search.candidates[i]);
      }
      if (search.candidates.size() > LISTED_CANDIDATES)
        message +=
            format_string(" and %d more", static_cast<int>(search.candidates.size() - LISTED_CANDIDATES));
      return message + ". Give its country and region, as in '" + place_label(*search.candidates.front()) +
             "'.";
    }
    default:
      break;
  }
#if ZDVN_HAVE_PLACES
  const AtlasPlace& place = *search.place;
  const std::string label = place_label(place);
  ChartRecord placed = chart;
  // Longitudes are kept west positive and both in D.MM.
  placed.longitude = decimal_to_hm(-place.longitude);
  placed.latitude = decimal_to_hm(place.latitude);
  const std::string failed = read_zone_into(placed, atlas_zones[static_cast<std::size_t>(place.zone)], label);
  if (!failed.empty()) return failed;
  // The label is a temporary: it is kept whatever the words of the line do.
  const bool persist_was = args_persist;
  args_persist = false;
  placed.location = persist_string(label.c_str());
  args_persist = persist_was;
  chart = placed;
#endif
  return {};
}
