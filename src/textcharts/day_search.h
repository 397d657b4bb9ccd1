// The event search by time ("_d" and its month, year and progressed forms)
// and the aspects of the chart ordered by strength ("_D").
#pragma once

// Steps through the day, month or years searched, casting the chart at each
// step, and prints every sign change, station and aspect found, day by day in
// time order. progressed searches the progressed chart of each date instead.
// Borrows slot 0, SET_FIRST, SET_SECOND and the progression; puts them back
// and leaves the main chart cast as the action cast it.
void search_day_events(bool progressed);

// The aspects of the current chart, strongest first by the transit
// influence weights, each with its applying or separating orb.
void print_day_influences();

// Prints the tag of an event (equinoxes and solstices on the Sun's ingresses,
// the Moon's phases on the Sun-Moon aspects), the newline, the
// interpretation when asked for, and resets the colour.
void print_event_tag(int object1, int aspect, int object2);
