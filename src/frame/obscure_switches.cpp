// The "_Y" switches: flags and values used rarely, and the editors of the
// tables (restrictions, orbs and angles, influences, rulerships,
// interpretation phrases, colours, orbital elements, positions given directly).
#include "frame/obscure_switches.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "calc/angles.h"
#include "calc/orbital_elements.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/switches.h"
#include "interpret/phrases.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"

namespace {

// A quoted table word may hold blanks before its number (" 5"); they are
// passed over as the C conversions pass them over.
const char* skip_blanks(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) text++;
  return text;
}

// A bare integer as the C conversion reads it: blanks, a sign, the leading
// digits; 0 when there are none, held at the ends of a long.
long plain_long(const char* text) {
  return std::strtol(text, nullptr, 10);
}

// A table integer: the plain integer after any blanks, held to an int.
int table_int(const char* text) {
  return plain_int(skip_blanks(text));
}

// A table real: the plain real after any blanks. An overflowing exponent is
// held at the largest double, so that no table ever holds an infinity.
double table_real(const char* text) {
  return std::clamp(plain_real(skip_blanks(text)), -DBL_MAX, DBL_MAX);
}

// Whether a number's text is negative, "-0" included.
bool text_is_negative(const char* text) {
  return *skip_blanks(text) == '-';
}

// Reads the two bounds of a range switch from words 1 and 2 and checks them
// against low..high (last not below first), then checks that one value word
// follows for every index. Reports the error and returns false when any check
// fails.
bool read_range(int remaining, char** words, int kind, int low, int high, const char* name, int& first,
                int& last) {
  if (!has_arguments(remaining, 2, name)) return false;
  first = parse_named_int(words[1], kind);
  last = parse_named_int(words[2], kind);
  if (first < low || first > high) {
    report_out_of_range(first, name);
    return false;
  }
  if (last < first || last > high) {
    report_out_of_range(last, name);
    return false;
  }
  if (!has_arguments(remaining, 2 + (last - first + 1), name)) return false;
  return true;
}

// "_YR", "_YRT", "_YR0", "_YRZ".
int restriction_switch(int remaining, char** words, char ch1) {
  if (ch1 == '0') {
    if (!has_arguments(remaining, 2, "YR")) return -1;
    settings.search_skip_sign_changes = parse_named_int(words[1], KIND_OBJECT) != 0;
    settings.search_skip_direction_changes = parse_named_int(words[2], KIND_OBJECT) != 0;
    return 2;
  }
  if (ch1 == 'Z') {
    if (!has_arguments(remaining, 4, "YR")) return -1;
    for (int k = 0; k < 4; k++) rise_set_restricted[k] = table_int(words[1 + k]) != 0;
    return 4;
  }
  int first = 0;
  int last = 0;
  if (!read_range(remaining, words, KIND_OBJECT, 0, OBJECT_COUNT - 1, "YR", first, last)) return -1;
  std::array<bool, OBJECT_COUNT>& flags = ch1 == 'T' ? transit_restricted : object_restricted;
  for (int i = first; i <= last; i++) flags[i] = table_int(words[3 + i - first]) != 0;
  return 2 + (last - first + 1);
}

// Stores the value words that follow the two bounds of a range switch into
// entries first to last of table; returns the words consumed.
int store_range(char** words, int first, int last, double* table) {
  for (int i = first; i <= last; i++) table[i] = table_real(words[3 + i - first]);
  return 2 + (last - first + 1);
}

// "_YAo", "_YAm", "_YAd", "_YA" with any other sub-letter.
int orb_switch(int remaining, char** words, char ch1) {
  const bool by_object = ch1 == 'm' || ch1 == 'd';
  int first = 0;
  int last = 0;
  if (!read_range(remaining, words, by_object ? KIND_OBJECT : KIND_ASPECT, 1,
                  by_object ? BASE_OBJECT_COUNT - 1 : ASPECT_COUNT, "YA", first, last)) {
    return -1;
  }
  switch (ch1) {
    case 'o':
      return store_range(words, first, last, aspect_orbs.data());
    case 'm':
      return store_range(words, first, last, object_max_orbs.data());
    case 'd':
      return store_range(words, first, last, object_orb_additions.data());
    default:
      return store_range(words, first, last, aspect_angles.data());
  }
}

// "_Yj", "_YjC", "_YjA", "_YjT", "_Yj0".
int influence_switch(int remaining, char** words, char ch1) {
  if (ch1 == '0') {
    if (!has_arguments(remaining, 4, "Yj")) return -1;
    object_influences[INFLUENCE_RULER_BONUS] = table_real(words[1]);
    object_influences[INFLUENCE_EXALTATION_BONUS] = table_real(words[2]);
    house_influences[HOUSE_INFLUENCE_RULER_BONUS] = table_real(words[3]);
    house_influences[HOUSE_INFLUENCE_EXALTATION_BONUS] = table_real(words[4]);
    return 4;
  }
  int kind = KIND_OBJECT;
  int high = BASE_OBJECT_COUNT - 1;
  if (ch1 == 'C') {
    kind = KIND_SIGN;
    high = SIGN_COUNT;
  } else if (ch1 == 'A') {
    kind = KIND_ASPECT;
    high = ASPECT_COUNT;
  }
  int first = 0;
  int last = 0;
  if (!read_range(remaining, words, kind, 1, high, "Yj", first, last)) return -1;
  switch (ch1) {
    case 'C':
      return store_range(words, first, last, house_influences.data());
    case 'A':
      return store_range(words, first, last, aspect_influences.data());
    case 'T':
      return store_range(words, first, last, transit_influences.data());
    default:
      return store_range(words, first, last, object_influences.data());
  }
}

// "_YJ object sign co-sign" and "_YJ0 object sign".
int rulership_switch(int remaining, char** words, char ch1) {
  const bool exaltation = ch1 == '0';
  const int needed = exaltation ? 2 : 3;
  if (!has_arguments(remaining, needed, "YJ")) return -1;
  const int object = parse_named_int(words[1], KIND_OBJECT);
  const int sign = parse_named_int(words[2], KIND_SIGN);
  const int co_sign = exaltation ? 0 : parse_named_int(words[3], KIND_SIGN);
  if (object < 0 || object >= BASE_OBJECT_COUNT) {
    report_out_of_range(object, "YJ");
    return -1;
  }
  if (sign < 0 || sign > SIGN_COUNT) {
    report_out_of_range(sign, "YJ");
    return -1;
  }
  if (co_sign < 0 || co_sign > SIGN_COUNT) {
    report_out_of_range(co_sign, "YJ");
    return -1;
  }
  if (exaltation) {
    object_exaltations[object] = sign;
    return 2;
  }
  object_rulers[object] = sign;
  object_co_rulers[object] = co_sign;
  if (object >= OBJECT_SUN && object <= OBJECT_PLUTO && sign != 0) sign_rulers[sign] = object;
  return 3;
}

// "_YI", "_YIv", "_YIC", "_YIA", "_YIA0", "_YI0" and "_YIa" (any other
// sub-letter): an index and a text.
int phrase_switch(int remaining, char** words, char ch1, char ch2) {
  if (!has_arguments(remaining, 2, "YI")) return -1;
  int kind = KIND_SIGN;
  int high = SIGN_COUNT;
  if (ch1 == '\0') {
    kind = KIND_OBJECT;
    high = BASE_OBJECT_COUNT - 1;
  } else if (ch1 == 'A') {
    kind = KIND_ASPECT;
    high = ASPECT_COUNT;
  }
  const int index = parse_named_int(words[1], kind);
  if (index < 1 || index > high) {
    report_out_of_range(index, "YI");
    return -1;
  }
  const char* text = persist_string(words[2]);
  if (text == nullptr) text = "";
  switch (ch1) {
    case '\0':
      object_texts[index] = text;
      break;
    case 'v':
      sign_verbs[index] = text;
      break;
    case 'C':
      house_texts[index] = text;
      break;
    case 'A':
      if (ch2 == '0') {
        aspect_statements[index] = text;
      } else {
        aspect_texts[index] = text;
      }
      break;
    case '0':
      aspect_statements[index] = text;
      break;
    default:
      sign_adjectives[index] = text;
      break;
  }
  return 2;
}

// A colour word: a name or number, reduced to the palette by its low four bits.
int color_value(const char* text) {
  return parse_named_int(text, KIND_COLOR) & 15;
}

// "_YkC", "_YkA", "_Yk0", "_Yk" and any other sub-letter.
int color_switch(int remaining, char** words, char ch1) {
  if (ch1 == 'C') {
    if (!has_arguments(remaining, 4, "Yk")) return -1;
    for (int k = 0; k < 4; k++) element_colors[k] = color_value(words[1 + k]);
    return 4;
  }
  int first = 0;
  int last = 0;
  int* table = nullptr;
  if (ch1 == 'A') {
    if (!read_range(remaining, words, KIND_ASPECT, 1, ASPECT_COUNT, "Yk", first, last)) return -1;
    table = aspect_colors.data();
  } else if (ch1 == '0') {
    if (!read_range(remaining, words, KIND_NUMBER, 1, 7, "Yk", first, last)) return -1;
    table = rainbow_colors.data();
  } else {
    if (!read_range(remaining, words, KIND_NUMBER, ch1 == '\0' ? 0 : 1, 8, "Yk", first, last)) return -1;
    table = general_colors.data();
  }
  for (int i = first; i <= last; i++) table[i] = color_value(words[3 + i - first]);
  return 2 + (last - first + 1);
}

// "_YE object" and 16 reals: semi-major axis, then eccentricity,
// inclination, argument of perihelion, ascending node and mean anomaly, three
// terms each.
int orbit_switch(int remaining, char** words) {
  constexpr int WORDS = 17;
  if (!has_arguments(remaining, WORDS, "YE")) return -1;
  const int object = parse_named_int(words[1], KIND_OBJECT);
  if (object < 0 || object >= BASE_OBJECT_COUNT || object == OBJECT_MOON ||
      (object >= OBJECT_NODE && object <= OBJECT_LAST_CUSP)) {
    report_out_of_range(object, "YE");
    return -1;
  }
  // The record keeps its own field order; this is the order of the words.
  constexpr std::array<int, 16> FIELDS = {
      ELEMENT_A,  ELEMENT_E0, ELEMENT_E1, ELEMENT_E2, ELEMENT_I0, ELEMENT_I1, ELEMENT_I2, ELEMENT_W0,
      ELEMENT_W1, ELEMENT_W2, ELEMENT_N0, ELEMENT_N1, ELEMENT_N2, ELEMENT_M0, ELEMENT_M1, ELEMENT_M2,
  };
  OrbitalElementRecord& record = orbital_elements[orbital_element_record(object)];
  for (int k = 0; k < 16; k++) record[FIELDS[k]] = table_real(words[2 + k]);
  return WORDS;
}

// "_YF object degrees sign minutes latitude-degrees latitude-minutes velocity
// distance": one line of a position file.
int position_switch(int remaining, char** words) {
  if (!has_arguments(remaining, 8, "YF")) return -1;
  const int object = parse_named_int(words[1], KIND_OBJECT);
  if (object < 0 || object >= OBJECT_COUNT) {
    report_out_of_range(object, "YF");
    return -1;
  }
  const int degrees = table_int(words[2]);
  const int sign = parse_named_int(words[3], KIND_SIGN);
  const double minutes = table_real(words[4]);
  const int latitude_degrees = table_int(words[5]);
  const double latitude_minutes = table_real(words[6]);
  const double velocity = table_real(words[7]);
  const double distance = table_real(words[8]);

  PositionSet& set = position_sets[SET_CURRENT];
  const double longitude = normalize_degrees(double(sign) * 30.0 + degrees - 30.0 + minutes / 60.0);
  if (object > OBJECT_EAST_POINT && object <= OBJECT_LAST_CUSP) {
    const int opposite = wrap_house(object - 14);
    if (object >= OBJECT_NADIR && object <= OBJECT_NADIR + 5) {
      set.cusp[object - OBJECT_EAST_POINT] = longitude;
      set.cusp[opposite] = normalize_degrees(longitude + 180.0);
    } else {
      set.longitude[object] = longitude;
      set.longitude[OBJECT_EAST_POINT + opposite] = normalize_degrees(longitude + 180.0);
    }
  } else {
    set.longitude[object] = longitude;
  }
  // The sign comes from the text, so that a latitude just south of the
  // ecliptic ("-0" degrees) keeps it.
  double latitude = std::abs(double(latitude_degrees)) + latitude_minutes / 60.0;
  if (text_is_negative(words[5])) latitude = -latitude;
  set.latitude[object] = normalize_degrees((latitude + 90.0) * 2.0) / 2.0 - 90.0;
  set.velocity[object] = velocity / DEGREES_PER_RADIAN;
  if (object < BASE_OBJECT_COUNT) {
    spherical_to_rect(distance, longitude, latitude, space_x[object], space_y[object], space_z[object]);
  }
  chart_slots[SLOT_CURRENT].month = NO_TIME_SPACE;
  return 8;
}

// A single bounded integer value: reads words[1] as a plain integer into
// value, checking low..high. Returns 1, or -1 after the report.
int bounded_value(int remaining, char** words, long low, long high, const char* name, int& value) {
  if (!has_arguments(remaining, 1, name)) return -1;
  const long read = plain_long(words[1]);
  if (read < low || read > high) {
    report_out_of_range(table_int(words[1]), name);
    return -1;
  }
  value = int(read);
  return 1;
}

// "_YX" family.
int graphics_extra_switch(int remaining, char** words, char ch1) {
  switch (ch1) {
    case '\0':
      if (!has_arguments(remaining, 2, "YX")) return -1;
      return 2;
    case 'G':
      return bounded_value(remaining, words, 0, 2223, "YXG", settings.glyph_choice);
    case 'g':
      return bounded_value(remaining, words, 1, OBJECT_COUNT - 1, "YXg", settings.grid_cells);
    case 'f':
      if (!has_arguments(remaining, 1, "YXf")) return -1;
      settings.system_fonts = static_cast<unsigned char>(plain_long(words[1]) & 0xFF);
      return 1;
    default:
      report_unknown_switch(words[0]);
      return -1;
  }
}

}  // namespace

int process_obscure_switch(int remaining, char** words, int position, bool on, bool off, bool toggle) {
  const char* word = words[0];
  const char ch0 = word[position];
  const char ch1 = ch0 != '\0' ? word[position + 1] : '\0';
  const char ch2 = ch1 != '\0' ? word[position + 2] : '\0';
  int value = 0;
  int used = 0;

  switch (ch0) {
    case '\0':
      settings.help_obscure = apply_flag_rule(settings.help_obscure, on, off, toggle);
      return 0;
    case 'n':
      settings.true_node = apply_flag_rule(settings.true_node, on, off, toggle);
      return 0;
    case 'd':
      settings.date_dmy = apply_flag_rule(settings.date_dmy, on, off, toggle);
      return 0;
    case 't':
      settings.time_24h = apply_flag_rule(settings.time_24h, on, off, toggle);
      return 0;
    case 'C':
      settings.ignore_minor_cusp_aspects =
          apply_flag_rule(settings.ignore_minor_cusp_aspects, on, off, toggle);
      return 0;
    case '8':
      settings.clip_text = apply_flag_rule(settings.clip_text, on, off, toggle);
      return 0;
    case 'o':
      settings.old_style_files = apply_flag_rule(settings.old_style_files, on, off, toggle);
      return 0;
    case 'c':
      settings.cusps_as_house_positions = apply_flag_rule(settings.cusps_as_house_positions, on, off, toggle);
      return 0;
    case 'Q':
      used = bounded_value(remaining, words, 0, INT_MAX, "YQ", value);
      if (used > 0) settings.page_rows = value;
      return used;
    case 'z':
      if (!has_arguments(remaining, 1, "Yz")) return -1;
      settings.clock_forward_minutes = plain_long(words[1]);
      return 1;
    case 'l':
      used = bounded_value(remaining, words, 1, 36, "Yl", value);
      if (used > 0) sector_plus_zones[value] = apply_flag_rule(sector_plus_zones[value], on, off, toggle);
      return used;
    case 'P':
      used = bounded_value(remaining, words, -1, 1, "YP", value);
      if (used > 0) settings.night_parts_mode = value;
      return used;
    case 'b':
      used = bounded_value(remaining, words, 1, 199, "Yb", value);
      if (used > 0) settings.biorhythm_days = value;
      return used;
    case 'R':
      return restriction_switch(remaining, words, ch1);
    case 'A':
      return orb_switch(remaining, words, ch1);
    case 'j':
      return influence_switch(remaining, words, ch1);
    case 'J':
      return rulership_switch(remaining, words, ch1);
    case 'I':
      return phrase_switch(remaining, words, ch1, ch2);
    case 'k':
      return color_switch(remaining, words, ch1);
    case 'E':
      return orbit_switch(remaining, words);
    case 'F':
      return position_switch(remaining, words);
    case 'X':
      return graphics_extra_switch(remaining, words, ch1);
    default:
      report_unknown_switch(word);
      return -1;
  }
}
