// The ranges a chart's values must lie in, wherever they are given.
#include "chartio/chart_checks.h"

#include <cmath>

#include "calc/angles.h"
#include "io/messages.h"

bool valid_month(int month) {
  return month >= 1 && month <= 12;
}
bool valid_year(int year) {
  return year >= -20000 && year <= 20000;
}
bool valid_day(int day, int month, int year) {
  // A month outside 1 to 12 (a chart given as positions has month -1) allows
  // any day a month can have.
  int last = valid_month(month) ? days_in_month(month, year) : 31;
  return day >= 1 && day <= last;
}
bool valid_offset(double hours) {
  return hours >= -24.0 && hours <= 24.0;
}
bool valid_longitude(double degrees) {
  return degrees >= -180.0 && degrees <= 180.0;
}
bool valid_latitude(double degrees) {
  return degrees >= -90.0 && degrees <= 90.0;
}

bool check_date(const ChartRecord& chart, const char* name) {
  if (!valid_month(chart.month)) {
    report_out_of_range(chart.month, name);
    return false;
  }
  if (!valid_day(chart.day, chart.month, chart.year)) {
    report_out_of_range(chart.day, name);
    return false;
  }
  if (!valid_year(chart.year)) {
    report_out_of_range(chart.year, name);
    return false;
  }
  return true;
}

// A clock time in H.MM: -2 < t < 24 and fewer than 60 minutes. The minutes
// are compared with a margin far below a second, since 12.60 is stored as
// 12.5999999999999996 and its fraction would otherwise pass for 59 minutes.
bool valid_switch_time(double time) {
  if (!(time > -2.0 && time < 24.0)) return false;
  double magnitude = std::fabs(time);
  return magnitude - std::floor(magnitude) < 0.60 - 1.0e-9;
}

// An old-style file's time, without the margin the switches keep below 60
// minutes: the two decimals written for a time such as 12.597 read "12.60".
bool valid_file_time(double t) {
  double a = std::fabs(t);
  return t > -2.0 && t < 24.0 && a - std::floor(a) < 0.60;
}
