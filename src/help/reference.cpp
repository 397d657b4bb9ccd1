#include "help/reference.h"

#include <array>
#include <cstring>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/planets.h"
#include "data/charts.h"
#include "data/constellations.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

// Mean distance from the Sun in millions of kilometres (the Moon: from the
// Earth), sidereal year in Earth years and diameter in kilometres of objects
// 0 to 15; the length of day in hours, mass in Earth masses, tilt of the
// axis in degrees and number of moons of objects 0 to 10 (the Sun's
// "moons" are its planets).
constexpr double EARTH_DISTANCE = 149.59787;
constexpr std::array<double, 16> planet_distances = {
    EARTH_DISTANCE,          // Earth
    0.0,                     // Sun
    0.3844,                  // Moon
    57.91,                   // Mercury
    108.2,                   // Venus
    227.94,                  // Mars
    778.33,                  // Jupiter
    1426.98,                 // Saturn
    2870.99,                 // Uranus
    4497.07,                 // Neptune
    5913.52,                 // Pluto
    13.67 * EARTH_DISTANCE,  // Chiron
    2.767 * EARTH_DISTANCE,  // Ceres
    2.77 * EARTH_DISTANCE,   // Pallas
    2.669 * EARTH_DISTANCE,  // Juno
    2.361 * EARTH_DISTANCE,  // Vesta
};
constexpr std::array<double, 16> planet_years = {
    1.0,                // Earth
    0.0,                // Sun
    27.32166 / 365.25,  // Moon
    87.969 / 365.25,    // Mercury
    224.701 / 365.25,   // Venus
    686.98 / 365.25,    // Mars
    11.8623,            // Jupiter
    29.458,             // Saturn
    84.01,              // Uranus
    164.79,             // Neptune
    248.54,             // Pluto
    51.0,               // Chiron
    4.6,                // Ceres
    4.61,               // Pallas
    4.36,               // Juno
    3.63,               // Vesta
};
constexpr std::array<double, 16> planet_diameters = {
    12756.0,    // Earth
    1392000.0,  // Sun
    3476.0,     // Moon
    4878.0,     // Mercury
    12102.0,    // Venus
    6786.0,     // Mars
    142984.0,   // Jupiter
    120536.0,   // Saturn
    51118.0,    // Uranus
    49528.0,    // Neptune
    2300.0,     // Pluto
    320.0,      // Chiron
    955.0,      // Ceres
    538.0,      // Pallas
    226.0,      // Juno
    503.0,      // Vesta
};
constexpr std::array<double, 11> planet_day_hours = {
    24.0,      // Earth
    720.0,     // Sun
    655.728,   // Moon
    1407.6,    // Mercury
    5832.24,   // Venus
    24.6229,   // Mars
    9.841,     // Jupiter
    10.233,    // Saturn
    17.9,      // Uranus
    19.2,      // Neptune
    153.2928,  // Pluto
};
constexpr std::array<double, 11> planet_masses = {
    1.0,       // Earth
    322946.0,  // Sun
    0.0123,    // Moon
    0.0553,    // Mercury
    0.8149,    // Venus
    0.1074,    // Mars
    317.938,   // Jupiter
    95.181,    // Saturn
    14.531,    // Uranus
    17.135,    // Neptune
    0.0022,    // Pluto
};
constexpr std::array<double, 11> planet_axis_tilts = {
    23.5,   // Earth
    0.0,    // Sun
    6.7,    // Moon
    2.0,    // Mercury
    2.7,    // Venus
    25.19,  // Mars
    3.12,   // Jupiter
    26.73,  // Saturn
    82.14,  // Uranus
    29.6,   // Neptune
    57.54,  // Pluto
};
constexpr std::array<unsigned char, 11> planet_satellites = {
    1,   // Earth
    9,   // Sun
    0,   // Moon
    0,   // Mercury
    0,   // Venus
    2,   // Mars
    16,  // Jupiter
    18,  // Saturn
    15,  // Uranus
    8,   // Neptune
    1,   // Pluto
};

constexpr double EARTH_MASS_KG = 5.974e24;

// The first three letters of a sign's name, or three blanks for sign 0.
void print_sign_column(int sign) {
  if (sign == 0) {
    print_text("   ");
    return;
  }
  print_formatted("%.3s", sign_names[sign]);
}

// The sign opposite a ruled or exalted sign; 0 stays 0.
int opposite_sign(int sign) {
  return sign == 0 ? 0 : wrap_house(sign + 6);
}

void print_star_rows() {
  // The stars of whatever chart slot 0 holds: its time gives the precession.
  const ChartRecord saved = chart_slots[SLOT_CURRENT];
  const double sidereal_correction = prepare_chart_time();
  chart_slots[SLOT_CURRENT] = saved;
  compute_stars(settings.sidereal ? 0.0 : -sidereal_correction);
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int k = 1; k <= STAR_COUNT; ++k) {
    const int star = OBJECT_LAST_URANIAN + star_order[k];
    if (object_restricted[star]) continue;
    set_text_color(object_colors[star]);
    print_formatted("%2d %-12s", OBJECT_LAST_URANIAN + k, object_names[star]);
    print_formatted("Star #%2d   ", k);
    print_position_colored(set.longitude[star]);
    print_text("    ");
    print_text(format_signed_degrees(set.latitude[star]));
    print_formatted(" %5.2f\n", star_magnitudes[star]);
  }
}

}  // namespace

void show_sign_table() {
  print_formatted("%s signs and houses:\n", PROGRAM_NAME);
  print_formatted("Sign        English name      House Traditional name%19sRuler\n\n", "");
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    set_text_color(element_colors[(sign - 1) % 4]);
    print_formatted("%-12sthe %-14s%2d%s  House of %-24s  %s\n", sign_names[sign], sign_english_names[sign],
                    sign, ordinal_suffixes[sign], house_names[sign], object_names[sign_rulers[sign]]);
  }
  set_text_color(-1);
}

void show_object_table() {
  if (!settings.include_cusps) {
    for (int i = OBJECT_ASCENDANT; i <= OBJECT_LAST_CUSP; ++i) object_restricted[i] = true;
  }
  if (!settings.include_uranians) {
    for (int i = OBJECT_FIRST_URANIAN; i <= OBJECT_LAST_URANIAN; ++i) object_restricted[i] = true;
  }
  print_formatted("%s planets and objects:\n", PROGRAM_NAME);
  print_text("No. Name       Rule Co-Rule Fall Co-Fall Exalt Debilitate\n\n");
  for (int i = OBJECT_SUN; i <= OBJECT_LAST_URANIAN; ++i) {
    if (object_restricted[i]) continue;
    set_text_color(object_colors[i]);
    print_formatted("%2d %-12s", i, object_names[i]);
    const int ruled = object_rulers[i];
    const int co_ruled = object_co_rulers[i];
    const int exalted = object_exaltations[i];
    print_sign_column(ruled);
    print_text("  ");
    print_sign_column(co_ruled);
    print_text("     ");
    print_sign_column(opposite_sign(ruled));
    print_text("  ");
    print_sign_column(opposite_sign(co_ruled));
    print_text("     ");
    print_sign_column(exalted);
    print_text("   ");
    print_sign_column(opposite_sign(exalted));
    if (i >= OBJECT_ASCENDANT && i <= OBJECT_LAST_CUSP) {
      print_formatted("  House Cusp #%d", i - OBJECT_ASCENDANT + 1);
    } else if (i >= OBJECT_FIRST_URANIAN) {
      print_formatted("  Uranian #%d", i - OBJECT_FIRST_URANIAN + 1);
    }
    print_text("\n");
  }
  if (settings.include_stars != 0) print_star_rows();
  set_text_color(-1);
}

void show_aspect_table() {
  print_formatted("%s aspects:\nNo. Name         Abbrev. ", PROGRAM_NAME);
  print_text("Angle    Orb          Description of glyph\n\n");
  for (int i = 1; i <= ASPECT_COUNT; ++i) {
    set_text_color(aspect_colors[i]);
    print_formatted("%2d %-15s(%s) %6.2f +/- %1.0f degrees - %s\n", i, aspect_names[i], aspect_abbrevs[i],
                    aspect_angles[i], aspect_orbs[i], aspect_glyph_descriptions[i]);
  }
  set_text_color(-1);
}

void show_constellation_table() {
  print_formatted("%s constellations:\n", PROGRAM_NAME);
  print_text("No. Name                Abbrev.   Meaning            Genitive form\n\n");
  // The constellations of one initial letter share a colour; the letters
  // take the four element colours in turn, fire first.
  int color_index = 3;
  char last_initial = '\0';
  for (int i = 1; i <= CONSTELLATION_COUNT; ++i) {
    if (constellation_names[i][0] != last_initial) {
      last_initial = constellation_names[i][0];
      color_index = (color_index + 1) % 4;
      set_text_color(element_colors[color_index]);
    }
    print_formatted("%2d: %-19s (%s) ", i, constellation_names[i], constellation_abbrevs[i]);
    const char* meaning = constellation_meanings[i];
    if (meaning[0] == ' ') {
      print_formatted("%-22s", meaning + 1);
    } else {
      print_formatted("the %-18s", meaning);
    }
    print_formatted(" (%s)\n", constellation_genitive(i).c_str());
  }
  set_text_color(-1);
}

void show_planet_table() {
  print_formatted("%s planets:\n", PROGRAM_NAME);
  print_text("   Name: Distance   Year Diameter     Day       Mass Density  Axis Satellites\n\n");
  for (int i = OBJECT_EARTH; i <= OBJECT_VESTA; ++i) {
    set_text_color(object_colors[i]);
    print_formatted("%7s:%9.3f%7.2f%9.3f", object_names[i], planet_distances[i] / planet_distances[0],
                    planet_years[i], planet_diameters[i] / planet_diameters[0]);
    if (i <= OBJECT_PLUTO) {
      const double radius_m = planet_diameters[i] * 1000.0 / 2.0;
      // kg per cubic metre over 1000 is grams per cubic centimetre.
      const double density =
          (planet_masses[i] * EARTH_MASS_KG / 1000.0) / (4.0 / 3.0 * PI * radius_m * radius_m * radius_m);
      print_formatted("%8.2f%11.3f%8.2f%6.2f%11d", planet_day_hours[i], planet_masses[i], density,
                      planet_axis_tilts[i], planet_satellites[i]);
    }
    print_text("\n");
  }
  set_text_color(-1);
}

const char* inflect_latin_word(std::string& word, const char* rule) {
  if (*rule == '\0' || *rule == ' ') {
    if (*rule == ' ') ++rule;
    const std::size_t n = word.size();
    if (n >= 1 && word[n - 1] == 'a') {
      word += 'e';
    } else if (n >= 2 && (word.compare(n - 2, 2, "us") == 0 || word.compare(n - 2, 2, "um") == 0)) {
      word.replace(n - 2, 2, "i");
    } else if (n >= 1 && word[n - 1] == 'x') {
      word.replace(n - 1, 1, "cis");
    }
    return rule;
  }
  if (*rule >= '0' && *rule <= '9') {
    const std::size_t cut = static_cast<std::size_t>(*rule - '0');
    word.erase(word.size() > cut ? word.size() - cut : 0);
    ++rule;
  }
  while (*rule != '\0' && *rule != ' ' && !(*rule >= '0' && *rule <= '9')) word += *rule++;
  return rule;
}

std::string constellation_genitive(int number) {
  const std::string name = constellation_names[number];
  const char* rule = genitive_rules[number];
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos) {
    std::string word = name;
    inflect_latin_word(word, rule);
    return word;
  }
  std::string first = name.substr(0, blank);
  std::string second = name.substr(blank + 1);
  if (*rule == '!') {
    inflect_latin_word(first, rule + 1);
    return first;
  }
  inflect_latin_word(second, inflect_latin_word(first, rule));
  return first + " " + second;
}
