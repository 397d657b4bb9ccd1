// The atlas search and the readings of the zone database.
#include "chartio/places.h"

#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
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

// ---- The rule of a zone's far future ----
//
// The compiled zone files list the changes of the clocks up to 2037 and end
// with a rule in the POSIX form ("CET-1CEST,M3.5.0,M10.5.0/3") for all the
// years after; the zone library stops at the last listed change, so the
// rule is read here for the moments past it.

struct PosixDate {
  char kind = 'M';  // 'M' month.week.day, 'J' day 1..365 without 29 February, 'D' day 0..365
  int month = 0, week = 0, day = 0;
  long seconds = 7200;  // local time of the change, default 2:00
};

struct PosixRule {
  std::string standard_name, daylight_name;
  long standard_east = 0;  // seconds east of Greenwich
  long daylight_east = 0;
  bool has_daylight = false;
  PosixDate start, end;
};

// Reads a zone name ("CET" or "<-03>") at text[i].
bool posix_name(const std::string& text, std::size_t& i, std::string& name) {
  if (i < text.size() && text[i] == '<') {
    const std::size_t close = text.find('>', i);
    if (close == std::string::npos) return false;
    name = text.substr(i + 1, close - i - 1);
    i = close + 1;
    return !name.empty();
  }
  const std::size_t start = i;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  name = text.substr(start, i - start);
  return name.size() >= 3;
}

// Reads [+-]hh[:mm[:ss]] at text[i] as seconds.
bool posix_time(const std::string& text, std::size_t& i, long& seconds) {
  int sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
  long parts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (i >= text.size() || text[i] != ':') break;
      ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 3)
      parts[k] = parts[k] * 10 + (text[i++] - '0');
    if (i == start) return false;
  }
  seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
  return parts[0] <= 167;
}

bool posix_number(const std::string& text, std::size_t& i, int& value) {
  const std::size_t start = i;
  value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 3)
    value = value * 10 + (text[i++] - '0');
  return i > start;
}

bool posix_date(const std::string& text, std::size_t& i, PosixDate& date) {
  if (i >= text.size()) return false;
  if (text[i] == 'M') {
    date.kind = 'M';
    ++i;
    if (!posix_number(text, i, date.month) || i >= text.size() || text[i++] != '.') return false;
    if (!posix_number(text, i, date.week) || i >= text.size() || text[i++] != '.') return false;
    if (!posix_number(text, i, date.day)) return false;
    if (date.month < 1 || date.month > 12 || date.week < 1 || date.week > 5 || date.day > 6) return false;
  } else {
    date.kind = text[i] == 'J' ? 'J' : 'D';
    if (text[i] == 'J') ++i;
    if (!posix_number(text, i, date.day) || date.day > 365 || (date.kind == 'J' && date.day < 1))
      return false;
  }
  date.seconds = 7200;
  if (i < text.size() && text[i] == '/') {
    ++i;
    if (!posix_time(text, i, date.seconds)) return false;
  }
  return true;
}

// Parses a rule; false for a text that is no rule.
bool parse_posix_rule(const std::string& text, PosixRule& rule) {
  std::size_t i = 0;
  long west = 0;
  if (!posix_name(text, i, rule.standard_name) || !posix_time(text, i, west)) return false;
  rule.standard_east = -west;
  if (i == text.size()) return true;
  if (!posix_name(text, i, rule.daylight_name)) return false;
  rule.has_daylight = true;
  rule.daylight_east = rule.standard_east + 3600;
  if (i < text.size() && text[i] != ',') {
    if (!posix_time(text, i, west)) return false;
    rule.daylight_east = -west;
  }
  if (i >= text.size() || text[i++] != ',' || !posix_date(text, i, rule.start)) return false;
  if (i >= text.size() || text[i++] != ',' || !posix_date(text, i, rule.end)) return false;
  return i == text.size();
}

// Days from 1 January 1970 of a Gregorian date.
long civil_days(long year, int month, int day) {
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yoe = year - era * 400;
  const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool leap_year(long year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The local moment, in seconds from 1970 of the local clock, at which the
// date's change comes in year.
long long posix_change(const PosixDate& date, long year) {
  long days = 0;
  if (date.kind == 'M') {
    static constexpr int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const long first = civil_days(year, date.month, 1);
    const int weekday = static_cast<int>(((first % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    int day = 1 + (date.day - weekday + 7) % 7 + (date.week - 1) * 7;
    const int length = LENGTHS[date.month - 1] + (date.month == 2 && leap_year(year) ? 1 : 0);
    while (day > length) day -= 7;
    days = first + day - 1;
  } else if (date.kind == 'J') {
    days = civil_days(year, 1, 1) + date.day - 1 + (leap_year(year) && date.day >= 60 ? 1 : 0);
  } else {
    days = civil_days(year, 1, 1) + date.day;
  }
  return static_cast<long long>(days) * 86400 + date.seconds;
}

// The rule's reading of a local clock moment (seconds from 1970 of the local
// clock): which of the two offsets holds, or a gap, or a repeat.
ZoneReading posix_reading(const PosixRule& rule, long long local) {
  ZoneReading reading;
  reading.found = ZONE_FOUND;
  const auto standard = [&] {
    reading.zone = decimal_to_hm(-rule.standard_east / 3600.0);
    reading.daylight = 0.0;
    reading.abbreviation = rule.standard_name;
  };
  standard();
  if (!rule.has_daylight) return reading;
  const long save = rule.daylight_east - rule.standard_east;
  const long year = static_cast<long>(std::floor(local / 86400.0 / 365.2425)) + 1970;
  // Daylight time starts at the start moment of standard time and ends at
  // the end moment of daylight time; checked for this year and the
  // neighbouring ones, so that a southern summer across the new year is found.
  for (long y = year - 1; y <= year + 1; ++y) {
    const long long start = posix_change(rule.start, y);  // on the standard clock
    long long end = posix_change(rule.end, y);            // on the daylight clock
    if (end < start) end = posix_change(rule.end, y + 1);
    if (local >= start && local < start + save) {
      reading.found = ZONE_GAP;
      return reading;
    }
    if (local >= start + save && local < end - save) {
      reading.zone = decimal_to_hm(-rule.standard_east / 3600.0);
      reading.daylight = decimal_to_hm(save / 3600.0);
      reading.abbreviation = rule.daylight_name;
      return reading;
    }
    if (local >= end - save && local < end) {
      // The earlier of the two readings is the daylight one.
      reading.found = ZONE_TWICE;
      reading.daylight = decimal_to_hm(save / 3600.0);
      reading.abbreviation = rule.daylight_name;
      return reading;
    }
  }
  return reading;
}

// The far-future rule at the end of a zone's compiled file, or empty.
std::string zone_file_rule(const std::string& zone_name) {
  if (zone_name.empty() || zone_name[0] == '/' || zone_name.find("..") != std::string::npos) return {};
  const char* directory = std::getenv("TZDIR");
  const std::string path =
      std::string(directory != nullptr && directory[0] != '\0' ? directory : "/usr/share/zoneinfo") + "/" +
      zone_name;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  std::string tail;
  if (std::fseek(file, -256, SEEK_END) != 0) std::fseek(file, 0, SEEK_SET);
  char buffer[256];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  tail.assign(buffer, got);
  // The rule is the last line, between the last two line ends.
  if (tail.size() < 2 || tail.back() != '\n') return {};
  const std::size_t start = tail.rfind('\n', tail.size() - 2);
  if (start == std::string::npos) return {};
  return tail.substr(start + 1, tail.size() - start - 2);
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
  // Past the last change the file lists, its far-future rule decides.
  const date::sys_seconds far_future{std::chrono::seconds(32503680000LL)};  // 3000-01-01
  if (info.first.end > far_future && info.first.abbrev != "LMT") {
    PosixRule rule;
    if (parse_posix_rule(zone_file_rule(zone_name), rule) && rule.has_daylight)
      return posix_reading(rule, days * 86400LL + seconds);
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

bool is_place_name(const std::string&) {
  return false;
}

bool is_zone_name(const std::string&) {
  return false;
}

std::string place_label(const AtlasPlace&) {
  return {};
}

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
  while (!time.empty() && time.front() == ' ') time.erase(time.begin());
  const std::string date = settings.date_dmy ? format_string("%d/%d/%d", chart.day, chart.month, chart.year)
                                             : format_string("%d/%d/%d", chart.month, chart.day, chart.year);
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
