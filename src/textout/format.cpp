#include "textout/format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "io/strings.h"

bool show_seconds = false;

namespace {

// The three-letter abbreviation of a sign or month name, blank-padded so that
// a short or missing name never shortens a fixed-width field.
struct Abbrev {
  char c[3];
};

Abbrev abbreviate(const char* name) {
  Abbrev a{{' ', ' ', ' '}};
  for (int i = 0; i < 3 && name != nullptr && name[i] != '\0'; ++i) a.c[i] = name[i];
  return a;
}

Abbrev sign_abbrev(int sign) {  // sign 1..12
  if (sign < 1 || sign > 12) return abbreviate(nullptr);
  return abbreviate(sign_names[sign]);
}

const char* month_name(int month) {
  if (month < 1 || month > 12) return "";
  return month_names[month];
}

// The character between degrees and minutes: ASCII colon, the code page 437
// degree sign, or the degree figure of the graphic font.
char degree_separator() {
  switch (settings.ansi_chars) {
    case 0:
      return ':';
    case 1:
      return static_cast<char>(248);
    default:
      return static_cast<char>(128);
  }
}

// Truncation toward zero into an int, safe for values that do not fit
// (a value that cannot be a degree count prints as 0 instead of overflowing).
int truncate_int(double x) {
  if (!(std::fabs(x) < 2.0e9)) return 0;
  return static_cast<int>(x);
}

double fraction(double x) {
  return x - std::floor(x);
}

// Minutes (and with seconds, seconds) of an angle that already carries its
// half-unit of rounding, appended to the degree figure.
int format_angle(char* buffer, std::size_t size, const char* head, double value, char separator) {
  int degrees = truncate_int(value);
  double frac = value - degrees;
  int minutes = truncate_int(frac * 60.0);
  int n = std::snprintf(buffer, size, head, degrees, separator, minutes);
  if (show_seconds && n >= 0 && static_cast<std::size_t>(n) < size) {
    int seconds = truncate_int(fraction(frac * 60.0) * 60.0);
    n += std::snprintf(buffer + n, size - n, "%02d\"", seconds);
  }
  return n;
}

}  // namespace

const char* format_position(double deg) {
  static char buffer[40];
  if (settings.position_mode == 0) {
    // Add half of the last shown unit before splitting, so that the carry
    // runs through seconds, minutes, degrees and signs alike.
    double d = normalize_degrees(deg + (show_seconds ? 1.0 / 7200.0 : 1.0 / 120.0));
    if (!(d >= 0.0 && d < 360.0)) d = 0.0;
    int whole = truncate_int(d);
    int sign = whole / 30;
    int degree = whole - 30 * sign;
    double frac = d - std::floor(d);
    int minutes = truncate_int(frac * 60.0);
    Abbrev a = sign_abbrev(sign + 1);
    int n = std::snprintf(buffer, sizeof buffer, "%2d%c%c%c%02d", degree, a.c[0], a.c[1], a.c[2], minutes);
    if (show_seconds) {
      int seconds = truncate_int(fraction(frac * 60.0) * 60.0);
      std::snprintf(buffer + n, sizeof buffer - n, "'%02d\"", seconds);
    }
  } else if (settings.position_mode == 1) {
    // Right ascension in time: 15 degrees an hour, 4 minutes of time a degree.
    double d = normalize_degrees(deg + (show_seconds ? 1.0 / 480.0 : 0.125));
    if (!(d >= 0.0 && d < 360.0)) d = 0.0;
    int hours = truncate_int(d) / 15;
    int minutes = truncate_int((d - 15.0 * hours) * 4.0);
    int n = std::snprintf(buffer, sizeof buffer, "%2dh,%02dm", hours, minutes);
    if (show_seconds) {
      int seconds = truncate_int(fraction((d - std::floor(d)) * 4.0) * 60.0);
      std::snprintf(buffer + n, sizeof buffer - n, ",%02ds", seconds);
    }
  } else {
    std::snprintf(buffer, sizeof buffer, show_seconds ? "%11.7f" : "%7.3f", deg);
  }
  return buffer;
}

void print_position_colored(double deg) {
  // The colour follows the unrounded value: 29Ari59.8 prints as 0Tau00 in
  // the fire colour.
  int element = truncate_int(deg / 30.0) % 4;
  if (element < 0) element += 4;
  set_text_color(element_colors[element]);
  print_text(format_position(deg));
  set_text_color(-1);
}

const char* format_signed_degrees(double x) {
  static char buffer[40];
  bool negative = x < 0.0;
  double value = std::fabs(x) + (show_seconds ? 1.0 / 7200.0 : 1.0 / 120.0);
  buffer[0] = negative ? '-' : '+';
  format_angle(buffer + 1, sizeof buffer - 1, "%2d%c%02d'", value, degree_separator());
  return buffer;
}

const char* format_degrees(double x) {
  static char buffer[40];
  double value = std::fabs(x) + (show_seconds ? 1.0 / 7200.0 : 1.0 / 120.0);
  // The code page 437 degree sign at every special level, also inside
  // graphics.
  char separator = settings.ansi_chars == 0 ? ':' : static_cast<char>(248);
  format_angle(buffer, sizeof buffer, "%3d%c%02d'", value, separator);
  return buffer;
}

const char* format_date(int month, int day, int year, int style) {
  // The longest result is a full month name with two ten-digit numbers.
  static char buffer[64];
  const char* name = month_name(month);
  Abbrev a = abbreviate(name);
  bool dmy = settings.date_dmy;
  switch (style) {
    case 3:
      if (dmy)
        std::snprintf(buffer, sizeof buffer, "%2d-%2d-%4d", day, month, year);
      else
        std::snprintf(buffer, sizeof buffer, "%c%c%c %2d, %d", a.c[0], a.c[1], a.c[2], day, year);
      break;
    case 2:
      if (dmy)
        std::snprintf(buffer, sizeof buffer, "%2d %c%c%c%5d", day, a.c[0], a.c[1], a.c[2], year);
      else
        std::snprintf(buffer, sizeof buffer, "%c%c%c %2d%5d", a.c[0], a.c[1], a.c[2], day, year);
      break;
    case 1:
      if (dmy)
        std::snprintf(buffer, sizeof buffer, "%d %s %d", day, name, year);
      else
        std::snprintf(buffer, sizeof buffer, "%s %d, %d", name, day, year);
      break;
    case -1: {
      int two_digits = static_cast<int>(std::llabs(static_cast<long long>(year)) % 100);
      const int first = dmy ? day : month, second = dmy ? month : day;
      if (first >= 0 && first <= 99 && second >= 0 && second <= 99) {
        // "%2d/%2d/%2d" written out: the ephemeris prints one a row.
        const auto two_places = [](char* at, int n) {
          at[0] = n >= 10 ? static_cast<char>('0' + n / 10) : ' ';
          at[1] = static_cast<char>('0' + n % 10);
        };
        const char separator = dmy ? '-' : '/';
        two_places(buffer, first);
        buffer[2] = separator;
        two_places(buffer + 3, second);
        buffer[5] = separator;
        two_places(buffer + 6, two_digits);
        buffer[8] = '\0';
        break;
      }
      if (dmy)
        std::snprintf(buffer, sizeof buffer, "%2d-%2d-%2d", day, month, two_digits);
      else
        std::snprintf(buffer, sizeof buffer, "%2d/%2d/%2d", month, day, two_digits);
      break;
    }
    default:
      if (dmy)
        std::snprintf(buffer, sizeof buffer, "%2d-%2d-%4d", day, month, year);
      else
        std::snprintf(buffer, sizeof buffer, "%2d/%2d/%4d", month, day, year);
      break;
  }
  return buffer;
}

namespace {
char clock_buffer[32];
}

const char* format_clock(int hour, int minute) {
  // Minutes past 59 carry into the hour, and the hour wraps onto one day.
  long long h = hour;
  long long m = minute;
  if (m > 59) {
    h += m / 60;
    m %= 60;
  }
  h %= 24;
  if (h < 0) h += 24;
  if (settings.time_24h) {
    std::snprintf(clock_buffer, sizeof clock_buffer, "%2lld:%02lld", h, m);
  } else {
    // The 12-hour dial: hour 0 shows as 12, and 12 stays 12.
    long long dial = h;
    if (dial > 12) dial -= 12;
    if (dial <= 0) dial += 12;
    std::snprintf(clock_buffer, sizeof clock_buffer, "%2lld:%02lld%cm", dial, m, h < 12 ? 'a' : 'p');
  }
  return clock_buffer;
}

const char* format_time(double t) {
  if (!std::isfinite(t)) t = 0.0;
  double a = std::fabs(t);
  // The 1/1200 keeps 18.30 from reading as 29.999... minutes.
  int minute = truncate_int((a - std::floor(a)) * 100.0 + 1.0 / 1200.0);
  int hour = truncate_int(std::floor(t));
  return format_clock(hour, minute);
}

const char* format_zone(double zone) {
  static char buffer[40];
  double a = std::fabs(zone);
  int minutes = truncate_int((a - std::floor(a)) * 100.0 + 1.0 / 120.0);
  int hours = truncate_int(a);
  std::snprintf(buffer, sizeof buffer, "%c%d:%02d", zone > 0.0 ? '-' : '+', hours, minutes);
  return buffer;
}

const char* format_location(double longitude, double latitude) {
  static char buffer[64];
  double lon = std::fabs(longitude);
  double lat = std::fabs(latitude);
  // Minutes are rounded to the nearest; 59.5 and more prints as 60 with no
  // carry into the degrees.
  int lon_minutes = truncate_int((lon - std::floor(lon)) * 100.0 + 0.5);
  int lat_minutes = truncate_int((lat - std::floor(lat)) * 100.0 + 0.5);
  char separator = degree_separator();
  std::snprintf(buffer, sizeof buffer, "%3.0f%c%02d%c%3.0f%c%02d%c", std::floor(lon), separator, lon_minutes,
                longitude >= 0.0 ? 'W' : 'E', std::floor(lat), separator, lat_minutes,
                latitude >= 0.0 ? 'N' : 'S');
  return buffer;
}

void move_time_into_day(int& month, int& day, int& year, double& time) {
  double hours = hm_to_decimal(time);
  if (!std::isfinite(hours) || !(hours < 0.0 || hours >= 24.0)) return;
  int shift = static_cast<int>(std::floor(hours / 24.0));
  hours -= 24.0 * shift;
  int m = 0, d = 0, y = 0;
  day_number_to_date(static_cast<double>(day_number(month, day, year) + shift), m, d, y);
  month = m;
  day = d;
  year = y;
  time = decimal_to_hm(hours);
}

std::string format_chart_moment(const ChartRecord& chart, int date_style, bool with_zone) {
  int month = chart.month, day = chart.day, year = chart.year;
  double time = chart.time;
  move_time_into_day(month, day, year, time);
  const int weekday = day_of_week(month, day, year);
  const char* day_name =
      weekday >= 0 && weekday <= 6 ? weekday_names[static_cast<std::size_t>(weekday)] : "???";
  std::string text = format_string("%-3.3s %s", day_name, format_date(month, day, year, date_style));
  text += ' ';
  text += format_time(time);
  if (with_zone) {
    const char standard = chart.daylight == 0.0 ? 'S' : (chart.daylight == 1.0 ? 'D' : 'A');
    text += format_string(" (%cT %s GMT)", standard, format_zone(chart.zone));
  }
  return text;
}
