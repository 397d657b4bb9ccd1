// The calendars ("_K" the main chart's month, "_Ky" its whole year): weeks
// from Sunday to Saturday, the chart's day highlighted, weekends coloured,
// and the ten days of October 1582 that never were left out.
#pragma once

void print_calendar_month();
void print_calendar_year();
