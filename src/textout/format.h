// The fixed-width value formatters every display prints through: zodiac
// positions, angles, dates, clock times, zones and places.
//
// Each formatter keeps one static result buffer and returns it; the text stays
// valid until the next call of the same formatter (format_time shares the
// buffer of format_clock). Print or copy one result before asking for the next.
#pragma once

#include <cstdarg>
#include <string>

// The working seconds flag: a copy of settings.seconds_precision ("_b0") that
// a display may clear for one column and set back afterwards.
extern bool show_seconds;

// deg: zodiac longitude in degrees, 0 up to 360. By settings.position_mode:
// zodiac " 5Ari17" (11 characters with seconds, " 5Ari17'42""), right
// ascension in time " 5h,20m" (",33s" with seconds), or plain degrees.
const char* format_position(double deg);
// Prints format_position(deg) in the colour of the element of deg's sign.
void print_position_colored(double deg);
// x: latitude or declination in degrees; "+23:26'" (10 with seconds).
const char* format_signed_degrees(double x);
// x: unsigned angle in degrees up to 360; " 45:30'" (10 with seconds).
const char* format_degrees(double x);
// month 1..12, day, year; style 3, 2, 1, -1 or any other (0), in the date
// order of settings.date_dmy.
const char* format_date(int month, int day, int year, int style);
// hour and minute, normalised onto the dial: " 6:30pm", or "18:30" with
// settings.time_24h.
const char* format_clock(int hour, int minute);
// t: clock time in H.MM; as format_clock (and in its buffer).
const char* format_time(double t);
// zone: H.MM hours west of Greenwich, printed as the offset from Greenwich
// time: 5 gives "-5:00", -1 gives "+1:00".
const char* format_zone(double zone);
// longitude (west positive) and latitude (north positive) in D.MM;
// "122:20W 47:36N", 14 characters.
const char* format_location(double longitude, double latitude);

// A chart's clock time outside 0:00 to 23:59 (a time below 0, or 24:00)
// moved onto the day it falls in: -1.30 on 1 January is 22.30 on 31
// December. Times within the day are left as they are. month, day, year and
// time (H.MM) are changed in place.
void move_time_into_day(int& month, int& day, int& year, double& time);

struct ChartRecord;
// The moment of chart as headers and information lines show it: the first
// three letters of the weekday ("???" for a date that has none), the date in
// format_date's style date_style and the clock time, all of the day the
// moment falls in (-1:30 on 1 January is 10:30pm of 31 December); then, with
// with_zone, " (ST -5:00 GMT)", with D for daylight time and A for any other
// daylight offset. "Sun 1/8/1995  6:30pm (ST -5:00 GMT)".
std::string format_chart_moment(const ChartRecord& chart, int date_style, bool with_zone);
