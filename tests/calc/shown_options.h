// Chart options that change how positions are shown, not where the bodies
// stand in the sky: the searches that watch the sky must not move with them.
#pragma once

#include "data/settings.h"

struct ShownOption {
  const char* what;
  void (*put_on)();
};

inline const ShownOption SHOWN_OPTIONS[] = {
    {"sidereal zodiac with an offset",
     [] {
       settings.sidereal = true;
       settings.sidereal_offset = 12.5;
     }},
    {"right ascension", [] { settings.right_ascension = true; }},
    {"harmonic", [] { settings.harmonic = 5; }},
    {"flipped houses", [] { settings.flip_houses = true; }},
    {"decans", [] { settings.decan = true; }},
    {"navamsas", [] { settings.navamsa = true; }},
};
