// The atlas search and the readings of the zone database.
#include "chartio/places.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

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
  const auto daylight = [&] {
    if (save > 0) {
      reading.zone = decimal_to_hm(-rule.standard_east / 3600.0);
      reading.daylight = decimal_to_hm(save / 3600.0);
    } else {
      // Daylight time behind standard time (Irish winter time) counts as
      // standard time of its own offset, as for the changes the file lists.
      reading.zone = decimal_to_hm(-rule.daylight_east / 3600.0);
      reading.daylight = 0.0;
    }
    reading.abbreviation = rule.daylight_name;
  };
  const long year = static_cast<long>(std::floor(local / 86400.0 / 365.2425)) + 1970;
  // Daylight time starts at the start moment of standard time and ends at
  // the end moment of daylight time; checked for this year and the
  // neighbouring ones, so that a southern summer across the new year is found.
  // Where the clocks go forward, the hour skipped never occurs; where they
  // go back, the hour repeated occurs twice, and its earlier reading is the
  // one before the change.
  const long long ahead = save > 0 ? save : -save;
  for (long y = year - 1; y <= year + 1; ++y) {
    const long long start = posix_change(rule.start, y);  // on the standard clock
    long long end = posix_change(rule.end, y);            // on the daylight clock
    if (end < start) end = posix_change(rule.end, y + 1);
    // The skipped and the repeated hour, on the clock on the wall.
    const long long skipped = save > 0 ? start : end;
    const long long repeated = save > 0 ? end - ahead : start - ahead;
    if (local >= skipped && local < skipped + ahead) {
      reading.found = ZONE_GAP;
      return reading;
    }
    if (local >= repeated && local < repeated + ahead) {
      if (save > 0) daylight();
      reading.found = ZONE_TWICE;
      return reading;
    }
    if (local >= start && local < end) {
      daylight();
      return reading;
    }
  }
  return reading;
}

// The folder of the compiled zone files that the zone library reads: that
// of a uClibc system if there is one, else the usual one. The library takes
// no other folder (it does not look at TZDIR), so the far-future rules and
// the standard offsets read here come from the very files it reads.
std::string zone_directory() {
  std::error_code error;
  if (std::filesystem::is_directory("/usr/share/zoneinfo/uclibc", error)) return "/usr/share/zoneinfo/uclibc";
  return "/usr/share/zoneinfo";
}

// Whether name may stand in a path below the zone folder.
bool safe_zone_name(const std::string& name) {
  return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos;
}

// The far-future rule at the end of a zone's compiled file (empty for a
// zone whose future no rule describes), or false when the file cannot be
// read or does not end in a rule line.
bool zone_file_rule(const std::string& zone_name, std::string& rule) {
  rule.clear();
  if (!safe_zone_name(zone_name)) return false;
  const std::string path = zone_directory() + "/" + zone_name;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string tail;
  if (std::fseek(file, -256, SEEK_END) != 0) std::fseek(file, 0, SEEK_SET);
  char buffer[256];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  tail.assign(buffer, got);
  // The rule is the last line, between the last two line ends.
  if (tail.size() < 2 || tail.back() != '\n') return false;
  const std::size_t start = tail.rfind('\n', tail.size() - 2);
  if (start == std::string::npos) return false;
  rule = tail.substr(start + 1, tail.size() - start - 2);
  return true;
}

// ---- The standard offsets of the zone source ----
//
// The compiled files mark a period as daylight time but do not say which
// standard time it is daylight time of; the tzdata package ships the source
// beside them (tzdata.zi), whose zone lines give the standard offset of each
// era: so Paris in 1941 kept German summer time, one hour over Central
// European time, not two over Greenwich.

// The index (0 on) of the first of names that word begins, ignoring case;
// -1 if none.
int name_index(const std::string& word, const std::array<const char*, 12>& names, int count) {
  if (word.empty()) return -1;
  for (int i = 0; i < count; ++i) {
    bool match = std::strlen(names[static_cast<std::size_t>(i)]) >= word.size();
    for (std::size_t k = 0; match && k < word.size(); ++k)
      match = std::tolower(static_cast<unsigned char>(word[k])) == names[static_cast<std::size_t>(i)][k];
    if (match) return i;
  }
  return -1;
}

constexpr std::array<const char*, 12> MONTH_NAMES = {"january",   "february", "march",    "april",
                                                     "may",       "june",     "july",     "august",
                                                     "september", "october",  "november", "december"};
constexpr std::array<const char*, 12> WEEKDAY_NAMES = {"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};

// Days from 1970 of an UNTIL day: "5", "lastSun", "Sun>=8" or "Sun<=25".
bool source_day(const std::string& word, long year, int month, long& days) {
  static constexpr int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int length = LENGTHS[month] + (month == 1 && leap_year(year) ? 1 : 0);
  const long first = civil_days(year, month + 1, 1);
  const auto weekday = [](long d) { return static_cast<int>(((d % 7) + 11) % 7); };  // 0 Sunday
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    std::size_t i = 0;
    int day = 0;
    if (!posix_number(word, i, day) || i != word.size() || day < 1 || day > 31) return false;
    days = first + day - 1;
    return true;
  }
  if (word.rfind("last", 0) == 0) {
    const int wanted = name_index(word.substr(4), WEEKDAY_NAMES, 7);
    if (wanted < 0) return false;
    long d = first + length - 1;
    while (weekday(d) != wanted) --d;
    days = d;
    return true;
  }
  const std::size_t op = word.find_first_of("<>");
  if (op == std::string::npos || op + 1 >= word.size() || word[op + 1] != '=') return false;
  const int wanted = name_index(word.substr(0, op), WEEKDAY_NAMES, 7);
  std::size_t i = op + 2;
  int day = 0;
  if (wanted < 0 || !posix_number(word, i, day) || i != word.size()) return false;
  long d = first + day - 1;
  while (weekday(d) != wanted) d += word[op] == '>' ? 1 : -1;
  days = d;
  return true;
}

// The local moment, in seconds from 1970, of an UNTIL column ("1940 Jun 14
// 23", "1891 Mar 16", "2011 D 29 24", "1912 Ja 1 1u"); false for a text
// that is none.
bool source_until(const std::vector<std::string>& words, std::size_t at, long long& moment) {
  const std::string& year_word = words[at];
  char* end = nullptr;
  const long full_year = std::strtol(year_word.c_str(), &end, 10);
  if (end == year_word.c_str() || *end != '\0') return false;
  int month = 0;
  if (at + 1 < words.size()) {
    month = name_index(words[at + 1], MONTH_NAMES, 12);
    if (month < 0) return false;
  }
  long days = civil_days(full_year, month + 1, 1);
  if (at + 2 < words.size() && !source_day(words[at + 2], full_year, month, days)) return false;
  long seconds = 0;
  if (at + 3 < words.size()) {
    std::string time = words[at + 3];
    if (!time.empty() && std::isalpha(static_cast<unsigned char>(time.back()))) time.pop_back();
    std::size_t k = 0;
    if (!posix_time(time, k, seconds) || k != time.size()) return false;
  }
  moment = static_cast<long long>(days) * 86400 + seconds;
  return true;
}

// The standard offset, in seconds east of Greenwich, of zone_name at the
// moment utc (seconds from 1970) by the zone source; false when the source
// is missing or does not have the zone. An era's end is a local clock time;
// it is taken on the era's standard clock, which can be out by the daylight
// saving near the end alone, and utc is a moment well inside a period of
// the compiled file.
bool source_standard_offset(const std::string& zone_name, long long utc, long& standard_east) {
  if (!safe_zone_name(zone_name)) return false;
  std::ifstream source(zone_directory() + "/tzdata.zi");
  if (!source) return false;
  const auto words_of = [](const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i >= text.size() || text[i] == '#') break;
      const std::size_t start = i;
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
      words.push_back(text.substr(start, i - start));
    }
    return words;
  };
  // Only the zone's own lines are taken apart: its "Z" line and the era
  // lines after it; a link ("L Asia/Kolkata Asia/Calcutta") names the zone
  // of another name.
  const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  std::string name = zone_name;
  const std::string link_end = " " + zone_name + "\n";
  for (std::size_t at = text.find(link_end); at != std::string::npos; at = text.find(link_end, at + 1)) {
    const std::size_t line_start = text.rfind('\n', at) + 1;  // 0 for the first line
    const std::vector<std::string> words =
        words_of(text.substr(line_start, at + link_end.size() - 1 - line_start));
    if (words.size() == 3 && words[0] == "L" && words[2] == zone_name) name = words[1];
  }
  const std::string zone_start = "\nZ " + name + " ";
  std::size_t at = text.find(zone_start);
  if (at == std::string::npos) return false;
  std::vector<std::string> lines;
  for (++at; at < text.size();) {
    const std::size_t line_end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, line_end - at));
    if (lines.back().rfind("R ", 0) == 0 || lines.back().rfind("L ", 0) == 0 ||
        (lines.size() > 1 && lines.back().rfind("Z ", 0) == 0))
      break;
    at = line_end + 1;
  }
  bool inside = false;
  for (const std::string& line : lines) {
    std::vector<std::string> words = words_of(line);
    if (words.empty()) continue;
    if (!inside) {
      if (words.size() < 5) return false;
      inside = true;
      words.erase(words.begin(), words.begin() + 2);
    } else if (words[0] == "Z" || words[0] == "R" || words[0] == "L") {
      return false;  // past the zone's last era, which has no end
    }
    if (words.size() < 3) return false;
    long offset = 0;
    std::size_t k = 0;
    if (!posix_time(words[0], k, offset) || k != words[0].size()) return false;
    long long until = 0;
    if (words.size() == 3) {
      standard_east = offset;
      return true;
    }
    if (!source_until(words, 3, until)) return false;
    if (utc < until - offset) {
      standard_east = offset;
      return true;
    }
  }
  return false;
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

// text in lower case with its accents and apostrophes taken off, and its
// blanks squeezed: "  São  Paulo " is "sao paulo".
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
    } else if (length == 1 && code == '\'') {
      // Apostrophes are left out, as in the atlas's keys.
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

// The standard offset, in hours east, of the nearest period of standard
// time before the daylight period at, or else after it.
double nearest_standard_east(const date::time_zone& zone, const date::sys_info& at) {
  date::sys_info step = at;
  for (int i = 0; i < 64; ++i) {
    if (step.begin <= date::sys_seconds::min() + std::chrono::hours(24)) break;
    step = zone.get_info(step.begin - std::chrono::seconds(1));
    if (step.save.count() == 0 && step.abbrev != "LMT")
      return static_cast<double>(step.offset.count()) / 3600.0;
  }
  step = at;
  for (int i = 0; i < 64; ++i) {
    step = zone.get_info(step.end);
    if (step.save.count() == 0) return static_cast<double>(step.offset.count()) / 3600.0;
  }
  return static_cast<double>(at.offset.count()) / 3600.0;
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
  const auto gather = [&](const std::string& wanted) {
    for (const AtlasPlace& place : atlas_places) {
      if (wanted != atlas_string(place.key)) continue;
      if (!country.empty() && country != atlas_string(place.country)) continue;
      if (!region.empty() && region != upper(atlas_string(place.region))) continue;
      search.candidates.push_back(&place);
    }
  };
  gather(key);
  // The gazetteer names some cities with the word "City" that few write:
  // "New York" is New York City.
  if (search.candidates.empty()) gather(key + " city");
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

bool is_zone_name(const std::string& name) {
  try {
    return !name.empty() && date::locate_zone(name) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

std::string place_label(const AtlasPlace& place) {
  std::string label = std::string(atlas_string(place.name)) + ", " + atlas_string(place.country);
  const char* region = atlas_string(place.region);
  if (region[0] != '\0') label += std::string("-") + region;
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
  // A file that has lost its rule cannot tell daylight time from standard
  // time there: nothing is read rather than a guess.
  if (info.first.end > far_future && info.first.abbrev != "LMT") {
    std::string text;
    PosixRule rule;
    const bool read = zone_file_rule(zone_name, text);
    const bool parsed = read && parse_posix_rule(text, rule);
    if (!read || (!text.empty() && !parsed)) {
      reading.found = ZONE_NO_DATABASE;
      return reading;
    }
    if (parsed && rule.has_daylight) return posix_reading(rule, days * 86400LL + seconds);
  }
  reading.found = info.result == date::local_info::ambiguous ? ZONE_TWICE : ZONE_FOUND;
  const date::sys_info& at = info.first;
  reading.abbreviation = at.abbrev;
  if (at.abbrev == "LMT") {
    // Local mean time of the place itself, not of the city the zone is
    // named for.
    reading.zone = 24.0;
    reading.daylight = 0.0;
    reading.mean_time_east = static_cast<double>(at.offset.count()) / 3600.0;
    return reading;
  }
  // The compiled files mark daylight periods but keep no standard offset
  // for them: the zone source has it. Without the source, the standard
  // offset is that of the nearest period of standard time, before or else
  // after. Where the daylight offset would come out negative (Irish winter
  // time), the period counts as standard time.
  const double offset_east = static_cast<double>(at.offset.count()) / 3600.0;
  double standard_east = offset_east;
  if (at.save.count() != 0) {
    // A moment well inside the period, clear of the eras' ends.
    const auto length = std::min(at.end - at.begin, date::sys_seconds::duration(86400LL * 730));
    const long long middle = (at.begin + length / 2).time_since_epoch().count();
    long source_east = 0;
    if (source_standard_offset(zone_name, middle, source_east)) {
      standard_east = static_cast<double>(source_east) / 3600.0;
    } else {
      standard_east = nearest_standard_east(*zone, at);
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
// place in the messages, and placed tells whether the chart's longitude is
// that of the place already.
std::string read_zone_into(ChartRecord& chart, const std::string& zone_name, const std::string& where,
                           bool placed) {
  if (chart.month == NO_TIME_SPACE) return PLACE_NEEDS_CHART;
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
  // Local mean time follows the place's own longitude, but the day follows
  // the zone: Samoa kept the date of Asia until 1892, Alaska that of Russia
  // until 1867, Manila that of America until 1844. Where the longitude puts
  // the place a day away from its zone's mean time, the zone is the place's
  // mean time on the zone's side of the date line.
  if (placed && reading.zone == 24.0) {
    const double place_east = -hm_to_decimal(chart.longitude) / 15.0;
    const double days = std::round((reading.mean_time_east - place_east) / 24.0);
    if (days != 0.0) chart.zone = decimal_to_hm(-(place_east + 24.0 * days));
  }
  return {};
}

}  // namespace

std::string set_chart_zone(ChartRecord& chart, const std::string& zone_name) {
  if (!places_available())
    return "Time zones by name need the zone database, which this build does not have.";
  return read_zone_into(chart, zone_name, zone_name, false);
}

std::string set_chart_place([[maybe_unused]] ChartRecord& chart, const std::string& text) {
  const PlaceSearch search = find_place(text);
  switch (search.found) {
    case PLACE_NO_ATLAS:
      return "Places by name need the atlas and the zone database, which this build does not have.";
    case PLACE_UNKNOWN:
      return "Place '" + text + "' is not in the atlas.";
    case PLACE_AMBIGUOUS: {
      // Namesakes within one region are one candidate: the region's name
      // takes the largest of them.
      std::vector<std::string> labels;
      for (const AtlasPlace* candidate : search.candidates) {
        const std::string label = place_label(*candidate);
        if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
      }
      std::string message = "Place '" + text + "' is ambiguous: ";
      for (std::size_t i = 0; i < labels.size() && i < LISTED_CANDIDATES; ++i) {
        if (i > 0) message += "; ";
        message += labels[i];
      }
      if (labels.size() > LISTED_CANDIDATES)
        message += format_string(" and %d more", static_cast<int>(labels.size() - LISTED_CANDIDATES));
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
  // Longitudes are kept west positive and both in D.MM, to the whole
  // minute of arc as the displays and chart files show them: Panama City at
  // 8°59.6' N is 9:00N, not 8:60N, and reads back from a file unchanged.
  const auto whole_minutes = [](double degrees) { return std::round(degrees * 60.0) / 60.0; };
  placed.longitude = decimal_to_hm(-whole_minutes(place.longitude));
  placed.latitude = decimal_to_hm(whole_minutes(place.latitude));
  const std::string failed =
      read_zone_into(placed, atlas_zones[static_cast<std::size_t>(place.zone)], label, true);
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
