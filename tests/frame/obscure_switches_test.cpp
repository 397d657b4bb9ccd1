/*
 * Drives process_obscure_switch with one switch at a time and checks what it returns, what it
 * writes and what it prints. A return of zero or more is the number of argument words used up, not
 * counting the switch word, and a negative one is a refusal. Results land in global settings and
 * tables, which the fixture saves before each test and restores afterwards. Within a test the
 * changes stay in place, so later checks often build on earlier calls. Refusals are compared with
 * the exact text on standard error and are often followed by a check that older values survived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calc/orbital_elements.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/obscure_switches.h"
#include "interpret/phrases.h"
#include "frame/switches_fixture.h"

namespace {

// Runs one "_Y" switch word with its arguments the way the switch processor
// hands it over, and puts back every table and setting a switch can change.
class ObscureSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy is taken before no_exit is changed, so restoring it in TearDown also puts no_exit
    // back.
    saved_settings_ = settings;
    settings.no_exit = true;  // an error report returns instead of ending the tests
  }

  void TearDown() override {
    settings = saved_settings_;
    switchtest::restore_switch_tables();
  }

  // words[0] is the switch word with its prefix. The vector handed over is
  // exactly as long as the words, so a read past its end is caught by the
  // address sanitizer.
  int run(const std::vector<std::string>& words) {
    const int count = int(words.size());
    auto vector = std::make_unique<char*[]>(words.size());
    for (int i = 0; i < count; i++) {
      // Each word is copied because the switch code takes writable char pointers, while the
      // caller's strings are const.
      texts_.push_back(words[i]);
      vector[i] = texts_.back().data();
    }
    const char first = words[0][0];
    const bool prefixed = first == '-' || first == '/' || first == '_' || first == '=' || first == ':';
    // For "-YAo" this is 2, the index of "A"; for "YAo" without a prefix it is 1. For a bare "-Y"
    // it is the index of the terminating null, which selects the switch with no letter.
    const int position = (prefixed ? 1 : 0) + 1;  // the character after "Y"
    // The last three arguments tell the prefixes apart: "=" sets the first, "_" the second, and
    // "-", "/" or no prefix the third. With ":" all three are false, which the flag test expects
    // to leave a flag as it is.
    return process_obscure_switch(count, vector.get(), position, first == '=', first == '_',
                                  first == '-' || first == '/' || !prefixed);
  }

  // As run, for a switch that must be refused; returns what it printed.
  std::string refused(const std::vector<std::string>& words) {
    ::testing::internal::CaptureStderr();
    // GoogleTest allows one standard error capture at a time, so this helper cannot be called
    // while a test has its own capture open.
    const int used = run(words);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The check does not stop the test, so the caller still gets the printed text to compare. The
    // switch word is added to the failure message because many calls come from a table.
    EXPECT_LT(used, 0) << words[0];
    return err;
  }

  Settings saved_settings_;
  // A deque does not move its elements when it grows at the end. In a growing vector, short
  // strings, whose characters may sit inside the string object, would move and leave pointers from
  // earlier runs dangling.
  std::deque<std::string> texts_;  // the words stay valid while the test runs
};

// The prefix rule is: "-", "/" or no prefix flips the flag, "=" turns it on, "_" turns it off and
// ":" leaves it alone.
TEST_F(ObscureSwitch, FlagsFollowThePrefixRule) {
  struct Case {
    const char* letter;
    bool* flag;
  };
  // The empty letter stands for the bare "_Y" switch, which has a flag of its own.
  const Case cases[] = {
      {"", &settings.help_obscure},
      {"n", &settings.true_node},
      {"d", &settings.date_dmy},
      {"t", &settings.time_24h},
      {"C", &settings.ignore_minor_cusp_aspects},
      {"8", &settings.clip_text},
      {"o", &settings.old_style_files},
      {"c", &settings.cusps_as_house_positions},
  };
  // Every flag is first forced to false, so the sequence does not depend on its default. The steps
  // then build on each other: "-" gives true, "/" false, no prefix true again.
  for (const Case& c : cases) {
    const std::string letter = c.letter;
    *c.flag = false;
    EXPECT_EQ(run({"-Y" + letter}), 0);
    EXPECT_TRUE(*c.flag) << letter;
    EXPECT_EQ(run({"/Y" + letter}), 0);
    EXPECT_FALSE(*c.flag) << letter;
    run({"Y" + letter});
    EXPECT_TRUE(*c.flag) << letter;
    run({":Y" + letter});
    EXPECT_TRUE(*c.flag) << letter;
    run({"=Y" + letter});
    EXPECT_TRUE(*c.flag) << letter;
    run({"_Y" + letter});
    EXPECT_FALSE(*c.flag) << letter;
    // The repeat tells turning off from flipping, since a flip would bring the flag back to true
    // here.
    run({"_Y" + letter});
    EXPECT_FALSE(*c.flag) << letter;
    // Two "=" in a row starting from false would end at false again if "=" flipped the flag.
    run({"=Y" + letter});
    run({"=Y" + letter});
    EXPECT_TRUE(*c.flag) << letter;
  }
}

TEST_F(ObscureSwitch, SingleValues) {
  EXPECT_EQ(run({"-YQ", "0"}), 1);
  EXPECT_EQ(settings.page_rows, 0);
  // The extra word "more" belongs to whatever follows on the line, so the count stays 1.
  EXPECT_EQ(run({"-Yz", "-90", "more"}), 1);
  EXPECT_EQ(settings.clock_forward_minutes, -90);
  EXPECT_EQ(run({"-YP", "-1"}), 1);
  EXPECT_EQ(settings.night_parts_mode, -1);
  EXPECT_EQ(run({"-Yb", "199"}), 1);
  EXPECT_EQ(settings.biorhythm_days, 199);
  // "_Yl" applies the flag rule to the sector's plus zone.
  EXPECT_EQ(run({"-Yl", "9"}), 1);
  // Zone 9 is on by default, so "-" turns it off; zone 4 below starts off and is turned on.
  EXPECT_FALSE(sector_plus_zones[9]);
  run({"=Yl", "36"});
  EXPECT_TRUE(sector_plus_zones[36]);
  run({"-Yl", "4"});
  EXPECT_TRUE(sector_plus_zones[4]);
}

TEST_F(ObscureSwitch, SingleValueErrors) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // Together with the accepted values in SingleValues these pin the limits: 199 passes and 200
  // fails for "_Yb", 36 passes and 37 fails for "_Yl". An unknown switch is reported with its
  // prefix as typed, "=Y?" included.
  const Case cases[] = {
      {{"-YQ"}, "Zodivane: Too few options to switch -YQ\n"},
      {{"-YQ", "-1"}, "Zodivane: Value -1 passed to switch -YQ out of range.\n\n"},
      {{"-Yz"}, "Zodivane: Too few options to switch -Yz\n"},
      {{"-Yl", "37"}, "Zodivane: Value 37 passed to switch -Yl out of range.\n\n"},
      {{"-Yl", "0"}, "Zodivane: Value 0 passed to switch -Yl out of range.\n\n"},
      {{"-YP", "2"}, "Zodivane: Value 2 passed to switch -YP out of range.\n\n"},
      {{"-Yb", "200"}, "Zodivane: Value 200 passed to switch -Yb out of range.\n\n"},
      {{"-Yb"}, "Zodivane: Too few options to switch -Yb\n"},
      {{"-Yy"}, "Zodivane: Unknown switch '-Yy'\n"},
      {{"=Y?", "1"}, "Zodivane: Unknown switch '=Y?'\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.words), c.message) << c.words[0];
  // These are the defaults: a refused value such as -1 for the page rows must not be stored before
  // the error is reported.
  EXPECT_EQ(settings.page_rows, 24);
  EXPECT_EQ(settings.biorhythm_days, 14);
  EXPECT_EQ(settings.night_parts_mode, 0);
}

TEST_F(ObscureSwitch, Restrictions) {
  // The first two words are the ends of a range and one value follows for each member: 1 to 3
  // needs three values, so 2 + 3 = 5 words are used and "next" is left over.
  EXPECT_EQ(run({"-YR", "1", "3", "1", "0", "1", "next"}), 5);
  EXPECT_TRUE(object_restricted[1]);
  EXPECT_FALSE(object_restricted[2]);
  EXPECT_TRUE(object_restricted[3]);
  EXPECT_EQ(run({"-YRT", "Moon", "Moon", "0"}), 3);
  EXPECT_FALSE(transit_restricted[2]);
  EXPECT_EQ(run({"-YRT", "86", "87", "1", "1"}), 4);
  EXPECT_TRUE(transit_restricted[87]);
  // This form has no range, just two fixed values, one for each search setting.
  EXPECT_EQ(run({"-YR0", "1", "0"}), 2);
  EXPECT_TRUE(settings.search_skip_sign_changes);
  EXPECT_FALSE(settings.search_skip_direction_changes);
  // Four fixed values, where any nonzero number counts as true, as the 7 shows.
  EXPECT_EQ(run({"-YRZ", "1", "0", "0", "7"}), 4);
  EXPECT_EQ(rise_set_restricted, (std::array<bool, 4>{true, false, false, true}));

  // A range that runs backwards is reported through its second end, here 1. No values follow it,
  // so the range is evidently checked before the number of values.
  EXPECT_EQ(refused({"-YR", "3", "1"}), "Zodivane: Value 1 passed to switch -YR out of range.\n\n");
  EXPECT_EQ(refused({"-YR", "1", "88", "1"}), "Zodivane: Value 88 passed to switch -YR out of range.\n\n");
  EXPECT_EQ(refused({"-YR", "-1", "2"}), "Zodivane: Value -1 passed to switch -YR out of range.\n\n");
  // Nothing is written when the values run short.
  EXPECT_EQ(refused({"-YR", "4", "6", "1", "1"}), "Zodivane: Too few options to switch -YR\n");
  // The range 4 to 6 needs three values and gets two. Object 4 would already be restricted if
  // values were stored while they were being counted.
  EXPECT_FALSE(object_restricted[4]);
  EXPECT_EQ(refused({"-YR", "1"}), "Zodivane: Too few options to switch -YR\n");
  // The messages for "_YR0" and "_YRZ" name only "-YR", without the sub-letter.
  EXPECT_EQ(refused({"-YR0", "1"}), "Zodivane: Too few options to switch -YR\n");
  EXPECT_EQ(refused({"-YRZ", "1", "1", "1"}), "Zodivane: Too few options to switch -YR\n");
}

TEST_F(ObscureSwitch, OrbsAnglesAndInfluences) {
  EXPECT_EQ(run({"-YAo", "Con", "Opp", "8", "8.5"}), 4);
  EXPECT_EQ(aspect_orbs[1], 8.0);
  EXPECT_EQ(aspect_orbs[2], 8.5);
  // Aspect 3 lies just past the range and must keep its default.
  EXPECT_EQ(aspect_orbs[3], 7.0);
  EXPECT_EQ(run({"-YAx", "Sep", "13", "51.5"}), 3);
  EXPECT_EQ(aspect_angles[13], 51.5);
  EXPECT_EQ(run({"-YA", "18", "18", "-1"}), 3);
  EXPECT_EQ(aspect_angles[18], -1.0);
  EXPECT_EQ(run({"-YAm", "Node", "Lilith", "3", "4"}), 4);
  EXPECT_EQ(object_max_orbs[16], 3.0);
  EXPECT_EQ(object_max_orbs[17], 4.0);
  EXPECT_EQ(run({"-YAd", "Sun", "Sun", "2"}), 3);
  EXPECT_EQ(object_orb_additions[1], 2.0);
  // Only decimal numbers are read: no text makes a value that is not finite.
  run({"-YAo", "4", "5", "nan", "1e999"});
  // "nan" reads as 0. For "1e999", too large for a double, only finiteness is required, not a
  // particular value.
  EXPECT_EQ(aspect_orbs[4], 0.0);
  EXPECT_TRUE(std::isfinite(aspect_orbs[5]));

  // The four values go to two tables: the first two are object bonuses, the last two house
  // bonuses.
  EXPECT_EQ(run({"-Yj0", "25", "12", "18", "6"}), 4);
  EXPECT_EQ(object_influences[INFLUENCE_RULER_BONUS], 25.0);
  EXPECT_EQ(object_influences[INFLUENCE_EXALTATION_BONUS], 12.0);
  EXPECT_EQ(house_influences[HOUSE_INFLUENCE_RULER_BONUS], 18.0);
  EXPECT_EQ(house_influences[HOUSE_INFLUENCE_EXALTATION_BONUS], 6.0);
  EXPECT_EQ(run({"-Yj", "Sun", "Moon", "31", "26"}), 4);
  EXPECT_EQ(object_influences[1], 31.0);
  EXPECT_EQ(object_influences[2], 26.0);
  EXPECT_EQ(run({"-YjC", "Cap", "Cap", "30"}), 3);
  EXPECT_EQ(house_influences[10], 30.0);
  EXPECT_EQ(run({"-YjA", "Tri", "Tri", "0.9"}), 3);
  EXPECT_EQ(aspect_influences[4], 0.9);
  std::vector<std::string> transits = {"-YjT", "Pluto", "40"};
  // Pluto is object 10, so the range 10 to 40 takes 31 values. The first differs from the rest to
  // show that values are stored from the low end of the range upwards.
  for (int i = 10; i <= 40; i++) transits.push_back(i == 10 ? "60" : "3");
  EXPECT_EQ(run(transits), 2 + 31);
  EXPECT_EQ(transit_influences[10], 60.0);
  EXPECT_EQ(transit_influences[40], 3.0);

  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // A bad range is reported even when the values are missing too, as with "1", "19". The upper
  // limits are 18 for aspects, 40 for objects and 12 for houses.
  const Case cases[] = {
      {{"-YA", "0", "1", "5", "5"}, "Zodivane: Value 0 passed to switch -YA out of range.\n\n"},
      {{"-YAo", "1", "19"}, "Zodivane: Value 19 passed to switch -YA out of range.\n\n"},
      {{"-YAm", "40", "41"}, "Zodivane: Value 41 passed to switch -YA out of range.\n\n"},
      {{"-YAd", "0", "0", "1"}, "Zodivane: Value 0 passed to switch -YA out of range.\n\n"},
      {{"-YAo", "1", "2", "3"}, "Zodivane: Too few options to switch -YA\n"},
      {{"-Yj", "0", "1", "5", "5"}, "Zodivane: Value 0 passed to switch -Yj out of range.\n\n"},
      {{"-YjC", "1", "13"}, "Zodivane: Value 13 passed to switch -Yj out of range.\n\n"},
      {{"-Yj0", "1", "2", "3"}, "Zodivane: Too few options to switch -Yj\n"},
      {{"-YjA", "Con"}, "Zodivane: Too few options to switch -Yj\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.words), c.message) << c.words[0];
  // Still the value from the start of the test: the refused "1", "2", "3" gives one value for two
  // aspects, and storing it early would have left 3 here.
  EXPECT_EQ(aspect_orbs[1], 8.0);
  EXPECT_EQ(object_max_orbs[40], 360.0);
}

TEST_F(ObscureSwitch, Rulerships) {
  EXPECT_EQ(run({"-YJ", "Mars", "Tau", "0"}), 3);
  // Mars is object 5 and Taurus sign 2. The final 0 means no second sign, and the reverse table,
  // from sign to planet, is updated in the same call.
  EXPECT_EQ(object_rulers[5], 2);
  EXPECT_EQ(object_co_rulers[5], 0);
  EXPECT_EQ(sign_rulers[2], 5);
  // The mapping from sign to ruling planet follows the planets 1 to 10 only.
  EXPECT_EQ(run({"-YJ", "Chiron", "Vir", "Pis"}), 3);
  EXPECT_EQ(object_rulers[11], 6);
  EXPECT_EQ(object_co_rulers[11], 12);
  // Chiron is object 11, past the planets, so Virgo keeps Mercury, object 3, as its ruler.
  EXPECT_EQ(sign_rulers[6], 3);
  EXPECT_EQ(run({"-YJ", "Sun", "0", "0"}), 3);
  EXPECT_EQ(object_rulers[1], 0);
  // Sign 0 means "rules nothing", so the Sun must not be entered as the ruler of sign 0.
  EXPECT_EQ(sign_rulers[0], 0);
  EXPECT_EQ(run({"-YJ0", "Venus", "Aries"}), 2);
  EXPECT_EQ(object_exaltations[4], 1);
  // The next action colours Mars by the element of its new sign.
  assign_object_colors();
  // Taurus is an earth sign, the second of the four elements, hence index 1.
  EXPECT_EQ(object_colors[5], element_colors[1]);

  EXPECT_EQ(refused({"-YJ", "41", "1", "0"}), "Zodivane: Value 41 passed to switch -YJ out of range.\n\n");
  EXPECT_EQ(refused({"-YJ", "Mars", "13", "0"}), "Zodivane: Value 13 passed to switch -YJ out of range.\n\n");
  EXPECT_EQ(refused({"-YJ", "Mars", "1", "-1"}), "Zodivane: Value -1 passed to switch -YJ out of range.\n\n");
  EXPECT_EQ(refused({"-YJ", "Mars", "Tau"}), "Zodivane: Too few options to switch -YJ\n");
  EXPECT_EQ(refused({"-YJ0", "Mars"}), "Zodivane: Too few options to switch -YJ\n");
  assign_object_colors();
}

TEST_F(ObscureSwitch, InterpretationTexts) {
  struct Case {
    std::vector<std::string> words;
    const char* const* entry;
  };
  // Each entry is the address of a table slot, not of its present text, so reading through it
  // after the run finds the new text. Names and numbers pick slots alike: Leo is 5 and Tri is 4.
  // Case matters, as "a" selects sign adjectives and "A" aspect texts.
  const Case cases[] = {
      {{"-YI", "Sun", "the heart"}, &object_texts[1]},
      {{"-YI", "40", "the last"}, &object_texts[40]},
      {{"-YIa", "Leo", "bold"}, &sign_adjectives[5]},
      {{"-YIq", "12", "dreamy"}, &sign_adjectives[12]},
      {{"-YIv", "Ari", "runs"}, &sign_verbs[1]},
      {{"-YIC", "4", "roots"}, &house_texts[4]},
      {{"-YIA", "Tri", "is %sat ease with"}, &aspect_texts[4]},
      {{"-YIA0", "QNv", "never printed"}, &aspect_statements[18]},
      {{"-YI0", "Pis", "twelve"}, &aspect_statements[12]},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.words), 2) << c.words[0];
    EXPECT_EQ(*c.entry, c.words[2]) << c.words[0];
  }
  EXPECT_EQ(refused({"-YI", "41", "x"}), "Zodivane: Value 41 passed to switch -YI out of range.\n\n");
  EXPECT_EQ(refused({"-YIv", "0", "x"}), "Zodivane: Value 0 passed to switch -YI out of range.\n\n");
  EXPECT_EQ(refused({"-YIA", "19", "x"}), "Zodivane: Value 19 passed to switch -YI out of range.\n\n");
  EXPECT_EQ(refused({"-YI", "Sun"}), "Zodivane: Too few options to switch -YI\n");
}

TEST_F(ObscureSwitch, Colors) {
  // Four colours without a range, one for each element in order; the names turn into palette
  // numbers, such as Red into 9.
  EXPECT_EQ(run({"-YkC", "Red", "Orange", "Yellow", "Blue"}), 4);
  EXPECT_EQ(element_colors, (std::array<int, 4>{9, 3, 11, 12}));
  EXPECT_EQ(run({"-Yk", "0", "1", "White", "Black"}), 4);
  EXPECT_EQ(general_colors[0], 15);
  EXPECT_EQ(general_colors[1], 0);
  EXPECT_EQ(run({"-Yk0", "7", "7", "Green"}), 3);
  EXPECT_EQ(rainbow_colors[7], 10);
  // Numbers keep their low four bits.
  EXPECT_EQ(run({"-YkA", "Con", "Opp", "25", "-1"}), 4);
  // 25 is 16 + 9, so 9 remains, and -1 has all its bits set, so 15 remains.
  EXPECT_EQ(aspect_colors[1], 9);
  EXPECT_EQ(aspect_colors[2], 15);
  EXPECT_EQ(run({"-Ykx", "8", "8", "Cyan"}), 3);
  EXPECT_EQ(general_colors[8], 14);

  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // The same table has different lower limits by sub-letter: plain "_Yk" accepts index 0, while
  // "_Ykx" and "_Yk0" start at 1.
  const Case cases[] = {
      {{"-Yk0", "0", "0", "Red"}, "Zodivane: Value 0 passed to switch -Yk out of range.\n\n"},
      {{"-Ykx", "0", "0", "Red"}, "Zodivane: Value 0 passed to switch -Yk out of range.\n\n"},
      {{"-Yk", "0", "9"}, "Zodivane: Value 9 passed to switch -Yk out of range.\n\n"},
      {{"-YkA", "Con", "19"}, "Zodivane: Value 19 passed to switch -Yk out of range.\n\n"},
      {{"-YkC", "Red", "Red", "Red"}, "Zodivane: Too few options to switch -Yk\n"},
      {{"-Yk", "0", "1", "Red"}, "Zodivane: Too few options to switch -Yk\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.words), c.message) << c.words[0];
  // White from the first "_Yk" call. Neither the refused "_Ykx" on index 0 nor the range 0 to 1
  // with a single Red may change it to 9.
  EXPECT_EQ(general_colors[0], 15);
}

TEST_F(ObscureSwitch, OrbitalElements) {
  // The object is followed by one value for the axis and five groups of three, each a constant and
  // two further terms: 1 + 1 + 15 = 17 words.
  const std::vector<std::string> words = {"-YE", "Mercury", "0.5",  "0.2", "0.01", "0.001",
                                          "7",   "0.1",     "0.01", "29",  "1",    "0.1",
                                          "48",  "1.2",     "0.2",  "100", "4",    "0.3"};
  EXPECT_EQ(run(words), 17);
  const OrbitalElementRecord& r = orbital_elements[1];
  EXPECT_EQ(r[ELEMENT_A], 0.5);
  EXPECT_EQ(r[ELEMENT_E0], 0.2);
  EXPECT_EQ(r[ELEMENT_E2], 0.001);
  EXPECT_EQ(r[ELEMENT_I0], 7.0);
  EXPECT_EQ(r[ELEMENT_W0], 29.0);
  EXPECT_EQ(r[ELEMENT_N1], 1.2);
  EXPECT_EQ(r[ELEMENT_M0], 100.0);
  EXPECT_EQ(r[ELEMENT_M2], 0.3);
  // The record next to Mercury's must be untouched, which would show a write running past the end
  // of record 1.
  EXPECT_EQ(orbital_elements[2], INITIAL_ORBITAL_ELEMENTS[2]);
  // The Earth and the Sun share record 0; the Uranians follow the asteroids.
  std::vector<std::string> sun = words;
  sun[1] = "Sun";
  run(sun);
  EXPECT_EQ(orbital_elements[0][ELEMENT_A], 0.5);
  std::vector<std::string> poseidon = words;
  poseidon[1] = "Poseidon";
  run(poseidon);
  EXPECT_EQ(orbital_elements[21][ELEMENT_M0], 100.0);

  // These objects have no record that the switch may change. The value in the message differs from
  // one to the next, so only its common ending is looked for.
  for (const char* object : {"Moon", "Node", "32", "41", "-1"}) {
    std::vector<std::string> bad = words;
    bad[1] = object;
    const std::string err = refused(bad);
    EXPECT_NE(err.find("passed to switch -YE out of range."), std::string::npos) << object;
  }
  std::vector<std::string> short_line(words.begin(), words.end() - 1);
  EXPECT_EQ(refused(short_line), "Zodivane: Too few options to switch -YE\n");
  EXPECT_EQ(orbital_elements[3], INITIAL_ORBITAL_ELEMENTS[3]);
}

TEST_F(ObscureSwitch, PositionsGivenDirectly) {
  const PositionSet& set = position_sets[SET_CURRENT];
  // A position-file line: the commas end the numbers they follow.
  EXPECT_EQ(run({"-YF", "Sun:", "5", "Leo", "30.000000000,", "-0", "30.000000000,", "0.9856", "1.0"}), 8);
  // Leo begins at 120 degrees, so 5 degrees 30 minutes of Leo is 120 + 5 + 0.5.
  EXPECT_DOUBLE_EQ(set.longitude[1], 125.5);
  EXPECT_DOUBLE_EQ(set.latitude[1], -0.5);  // "-0" degrees keeps the sign
  // The speed is given in degrees and stored in radians.
  EXPECT_DOUBLE_EQ(set.velocity[1], 0.9856 / 57.29577951308232);
  // The expected value leaves out the cosine of the latitude, about 0.99996 for half a degree, so
  // the tolerance is wider than for z below.
  EXPECT_NEAR(space_x[1], std::cos(125.5 / 57.29577951308232), 1e-3);
  EXPECT_NEAR(space_z[1], -std::sin(0.5 / 57.29577951308232), 1e-9);
  // A chart given by positions has no date, and the month field carries that mark.
  EXPECT_EQ(chart_slots[SLOT_CURRENT].month, NO_TIME_SPACE);

  run({"-YF", "41:", "29", "Pis", "59.999", "-12", "6,", "0", "999.0"});
  // Pisces begins at 330, so this is 330 + 29 + 59.999 / 60, just short of the full circle; it
  // must not wrap to 0.
  EXPECT_NEAR(set.longitude[41], 359.0 + 59.999 / 60.0, 1e-9);
  // The minutes take the sign of the degrees: -12 and 6 minutes make -12.1, not -11.9.
  EXPECT_DOUBLE_EQ(set.latitude[41], -12.1);

  // The angles set their opposite angle; cusps 4 to 9 go to the cusp list.
  run({"-YF", "Asc:", "10", "Ari", "0,", "0", "0,", "0", "0"});
  EXPECT_EQ(set.longitude[21], 10.0);
  EXPECT_EQ(set.longitude[27], 190.0);
  run({"-YF", "Nadir", "15", "Cap", "0,", "0", "0,", "0", "0"});
  // Capricorn begins at 270, which gives 285, and the opposite cusp is 285 - 180 = 105.
  EXPECT_EQ(set.cusp[4], 285.0);
  EXPECT_EQ(set.cusp[10], 105.0);
  // The Nadir went to the cusp list alone. This entry changes only below, when object 30 at 50
  // degrees writes its opposite, 50 + 180 = 230.
  EXPECT_EQ(set.longitude[24], 0.0);
  run({"-YF", "30", "20", "Tau", "0,", "0", "0,", "0", "0"});
  EXPECT_EQ(set.longitude[30], 50.0);
  EXPECT_EQ(set.longitude[24], 230.0);

  EXPECT_EQ(refused({"-YF", "88", "1", "1", "0", "0", "0", "0", "0"}),
            "Zodivane: Value 88 passed to switch -YF out of range.\n\n");
  EXPECT_EQ(refused({"-YF", "Sun", "1", "1", "0", "0", "0", "0"}),
            "Zodivane: Too few options to switch -YF\n");
}

TEST_F(ObscureSwitch, GraphicsExtras) {
  EXPECT_EQ(run({"-YX", "a", "b", "c"}), 2);
  EXPECT_EQ(run({"-YXG", "2223"}), 1);
  EXPECT_EQ(settings.glyph_choice, 2223);
  EXPECT_EQ(run({"-YXg", "87"}), 1);
  EXPECT_EQ(settings.grid_cells, 87);
  EXPECT_EQ(run({"-YXf", "258"}), 1);
  // 258 is accepted, but only the 2 left after taking away 256 is stored.
  EXPECT_EQ(settings.system_fonts, 2);

  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // Unlike the other switch families, these messages include the sub-letter, as in "-YXG".
  const Case cases[] = {
      {{"-YX", "a"}, "Zodivane: Too few options to switch -YX\n"},
      {{"-YXG", "2224"}, "Zodivane: Value 2224 passed to switch -YXG out of range.\n\n"},
      {{"-YXG", "-1"}, "Zodivane: Value -1 passed to switch -YXG out of range.\n\n"},
      {{"-YXG"}, "Zodivane: Too few options to switch -YXG\n"},
      {{"-YXg", "0"}, "Zodivane: Value 0 passed to switch -YXg out of range.\n\n"},
      {{"-YXf"}, "Zodivane: Too few options to switch -YXf\n"},
      {{"-YXq", "1"}, "Zodivane: Unknown switch '-YXq'\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.words), c.message) << c.words[0];
  EXPECT_EQ(settings.glyph_choice, 2223);
}

// Every switch letter and sub-letter with every short argument list: a switch
// either consumes words that are there or refuses; it never reads beyond the
// words it was given (the address sanitizer watches the vector's end).
TEST_F(ObscureSwitch, NeverReadsPastTheWords) {
  // With the sub-letters, 0 to 20 arguments and seven values, this makes 23 * 15 * 21 * 7 = 50715
  // runs. Twenty arguments exceed the 17 of "_YE", the longest fixed list used in these tests.
  const std::string letters = "ndtC8ocQzlPbRAjJIkEFXy%";
  const std::string subs[] = {"", "0", "T", "Z", "o", "m", "d", "C", "A", "A0", "v", "G", "g", "f", "x"};
  // The values cover a low index, a high index, a name, a negative number, an empty word, a
  // trailing colon and a number too large for a 64-bit integer.
  const char* values[] = {"1", "87", "Con", "-3", "", "Sun:", "99999999999999999999"};
  ::testing::internal::CaptureStderr();
  for (char letter : letters) {
    for (const std::string& sub : subs) {
      for (int args = 0; args <= 20; args++) {
        for (const char* value : values) {
          std::vector<std::string> words = {std::string("-Y") + letter + sub};
          for (int k = 0; k < args; k++) words.push_back(value);
          const int used = run(words);
          // A refusal passes as well, since its negative result is below any argument count.
          EXPECT_LE(used, args) << words[0] << " with " << args;
          // Restoring by hand after each run keeps one switch from affecting the next. TearDown
          // must come first, or SetUp would save the changed settings as the ones to restore;
          // SetUp then turns no_exit on again for the next error.
          TearDown();
          SetUp();
        }
      }
    }
  }
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
