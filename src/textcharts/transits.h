// The transit search ("_t" family: a month, a year or several years; "_tp"
// for the progressed chart, "_tr" for returns) and the transits of one date
// ordered by strength ("_T" family).
#pragma once

// Steps through the searched span, casting the sky (or the progressed chart)
// at each step, and prints every aspect a transiting body completes to a
// point of the main chart, in time order. Afterwards SLOT_SEARCH is as it
// was, the progression is as it was and the main chart is cast again.
void search_transits(bool progressed);

// The aspects the sky of the searched date (or the progressed chart of it)
// makes to the main chart, strongest first. Afterwards the progression is as
// it was and the main chart is cast again.
void print_transit_influences(bool progressed);
