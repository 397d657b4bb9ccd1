/*
 * Pins the lookup tables by checking that texts are present, that chosen entries sit at the
 * expected index, and that object colours follow from other tables. The spot checks read the live
 * tables, so they hold as long as nothing earlier in the process has left an edit behind. The
 * colour test does edit them: it recomputes object_colors after each change, then puts the
 * INITIAL_ copies back and recomputes once more.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/tables.h"

namespace {

// A missing initialiser in a std::array of texts leaves a null pointer
// behind instead of failing to compile.
template <std::size_t N>
void expect_all_texts(const std::array<const char*, N>& table, const char* what, std::size_t first) {
  // first leaves out entry 0 of tables that are counted from 1, such as sign_names, where that
  // entry is the empty string and the length check would fail.
  for (std::size_t i = first; i < N; i++) {
    EXPECT_NE(table[i], nullptr) << what << " entry " << i;
    // EXPECT_NE records a failure but goes on, so this guard keeps strlen from reading a null
    // pointer and lets the loop report further bad entries.
    if (table[i] != nullptr) {
      EXPECT_GT(std::strlen(table[i]), 0u) << what << " entry " << i;
    }
  }
}

TEST(Tables, EveryTextEntryIsPresent) {
  // Object names and aspect abbreviations are checked in their INITIAL_ tables, since an action
  // can rewrite the live ones: with parallels on, aspect_abbrevs[1] goes from "Con" to "Par".
  expect_all_texts(INITIAL_OBJECT_NAMES, "object_names", 0);
  expect_all_texts(sign_names, "sign_names", 1);
  expect_all_texts(sign_abbrevs, "sign_abbrevs", 1);
  expect_all_texts(sign_english_names, "sign_english_names", 1);
  expect_all_texts(house_names, "house_names", 1);
  expect_all_texts(element_names, "element_names", 0);
  expect_all_texts(mode_names, "mode_names", 0);
  expect_all_texts(ordinal_suffixes, "ordinal_suffixes", 1);
  expect_all_texts(direction_names, "direction_names", 0);
  expect_all_texts(aspect_names, "aspect_names", 1);
  expect_all_texts(INITIAL_ASPECT_ABBREVS, "aspect_abbrevs", 1);
  expect_all_texts(aspect_glyph_descriptions, "aspect_glyph_descriptions", 1);
  expect_all_texts(house_system_names, "house_system_names", 0);
  expect_all_texts(configuration_names, "configuration_names", 1);
  expect_all_texts(month_names, "month_names", 1);
  expect_all_texts(weekday_names, "weekday_names", 0);
  expect_all_texts(zone_names, "zone_names", 0);
  expect_all_texts(color_names, "color_names", 0);
  EXPECT_STREQ(sign_names[0], "");
  EXPECT_STREQ(aspect_names[0], "");
  EXPECT_STREQ(month_names[0], "");
  EXPECT_STREQ(ordinal_suffixes[0], "");
}

TEST(Tables, TextSpotValues) {
  struct Case {
    const char* got;
    const char* want;
  };
  // Several picks sit at the edge of a group, where a dropped or doubled entry shifts what
  // follows: 32 is the last cusp and 33 a Uranian, 40 is still a Uranian and 41 a star.
  const Case cases[] = {
      {object_names[0], "Earth"},
      {object_names[10], "Pluto"},
      {object_names[15], "Vesta"},
      {object_names[20], "East Point"},
      {object_names[21], "Ascendant"},
      {object_names[24], "Nadir"},
      {object_names[27], "Descendant"},
      {object_names[30], "Midheaven"},
      {object_names[32], "12th Cusp"},
      {object_names[33], "Cupido"},
      {object_names[40], "Poseidon"},
      {object_names[41], "Achernar"},
      {object_names[43], "Zeta Retic."},
      {object_names[56], "Sirius"},
      {object_names[76], "Rigel Kent."},
      {object_names[80], "Kaus Austr."},
      {object_names[87], "Andromeda"},
      {sign_names[12], "Pisces"},
      {sign_abbrevs[4], "Cn"},
      {sign_abbrevs[9], "Sg"},
      {sign_english_names[10], "Sea Goat"},
      {sign_english_names[11], "Water Bearer"},
      {house_names[9], "Long Journeys Over Water"},
      {house_names[12], "Troubles"},
      {mode_names[2], "Mutuable"},
      {ordinal_suffixes[3], "rd"},
      {ordinal_suffixes[12], "th"},
      {direction_names[3], "West"},
      {aspect_names[9], "Sesquiquadrate"},
      {aspect_names[18], "Quatronovile"},
      {aspect_abbrevs[1], "Con"},
      {aspect_abbrevs[11], "BQn"},
      {aspect_abbrevs[18], "QNv"},
      {aspect_glyph_descriptions[6], "'K' rotated right"},
      {aspect_glyph_descriptions[18], "'9' under Roman 'IV'"},
      {house_system_names[10], "Equal (MC)"},
      {house_system_names[14], "Null"},
      {configuration_names[6], "Cradle"},
      {month_names[12], "December"},
      {weekday_names[6], "Saturday"},
      {color_names[2], "DkGreen"},
      {color_names[15], "White"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got, c.want);
}

TEST(Tables, NumberSpotValues) {
  struct Case {
    const char* what;
    double got;
    double want;
  };
  // Two influence tables carry bonuses behind their regular entries. object_influences has them at
  // 41 and 42, although object 41 is the star Achernar, so an object index used there must stay at
  // 40 or below; house_influences has them at 13 and 14, after the twelve houses.
  const Case cases[] = {
      {"magnitude Achernar", star_magnitudes[41], 0.46},
      {"magnitude Canopus", star_magnitudes[54], -0.72},
      {"magnitude Sirius", star_magnitudes[56], -1.46},
      {"magnitude Arcturus", star_magnitudes[75], -0.04},
      {"magnitude Andromeda", star_magnitudes[87], 4.61},
      {"ruler of Scorpio", double(sign_rulers[8]), 10},
      {"ruler of Pisces", double(sign_rulers[12]), 9},
      {"Jupiter co-rules", double(object_co_rulers[6]), 12},
      {"Saturn co-rules", double(object_co_rulers[7]), 11},
      {"Uranus co-rules", double(object_co_rulers[8]), 0},
      {"East Point rules", double(object_rulers[20]), 1},
      {"Poseidon rules", double(object_rulers[40]), 9},
      {"Mercury exalted", double(object_exaltations[3]), 11},
      {"12th Cusp exalted", double(object_exaltations[32]), 4},
      {"Poseidon exalted", double(object_exaltations[40]), 12},
      {"orb Sextile", aspect_orbs[5], 6},
      {"orb Quatronovile", aspect_orbs[18], 1},
      {"angle Quatronovile", aspect_angles[18], 160},
      {"colour Conjunct", double(aspect_colors[1]), 11},
      {"colour entry 0", double(aspect_colors[0]), 15},
      {"colour Quatronovile", double(aspect_colors[18]), 7},
      {"influence Opposite", aspect_influences[2], 0.8},
      {"influence Quatronovile", aspect_influences[18], 0.1},
      {"max orb Lilith", object_max_orbs[17], 2},
      {"max orb Fortune", object_max_orbs[18], 360},
      {"max orb East Point", object_max_orbs[20], 2},
      {"max orb Poseidon", object_max_orbs[40], 360},
      {"orb addition Moon", object_orb_additions[2], 1},
      {"orb addition Mercury", object_orb_additions[3], 0},
      {"influence Moon", object_influences[2], 25},
      {"influence East Point", object_influences[20], 5},
      {"influence Ascendant", object_influences[21], 20},
      {"influence Midheaven", object_influences[30], 15},
      {"influence 12th Cusp", object_influences[32], 10},
      {"influence Poseidon", object_influences[40], 3},
      {"bonus ruling sign", object_influences[41], 20},
      {"bonus exaltation sign", object_influences[42], 10},
      {"house 10", house_influences[10], 15},
      {"house 12", house_influences[12], 0},
      {"bonus ruling house", house_influences[13], 15},
      {"bonus exaltation house", house_influences[14], 5},
      {"transit Pluto", transit_influences[10], 50},
      {"transit Vesta", transit_influences[15], 15},
      {"transit Node", transit_influences[16], 30},
      {"transit 12th Cusp", transit_influences[32], 1},
      {"transit Poseidon", transit_influences[40], 50},
      {"general 8", double(general_colors[8]), 13},
      {"rainbow 7", double(rainbow_colors[7]), 5},
      {"element Water", double(element_colors[3]), 12},
  };
  // Exact equality works because a table entry and the same literal here round to the same double.
  // Storing a table as float would break it, as 0.46 rounds differently there.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // The septiles are the doubles nearest to their fractions of the circle.
  EXPECT_EQ(aspect_angles[13], 360.0 / 7.0);
  // Two and three sevenths of 360 degrees, about 102.857 and 154.286; an entry typed with a few
  // decimals would fail.
  EXPECT_EQ(aspect_angles[16], 720.0 / 7.0);
  EXPECT_EQ(aspect_angles[17], 1080.0 / 7.0);
}

TEST(Tables, ZonesInTableOrder) {
  struct Case {
    int index;
    const char* name;
    double offset;
  };
  // Zones west of Greenwich have positive offsets and those east negative: PDT is 7.0 and CET is
  // -1.0. The digits after the point are minutes, not tenths, so IST, five and a half hours east,
  // is -5.3.
  const Case cases[] = {
      {0, "HST", 10.3},   {4, "AHS", 10.0},   {5, "HDT", 9.3},   {9, "Y", 9.0},
      {14, "PDT", 7.0},   {39, "BDT", 2.0},   {40, "WAT", 1.0},  {44, "WET", 0.0},
      {45, "CET", -1.0},  {49, "IST", -5.3},  {53, "NST", -6.3}, {59, "SAS", -9.3},
      {62, "NZT", -11.3}, {65, "IDL", -12.0}, {66, "LMT", 24.0}, {68, "L", 24.0},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(zone_names[c.index], c.name) << c.index;
    EXPECT_EQ(zone_offsets[c.index], c.offset) << c.name;
  }
  // Starting j at i + 1 compares each pair once and never a name with itself. Two zones of one
  // name could not be told apart by name.
  for (int i = 0; i < ZONE_COUNT; i++) {
    for (int j = i + 1; j < ZONE_COUNT; j++) {
      EXPECT_STRNE(zone_names[i], zone_names[j]) << i << " " << j;
    }
  }
}

// The cusps, planets and stars change colour with the colour tables and the
// rulerships; restore what a case changes.
TEST(Tables, ObjectColors) {
  assign_object_colors();
  struct Case {
    int object;
    int color;
  };
  // The star cases bracket a brightness limit: Sirius at -1.46 and Spica at 0.98 get orange,
  // Polaris at 2.02 gets maroon. Smaller magnitudes are brighter.
  const Case cases[] = {
      {0, COLOR_LT_GRAY},   // Earth: the Earth element
      {1, COLOR_RED},       // Sun rules Leo: Fire
      {3, COLOR_CYAN},      // Mercury rules Gemini: Air
      {5, COLOR_RED},       // Mars rules Aries
      {10, COLOR_BLUE},     // Pluto rules Scorpio: Water
      {12, COLOR_MAGENTA},  // asteroids
      {16, COLOR_DK_CYAN},  // computed points
      {21, COLOR_RED},      // Ascendant
      {24, COLOR_BLUE},     // Nadir
      {32, COLOR_BLUE},     // 12th cusp
      {33, COLOR_PURPLE},   // Uranians
      {56, COLOR_ORANGE},   // Sirius, magnitude -1.46
      {42, COLOR_MAROON},   // Polaris, magnitude 2.02
      {72, COLOR_ORANGE},   // Spica, magnitude 0.98
  };
  for (const Case& c : cases) EXPECT_EQ(object_colors[c.object], c.color) << c.object;

  // A planet takes the colour of the element of the sign it rules, and the cases fit (sign - 1) &
  // 3: Taurus is 2, giving 1 for Earth; no sign is 0, giving -1 & 3 = 3 for Water, still a valid
  // element index.
  object_rulers[5] = 2;  // Mars given Taurus
  object_rulers[4] = 0;  // Venus given no sign: masked to Water
  // Editing a rulership changes no colour until this call recomputes them.
  assign_object_colors();
  EXPECT_EQ(object_colors[5], COLOR_LT_GRAY);
  EXPECT_EQ(object_colors[4], COLOR_BLUE);
  object_rulers = INITIAL_OBJECT_RULERS;

  // Entry 0 is the Fire colour, which the Ascendant also uses; rainbow entry 2 colours bright
  // stars such as Sirius.
  element_colors[0] = COLOR_GREEN;
  rainbow_colors[2] = COLOR_WHITE;
  assign_object_colors();
  EXPECT_EQ(object_colors[21], COLOR_GREEN);
  EXPECT_EQ(object_colors[56], COLOR_WHITE);
  element_colors = INITIAL_ELEMENT_COLORS;
  rainbow_colors = INITIAL_RAINBOW_COLORS;
  // Restoring the tables alone would leave green and white in object_colors for later tests in
  // this process.
  assign_object_colors();
}

}  // namespace
