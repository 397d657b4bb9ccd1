// The value parsers: numbers, names and the texts of dates, times, zones and
// places as switches and prompts give them.
#include "io/parse.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "data/tables.h"

namespace {

// A copy of text without the leading and trailing characters of code 32 or
// below (blanks, tabs, line ends).
std::string trimmed_copy(const char* text) {
  if (text == nullptr) return {};
  const auto* begin = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = begin + std::strlen(text);
  while (begin < end && *begin <= 32) ++begin;
  while (end > begin && end[-1] <= 32) --end;
  return std::string(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
}

bool is_lower(char ch) {
  return ch >= 'a' && ch <= 'z';
}
bool is_upper(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}
char to_upper(char ch) {
  return is_lower(ch) ? static_cast<char>(ch - 'a' + 'A') : ch;
}
char to_lower(char ch) {
  return is_upper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Compares the three-letter key with the first three characters of name;
// position loose (1 or 2, or -1 for none) is compared without regard to case.
bool key_matches(const char* key, const char* name, int loose) {
  if (name == nullptr) return false;
  for (int i = 0; i < 3; ++i) {
    if (name[i] == '\0') return false;
    if (i == loose ? to_lower(name[i]) != to_lower(key[i]) : name[i] != key[i]) return false;
  }
  return true;
}

// The number a name key stands for in the list of kind, or -1.
int lookup_name(const char* key, int kind) {
  switch (kind) {
    case KIND_MONTH:
      for (int i = 1; i <= 12; ++i)
        if (key_matches(key, month_names[i], -1)) return i;
      break;
    case KIND_OBJECT:
      for (int i = 1; i < OBJECT_COUNT; ++i)
        if (key_matches(key, object_names[i], -1)) return i;
      // Object 17 is known by both of its names, whichever it carries now.
      if (key_matches(key, "Lil", -1) || key_matches(key, "S.n", -1)) return 17;
      break;
    case KIND_ASPECT:
      for (int i = 1; i <= ASPECT_COUNT; ++i)
        if (key_matches(key, aspect_abbrevs[i], 1)) return i;
      break;
    case KIND_SYSTEM:
      for (int i = 0; i < 15; ++i)
        if (key_matches(key, house_system_names[i], -1)) return i;
      break;
    case KIND_SIGN:
      for (int i = 1; i <= 12; ++i)
        if (key_matches(key, sign_names[i], -1)) return i;
      break;
    case KIND_COLOR:
      for (int i = 0; i < 16; ++i)
        if (key_matches(key, color_names[i], 2)) return i;
      break;
    default:
      break;
  }
  return -1;
}

// Integers read from text are held within nine digits, so that the callers'
// arithmetic before their range checks (1 - year, sign - 1, day + offset)
// cannot overflow whatever is typed.
constexpr long INT_TEXT_LIMIT = 999999999;

// The leading integer of text, held within INT_TEXT_LIMIT.
int leading_int(const std::string& text) {
  const int value = plain_int(text.c_str());
  if (value > INT_TEXT_LIMIT) return static_cast<int>(INT_TEXT_LIMIT);
  if (value < -INT_TEXT_LIMIT) return static_cast<int>(-INT_TEXT_LIMIT);
  return value;
}

}  // namespace

int plain_int(const char* text) {
  const char* at = text;
  bool negative = false;
  if (*at == '+' || *at == '-') negative = *at++ == '-';
  long long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
    if (value <= INT_MAX) value = value * 10 + (*at - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double plain_real(const char* text) {
  // Take only the characters of a decimal number, so that words like "nan",
  // "inf" or "0x10" never read as anything but their decimal prefix.
  const char* at = text;
  if (*at == '+' || *at == '-') ++at;
  const char* digits = at;
  while (std::isdigit(static_cast<unsigned char>(*at))) ++at;
  if (*at == '.') {
    ++at;
    while (std::isdigit(static_cast<unsigned char>(*at))) ++at;
  }
  if (at == digits || (at == digits + 1 && *digits == '.')) return 0.0;
  if (*at == 'e' || *at == 'E') {
    const char* exponent = at + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (std::isdigit(static_cast<unsigned char>(*exponent))) {
      at = exponent;
      while (std::isdigit(static_cast<unsigned char>(*at))) ++at;
    }
  }
  std::string number(text, static_cast<std::size_t>(at - text));
  return std::strtod(number.c_str(), nullptr);
}

int parse_named_int(const char* text, int kind) {
  const std::string copy = trimmed_copy(text);
  if (copy.size() >= 3) {
    const char key[4] = {to_upper(copy[0]), to_lower(copy[1]), to_lower(copy[2]), '\0'};
    const int found = lookup_name(key, kind);
    if (found >= 0) return found;
  }
  int value = leading_int(copy);
  if (kind == KIND_YEAR && !copy.empty()) {
    // "44BC", "44 B.C." and "44b" all name the year before the era's first
    // year count: 1 BC is year 0.
    std::size_t i = copy.size();
    if (i > 0 && copy[i - 1] == '.') --i;
    if (i > 0 && (copy[i - 1] == 'c' || copy[i - 1] == 'C')) --i;
    if (i > 0 && copy[i - 1] == '.') --i;
    if (i > 0 && (copy[i - 1] == 'b' || copy[i - 1] == 'B')) {
      value = 1 - value;
    }
  }
  return value;
}

double parse_real_value(const char* text, int kind) {
  std::string copy = trimmed_copy(text);
  for (char& ch : copy) ch = ch == ':' ? '.' : to_upper(ch);
  if (kind == KIND_TIME && !copy.empty()) {
    if (copy[0] == 'N') return 12.0;  // noon
    if (copy[0] == 'M') return 0.0;   // midnight
  }
  if (kind == KIND_DAYLIGHT && !copy.empty()) {
    if (copy[0] == 'D' || copy[0] == 'Y' || copy[0] == 'T') return 1.0;
    if (copy[0] == 'S' || copy[0] == 'N' || copy[0] == 'F') return 0.0;
  }
  if (kind == KIND_ZONE) {
    for (std::size_t i = 0; i < std::size(zone_names); ++i)
      if (copy == zone_names[i]) return zone_offsets[i];
  }
  bool negate = false;
  if (kind == KIND_LONGITUDE || kind == KIND_LATITUDE) {
    // The direction letter stands for the decimal point: "122W20" is 122.20,
    // and east longitudes and south latitudes are negative.
    for (char& ch : copy) {
      if (is_upper(ch)) {
        negate = ch == 'E' || ch == 'S';
        ch = '.';
        break;
      }
    }
  }
  if (copy.empty() || !(is_digit(copy[0]) || copy[0] == '+' || copy[0] == '-' || copy[0] == '.'))
    return NO_VALUE;
  double value = plain_real(copy.c_str());
  // A number too large for a double is no number the callers could check.
  if (!std::isfinite(value)) return NO_VALUE;
  if (negate) value = -value;
  if (kind == KIND_TIME) {
    std::size_t i = copy.size();
    if (i > 0 && copy[i - 1] == '.') --i;
    if (i > 0 && copy[i - 1] == 'M') --i;
    if (i > 0 && copy[i - 1] == '.') --i;
    if (i > 0) {
      if (copy[i - 1] == 'A' && value >= 12.0)
        value -= 12.0;
      else if (copy[i - 1] == 'P' && value < 12.0)
        value += 12.0;
    }
  }
  return value;
}
