// The switch processor on word vectors: the prefix rule, every flag a switch
// changes, argument counts, values stored and the error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/run_state.h"
#include "frame/switches_fixture.h"
#include "io/parse.h"
#include "support/run_program.h"
#include "textout/format.h"

namespace switchtest {
namespace {

// ---------------------------------------------------------------- prefix rule

struct PrefixCase {
  const char* word;
  bool before;
  bool after;
};

// Each prefix is tried from both states, because one start cannot tell the rules apart: from
// false, "-v" and "=v" both give true, while from true they give false and true. Likewise "_v" and
// ":v" differ only when the flag starts true.
TEST_F(SwitchTest, PrefixDecidesHowAFlagChanges) {
  const PrefixCase cases[] = {
      {"-v", false, true}, {"-v", true, false},  {"/v", false, true}, {"/v", true, false},
      {"v", false, true},  {"v", true, false},   {"=v", false, true}, {"=v", true, true},
      {"_v", true, false}, {"_v", false, false}, {":v", true, true},  {":v", false, false},
  };
  for (const PrefixCase& c : cases) {
    settings.show_listing = c.before;
    EXPECT_TRUE(process({c.word}));
    EXPECT_EQ(settings.show_listing, c.after) << c.word << " from " << c.before;
  }
}

TEST_F(SwitchTest, ListingTypedTwice) {
  EXPECT_TRUE(process({"-v", "-v"}));
  EXPECT_FALSE(settings.show_listing);
  EXPECT_TRUE(process({"=v", "=v"}));
  EXPECT_TRUE(settings.show_listing);
}

// ------------------------------------------------ which flags a switch changes

struct FlagCase {
  const char* word;
  std::set<std::string> changed;  // every boolean setting the word flips
};

// Each word, typed once with "-" on the initial settings, flips exactly the
// listed flags and no other.
TEST_F(SwitchTest, EachFlagSwitchFlipsExactlyItsFlags) {
  // Letters after the switch are read in order, so their order can matter: "-ma0" flips
  // midpoint_aspects and midpoint_summary, but in "-m0a" the a has no effect. In "-a0p" both
  // letters count. "-e" leaves the transit displays and the help flags alone. An empty set fits a
  // switch such as "-sh", which stores an integer, position_mode, and no boolean.
  const FlagCase cases[] = {
      {"-v", {"show_listing"}},
      {"-v0", {"show_listing", "listing_relative_speed"}},
      {"-w", {"show_wheel"}},
      {"-w0", {"show_wheel", "wheel_reversed"}},
      {"-g", {"show_grid"}},
      {"-g0", {"show_grid", "grid_configurations"}},
      {"-ga", {"show_grid", "applying_orbs"}},
      {"-gp0", {"show_grid", "parallels", "grid_configurations"}},
      {"-a", {"show_aspects"}},
      {"-a0", {"show_aspects", "aspect_summary"}},
      {"-aa", {"show_aspects", "applying_orbs"}},
      {"-a0p", {"show_aspects", "aspect_summary", "parallels"}},
      {"-m", {"show_midpoints"}},
      {"-m0", {"show_midpoints", "midpoint_summary"}},
      {"-ma0", {"show_midpoints", "midpoint_aspects", "midpoint_summary"}},
      {"-m0a", {"show_midpoints", "midpoint_summary"}},
      {"-Z", {"show_horizon"}},
      {"-Z0", {"show_horizon", "horizon_polar"}},
      {"-Zd", {"show_horizon", "rise_set_search"}},
      {"-S", {"show_space"}},
      {"-l", {"show_sectors"}},
      {"-l0", {"show_sectors", "sectors_approximate"}},
      {"-j", {"show_influences"}},
      {"-j0", {"show_influences", "influences_with_signs"}},
      {"-L", {"show_angle_lines"}},
      {"-L0", {"show_angle_lines", "angle_lines_crossings"}},
      {"-K", {"show_calendar"}},
      {"-Ky", {"show_calendar", "calendar_year"}},
      {"-d", {"show_day_search"}},
      {"-dm", {"show_day_search", "search_span"}},
      {"-dy", {"show_day_search", "search_span"}},
      {"-D", {"show_day_influences"}},
      {"-E", {"show_ephemeris"}},
      {"-Ey", {"show_ephemeris"}},
      {"-I", {"interpret"}},
      {"-P0", {"parts_reversed"}},
      {"-H", {"help_switches"}},
      {"-Hx", {"help_switches"}},
      {"-Hc", {"help_credits"}},
      {"-HC", {"help_signs"}},
      {"-HO", {"help_objects"}},
      {"-HA", {"help_aspects"}},
      {"-HF", {"help_constellations"}},
      {"-HS", {"help_planets"}},
      {"-HI", {"help_meanings"}},
      {"-HY", {"help_obscure"}},
      {"-He",
       {"help_credits", "help_switches", "help_obscure", "help_graphics", "help_signs", "help_objects",
        "help_aspects", "help_constellations", "help_planets", "help_meanings"}},
      {"-e",
       {"show_listing", "show_wheel", "show_grid", "show_aspects", "show_midpoints", "show_horizon",
        "show_space", "show_sectors", "show_calendar", "show_influences", "show_angle_lines",
        "show_day_search", "show_day_influences", "show_ephemeris", "grid_configurations",
        "influences_with_signs", "angle_lines_crossings"}},
      {"-Q", {"prompt_loop"}},
      {"-Q0", {"prompt_loop", "prompt_at_start"}},
      {"-C", {"include_cusps"}},
      {"-u", {"include_uranians"}},
      {"-b", {"use_ephemeris"}},
      {"-b0", {"use_ephemeris", "seconds_precision"}},
      {"-ba", {"use_ephemeris", "no_asteroid_ephemeris"}},
      {"-s", {"sidereal"}},
      {"-sr", {"right_ascension"}},
      {"-sh", {}},
      {"-3", {"decan"}},
      {"-f", {"flip_houses"}},
      {"-G", {"geodetic_houses"}},
      {"-J", {"vedic_wheel"}},
      {"-9", {"navamsa"}},
      {"-k", {}},
      {"-@0102", {}},
      {"-X", {"graphics"}},
      {"-Xm", {"graphics", "graphics_color"}},
      {"-Xr", {"graphics", "graphics_reversed"}},
      {"-Xi", {"graphics", "graphics_modified"}},
      {"-Xt", {"graphics", "chart_info_shown"}},
      {"-Xu", {"graphics", "graphics_border"}},
      {"-Xl", {"graphics", "label_objects"}},
      {"-Xj", {"graphics", "keep_trails"}},
      {"-XF", {"graphics", "constellations"}},
      {"-XW0", {"graphics", "mollweide"}},
      {"-XP0", {"graphics", "list_map_regions"}},
      {"-0o", {"no_file_output"}},
      {"-0iX", {"no_file_input", "no_graphics"}},
  };
  for (const FlagCase& c : cases) {
    SetUp();
    settings.no_exit = false;  // an error would end the program: none may happen
    // Taken after no_exit is cleared, so that this preparation does not count as a change made by
    // the word.
    const Settings before = settings;
    EXPECT_TRUE(process({c.word})) << c.word;
    for (const FlagField& flag : ALL_FLAGS) {
      bool expected = c.changed.count(flag.name) ? !(before.*flag.field) : before.*flag.field;
      EXPECT_EQ(settings.*flag.field, expected) << c.word << ": " << flag.name;
    }
  }
}

TEST_F(SwitchTest, EverythingSwitchTypedTwiceLeavesAllOff) {
  EXPECT_TRUE(process({"-e", "-e"}));
  EXPECT_FALSE(settings.show_listing);
  EXPECT_FALSE(settings.show_ephemeris);
  EXPECT_FALSE(settings.angle_lines_crossings);
}

TEST_F(SwitchTest, OneWaySettingsIgnoreThePrefix) {
  // The underscore would clear a toggled flag, but the letters after 0 are read one by one and
  // each of the four flags below ends true.
  EXPECT_TRUE(process({"_0oiqXz"}));
  EXPECT_TRUE(settings.no_file_output);
  EXPECT_TRUE(settings.no_file_input);
  EXPECT_TRUE(settings.no_exit);
  EXPECT_TRUE(settings.no_graphics);
  // The refusal comes before the rest of the word is applied, so mollweide keeps its value; the
  // message names -X and not -XW.
  EXPECT_EQ(errors_of({"=XW0"}), "Zodivane: The switch -X is not allowed now.\n\n");
  EXPECT_FALSE(settings.mollweide);
}

// Integer settings toggled on their low bit: every order letter is even, so
// a toggle after a letter gives 1 and a second one 0.
TEST_F(SwitchTest, LowBitToggleOfStarsAndParts) {
  // In ASCII 'b' is 98, with low bit 0, so "-U" replaces it by 1 and the next "-U" by 0. The
  // letter is lost: the toggle gives 1, not 99.
  EXPECT_TRUE(process({"-Ub"}));
  EXPECT_EQ(settings.include_stars, 'b');
  EXPECT_TRUE(process({"-U"}));
  EXPECT_EQ(settings.include_stars, 1);
  EXPECT_TRUE(process({"-U"}));
  EXPECT_EQ(settings.include_stars, 0);
  EXPECT_TRUE(process({"=Uz", "=U"}));
  EXPECT_EQ(settings.include_stars, 1);
  EXPECT_TRUE(process({"_U"}));
  EXPECT_EQ(settings.include_stars, 0);

  EXPECT_TRUE(process({"-Pz"}));
  EXPECT_EQ(settings.arabic_parts, 'z');
  EXPECT_FALSE(settings.parts_reversed);
  EXPECT_TRUE(process({"-P"}));
  EXPECT_EQ(settings.arabic_parts, 1);
  EXPECT_TRUE(process({"-Pn0"}));
  EXPECT_EQ(settings.arabic_parts, 'n');
  EXPECT_TRUE(settings.parts_reversed);
}

// ------------------------------------------------------- argument consumption

// Each switch takes exactly its arguments: the "-v" after them is read as the
// listing switch.
TEST_F(SwitchTest, EachSwitchConsumesExactlyItsArguments) {
  // Where an argument is optional, the switch is listed with and without it: "-z" alone must not
  // take the "-v" added below as a zone. In {"-M0", "5", "-v"} the first "-v" is the macro's text;
  // read as a switch it would cancel the added one and leave the listing off. {"-M", "5"} runs a
  // macro that is not defined, which is accepted.
  const std::vector<std::vector<std::string>> cases = {
      {"-qy", "1990"},
      {"-qj", "2451545"},
      {"-qm", "5", "1990"},
      {"-qd", "7", "4", "1976"},
      {"-q", "7", "4", "1976", "9:15"},
      {"-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"},
      {"-qb", "8", "1", "1995", "18:30", "1", "5", "122W20", "47N36"},
      {"-z", "EST"},
      {"-z"},
      {"-z", "-"},
      {"-z0", "1"},
      {"-z0"},
      {"-zl", "122W20", "47N36"},
      {"-zt", "18:30"},
      {"-zd", "15"},
      {"-zm", "Mar"},
      {"-zy", "44BC"},
      {"-zi", "A name", "A place"},
      {"-A", "8"},
      {"-Ao", "Con", "8"},
      {"-Aa", "7", "140"},
      {"-Am", "Moon", "5"},
      {"-Ad", "Sun", "2"},
      {"-c", "Koch"},
      {"-s", "5"},
      {"-s", "0"},
      {"-s"},
      {"-h", "Mars"},
      {"-h"},
      {"-p", "3", "1", "2000"},
      {"-p0", "3", "1", "2000"},
      {"-pd", "30"},
      {"-p0d", "30"},
      {"_p"},
      {"-x", "7"},
      {"-1", "Moon"},
      {"-1"},
      {"-2", "Sun"},
      {"-F", "Sun", "Leo", "15.30"},
      {"-+", "40"},
      {"-+"},
      {"--m", "2"},
      {"-"},
      {""},
      {"-R"},
      {"-R", "Moon", "Sun"},
      {"-R0", "Sun", "Moon"},
      {"-RT", "Moon"},
      {"-RA", "Con", "Opp"},
      {"-M", "5"},
      {"-M0", "5", "-v"},
      {"-d", "100"},
      {"-dY", "3"},
      {"-dp", "3", "1990"},
      {"-dpy", "1990"},
      {"-dpY", "1990", "3"},
      {"-dp0y", "1990"},
      {"-t", "3", "1990"},
      {"-tpy", "1990"},
      {"-tp0rY", "1990", "5"},
      {"-T", "3", "15", "1990"},
      {"-Tpr", "3", "15", "1990"},
      {"-EY", "4"},
      {"-w", "6"},
      {"-L", "32"},
      {"-P", "30"},
      {"-I", "100"},
      {"-o", "chart.dat"},
      {"-os", "out.txt"},
      {">", "out.txt"},
      {"-r1"},
      {"_r"},
      {"-Xw", "800"},
      {"-Xw", "800", "600"},
      {"-Xw", "800", "0"},
      {"-Xs", "3"},
      {"-X1", "Sun"},
      {"-X2", "7"},
      {"-Xo", "chart.bmp"},
      {"-Xb"},
      {"-XW", "90"},
      {"-XW"},
      {"-XG", "90", "45"},
      {"-XG", "90", "0"},
      {"-XG", "90"},
      {"-XP", "0"},
  };
  for (const auto& words : cases) {
    SetUp();
    // With exits allowed, a word left over and rejected as a switch would end the test program
    // instead of passing unnoticed.
    settings.no_exit = false;
    std::vector<std::string> line = words;
    line.push_back("-v");
    EXPECT_TRUE(process(line)) << words[0];
    EXPECT_TRUE(settings.show_listing) << words[0] << " took too many words";
  }
}

// Optional counts are taken only when the next word's leading digits are a
// non-zero integer; "_w 0" leaves "0" to be read as the switch "_0".
TEST_F(SwitchTest, OptionalCountsAndTheirRanges) {
  EXPECT_TRUE(process({"-w", "6"}));
  EXPECT_EQ(settings.wheel_rows, 6);
  EXPECT_TRUE(process({"-w", "0"}));
  EXPECT_EQ(settings.wheel_rows, 6);
  EXPECT_TRUE(process({"-L", "32", "-d", "2880", "-P", "177", "-I", "20"}));
  EXPECT_EQ(settings.angle_lines_step, 32);
  EXPECT_EQ(settings.day_search_steps, 2880);
  EXPECT_EQ(settings.parts_count, 177);
  EXPECT_EQ(settings.screen_columns, 20);
  // Both switches store into search_years, so the later 7 replaces the 3.
  EXPECT_TRUE(process({"-dY", "3", "-EY", "7"}));
  EXPECT_EQ(settings.search_years, 7);
}

// --------------------------------------------------------------- error reports

struct ErrorCase {
  std::vector<const char*> words;
  // The name is not always the word typed: "-qa" is reported as -a, "-qb" and "-qd" as -q, ">" as
  // -o and "-XW" as -X. It can also depend on the error: "-EY" without a number is reported as -E,
  // but with 0 as -EY. A missing argument gives one line end, a bad value or a forbidden switch
  // two.
  const char* message;  // after "Zodivane: "
};

// The number reported is the value after conversion, cut to a whole number. "-zt 7.75" fails by
// its 75 minutes yet reports 7, and 91S30 reports -91, since south is negative. "-F Sun Pis 30"
// gives 11 * 30 + 30 = 360, just past the last degree, and sign 0 with 15 gives -30 + 15 = -15.
// "-+y 99999999" times 365 exceeds the int range and is reported as 2147483647.
TEST_F(SwitchTest, EachErrorIsReportedWithItsNameAndValue) {
  // Names are turned into numbers before the check, so "-h Moon" reports 2, "-h Asc" 21 and "Foo"
  // as a month 0. "-Xs 5" is first multiplied by 100 and reports 500, while 250 is taken as it is.
  // "-RA Qui" reports 10, which is accepted only once "-A" has raised the number of aspects. The
  // day limits follow the calendar, so 29 February 1900 is refused and "-T" refuses 30 February.
  // Unreadable text for "-Ao" and the zone 1e999 are both reported as 10000.
  const ErrorCase cases[] = {
      {{"-n"}, "Unknown switch '-n'\n"},
      {{"=W"}, "Unknown switch '=W'\n"},
      {{"y"}, "Unknown switch 'y'\n"},
      {{"-~"}, "Unknown switch '-~'\n"},
      {{"-\xc3\xa9"}, "Unknown switch '-\xc3\xa9'\n"},
      {{"-qx", "1"}, "Unknown switch '-qx'\n"},
      {{"-Xq"}, "Unknown switch '-Xq'\n"},
      {{"-w", "12"}, "Value 12 passed to switch -w out of range.\n\n"},
      {{"-L", "7"}, "Value 7 passed to switch -L out of range.\n\n"},
      {{"-L", "-5"}, "Value -5 passed to switch -L out of range.\n\n"},
      {{"-d", "2881"}, "Value 2881 passed to switch -d out of range.\n\n"},
      {{"-dY"}, "Too few options to switch -dY\n"},
      {{"-dY", "0"}, "Value 0 passed to switch -dY out of range.\n\n"},
      {{"-dpY", "1990"}, "Too few options to switch -dp\n"},
      {{"-dp", "13", "1990"}, "Value 13 passed to switch -dp out of range.\n\n"},
      {{"-dpy", "20001"}, "Value 20001 passed to switch -dp out of range.\n\n"},
      {{"-EY"}, "Too few options to switch -E\n"},
      {{"-EY", "0"}, "Value 0 passed to switch -EY out of range.\n\n"},
      {{"-t", "3"}, "Too few options to switch -t\n"},
      {{"-t", "13", "1990"}, "Value 13 passed to switch -t out of range.\n\n"},
      {{"-T", "2", "30", "2000"}, "Value 30 passed to switch -T out of range.\n\n"},
      {{"-T", "2", "28", "20001"}, "Value 20001 passed to switch -T out of range.\n\n"},
      {{"-T", "2", "29"}, "Too few options to switch -T\n"},
      {{"-P", "178"}, "Value 178 passed to switch -P out of range.\n\n"},
      {{"-I", "201"}, "Value 201 passed to switch -I out of range.\n\n"},
      {{"-M"}, "Too few options to switch -M\n"},
      {{"-M", "49"}, "Value 49 passed to switch -M out of range.\n\n"},
      {{"-M0", "0", "-v"}, "Value 0 passed to switch -M out of range.\n\n"},
      {{"-M0", "3"}, "Too few options to switch -M\n"},
      {{"-z", "25"}, "Value 25 passed to switch -z out of range.\n\n"},
      {{"-z0", "-30"}, "Value -30 passed to switch -z0 out of range.\n\n"},
      {{"-z", "10000"}, "Value 10000 passed to switch -z out of range.\n\n"},
      {{"-z0", "1e999"}, "Value 10000 passed to switch -z0 out of range.\n\n"},
      {{"-zl", "122W20"}, "Too few options to switch -zl\n"},
      {{"-zl", "190W00", "0N0"}, "Value 190 passed to switch -zl out of range.\n\n"},
      {{"-zl", "0W00", "91S30"}, "Value -91 passed to switch -zl out of range.\n\n"},
      {{"-zt"}, "Too few options to switch -zt\n"},
      {{"-zt", "7.75"}, "Value 7 passed to switch -zt out of range.\n\n"},
      {{"-zt", "24"}, "Value 24 passed to switch -zt out of range.\n\n"},
      {{"-zd", "0"}, "Value 0 passed to switch -zd out of range.\n\n"},
      {{"-zm", "Foo"}, "Value 0 passed to switch -zm out of range.\n\n"},
      {{"-zy", "20001"}, "Value 20001 passed to switch -zy out of range.\n\n"},
      {{"-zi", "name"}, "Too few options to switch -zi\n"},
      {{"-qd", "7", "4"}, "Too few options to switch -q\n"},
      {{"-qa", "8", "1", "1995", "18:30", "30", "122W20", "47N36"},
       "Value 30 passed to switch -a out of range.\n\n"},
      {{"-qa", "8", "1", "1995", "18:30", "5", "200W00", "47N36"},
       "Value 200 passed to switch -a out of range.\n\n"},
      {{"-qd", "2", "29", "1900"}, "Value 29 passed to switch -q out of range.\n\n"},
      {{"-q", "1", "1", "2000", "12:60"}, "Value 12 passed to switch -q out of range.\n\n"},
      {{"-qb", "8", "1", "1995", "18:30", "25", "5", "122W20", "47N36"},
       "Value 25 passed to switch -q out of range.\n\n"},
      {{"-qj", "1e300"}, "Value 2147483647 passed to switch -q out of range.\n\n"},
      {{"-i"}, "Too few options to switch -i\n"},
      {{"-o"}, "Too few options to switch -o\n"},
      {{">"}, "Too few options to switch -o\n"},
      {{"-0o", "-o", "x"}, "The switch -o is not allowed now.\n\n"},
      {{"-0o", "-os", "x"}, "The switch -o is not allowed now.\n\n"},
      {{"-0o", ">", "x"}, "The switch -o is not allowed now.\n\n"},
      {{"-0i", "-i", "x"}, "The switch -i is not allowed now.\n\n"},
      {{"-0i", "-r", "a", "b"}, "The switch -r is not allowed now.\n\n"},
      {{"-0X", "-XW"}, "The switch -X is not allowed now.\n\n"},
      {{"-0o", "-Xb"}, "The switch -Xb is not allowed now.\n\n"},
      {{"-0o", "-Xo", "x"}, "The switch -Xo is not allowed now.\n\n"},
      {{"-R", "-5"}, "Value -5 passed to switch -R out of range.\n\n"},
      {{"-R", "88"}, "Value 88 passed to switch -R out of range.\n\n"},
      {{"-RA", "Qui"}, "Value 10 passed to switch -RA out of range.\n\n"},
      {{"-A"}, "Too few options to switch -A\n"},
      {{"-A", "19"}, "Value 19 passed to switch -A out of range.\n\n"},
      {{"-Ao", "1"}, "Too few options to switch -A\n"},
      {{"-Ao", "19", "5"}, "Value 19 passed to switch -A out of range.\n\n"},
      {{"-Ao", "1", "x"}, "Value 10000 passed to switch -A out of range.\n\n"},
      {{"-Aa", "1", "-360.5"}, "Value -360 passed to switch -A out of range.\n\n"},
      {{"-Am", "Sirius", "5"}, "Value 56 passed to switch -A out of range.\n\n"},
      {{"-c"}, "Too few options to switch -c\n"},
      {{"-c", "15"}, "Value 15 passed to switch -c out of range.\n\n"},
      {{"-s", "400"}, "Value 400 passed to switch -s out of range.\n\n"},
      {{"-s", "1e999"}, "Value 2147483647 passed to switch -s out of range.\n\n"},
      {{"-h", "Moon"}, "Value 2 passed to switch -h out of range.\n\n"},
      {{"-h", "Asc"}, "Value 21 passed to switch -h out of range.\n\n"},
      {{"-h", "Sirius"}, "Value 56 passed to switch -h out of range.\n\n"},
      {{"-p", "3", "1"}, "Too few options to switch -p\n"},
      {{"-p", "3", "32", "2000"}, "Value 32 passed to switch -p out of range.\n\n"},
      {{"-pd"}, "Too few options to switch -pd\n"},
      {{"-pd", "0"}, "Value 0 passed to switch -pd out of range.\n\n"},
      {{"-x"}, "Too few options to switch -x\n"},
      {{"-x", "0"}, "Value 0 passed to switch -x out of range.\n\n"},
      {{"-x", "30001"}, "Value 30001 passed to switch -x out of range.\n\n"},
      {{"-1", "88"}, "Value 88 passed to switch -1 out of range.\n\n"},
      {{"-2", "-3"}, "Value -3 passed to switch -2 out of range.\n\n"},
      {{"-F", "Sun", "Leo"}, "Too few options to switch -F\n"},
      {{"-F", "88", "Leo", "1"}, "Value 88 passed to switch -F out of range.\n\n"},
      {{"-F", "Sun", "Pis", "30"}, "Value 360 passed to switch -F out of range.\n\n"},
      {{"-F", "Sun", "0", "15"}, "Value -15 passed to switch -F out of range.\n\n"},
      {{"-+y", "99999999"}, "Value 2147483647 passed to switch -+ out of range.\n\n"},
      {{"-r", "a"}, "Too few options to switch -r\n"},
      {{"-rc0", "a", "b", "1"}, "Too few options to switch -r\n"},
      {{"-Xw"}, "Too few options to switch -Xw\n"},
      {{"-Xw", "100"}, "Value 100 passed to switch -Xw out of range.\n\n"},
      {{"-Xw", "800", "2731"}, "Value 2731 passed to switch -Xw out of range.\n\n"},
      {{"-Xs"}, "Too few options to switch -Xs\n"},
      {{"-Xs", "250"}, "Value 250 passed to switch -Xs out of range.\n\n"},
      {{"-Xs", "5"}, "Value 500 passed to switch -Xs out of range.\n\n"},
      {{"-Xo"}, "Too few options to switch -Xo\n"},
      {{"-X1"}, "Too few options to switch -X1\n"},
      {{"-X1", "88"}, "Value 88 passed to switch -X1 out of range.\n\n"},
      {{"-X2", "-1"}, "Value -1 passed to switch -X2 out of range.\n\n"},
      {{"-XW", "360"}, "Value 360 passed to switch -XW out of range.\n\n"},
      {{"-XG", "90", "100"}, "Value 100 passed to switch -XG out of range.\n\n"},
      {{"-XP", "-1"}, "Value -1 passed to switch -XP out of range.\n\n"},
  };
  for (const ErrorCase& c : cases) {
    // Needed for each row: a "-0o" or "-0i" from an earlier one would turn later errors of "-o" or
    // "-r" into "not allowed now". It also keeps no_exit true, so that the error returns here
    // instead of ending the program.
    SetUp();
    ::testing::internal::CaptureStderr();
    std::vector<std::string> line(c.words.begin(), c.words.end());
    // Never reached: the line stops at the error. (After a "too few" error
    // there must be no further word.)
    if (std::strncmp(c.message, "Too few", 7) != 0) line.push_back("-v");
    bool accepted = process(line);
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(accepted) << c.words[0];
    EXPECT_EQ(errors, std::string("Zodivane: ") + c.message) << c.words[0];
    EXPECT_FALSE(settings.show_listing) << c.words[0] << ": the words after an error were read";
  }
}

TEST_F(SwitchTest, SemicolonEndsTheLineAsAccepted) {
  bool accepted = false;
  EXPECT_EQ(errors_of({"-v", ";", "-n"}, &accepted), "");
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(settings.show_listing);
  // The flag is still on from above, and a "-v" read here would turn it off. The prefix before the
  // semicolon makes no difference.
  EXPECT_TRUE(process({"_;", "-v"}));
  EXPECT_TRUE(settings.show_listing);
  EXPECT_TRUE(process({";comment", "-v"}));
  EXPECT_TRUE(settings.show_listing);
}

// With exits disabled, "_." rings the bell and the line goes on.
TEST_F(SwitchTest, LeaveSwitchWithExitsDisabledRingsAndGoesOn) {
  ::testing::internal::CaptureStdout();
  // One bell comes from "-." and the other from "-B"; the "-v" between them shows that reading
  // continued.
  EXPECT_TRUE(process({"-.", "-v", "-B"}));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\a\a");
  EXPECT_TRUE(settings.show_listing);
}

// ------------------------------------------------------------ chart data

TEST_F(SwitchTest, ZoneSwitchWithAndWithoutAValue) {
  ChartRecord& chart = chart_slots[SLOT_CURRENT];
  // Without a value the chart's zone moves one hour east, from 8 to 7, and the default zone is
  // left alone.
  EXPECT_TRUE(process({"-z"}));
  EXPECT_DOUBLE_EQ(chart.zone, 7.0);
  EXPECT_DOUBLE_EQ(settings.default_zone, 8.0);
  // A given zone goes to both the chart and the default, so charts cast later use it too.
  EXPECT_TRUE(process({"-z", "EST"}));
  EXPECT_DOUBLE_EQ(chart.zone, 5.0);
  EXPECT_DOUBLE_EQ(settings.default_zone, 5.0);
  // Zones keep minutes in the two decimals: 5 hours 30 minutes is 5.30, and zones east of
  // Greenwich are negative.
  EXPECT_TRUE(process({"-z", "-5:30"}));
  EXPECT_DOUBLE_EQ(chart.zone, -5.3);
  EXPECT_TRUE(process({"-z", "GMT"}));
  EXPECT_DOUBLE_EQ(chart.zone, 0.0);
  // The next switch is not a zone of 0.
  EXPECT_TRUE(process({"-z", "-v"}));
  // "-v" is not taken as a zone, so "-z" moves 0 one hour east to -1 and "-v" is read as its own
  // switch.
  EXPECT_DOUBLE_EQ(chart.zone, -1.0);
  EXPECT_TRUE(settings.show_listing);
  EXPECT_TRUE(process({"-z", "-v0", "-z", ".5"}));
  EXPECT_DOUBLE_EQ(chart.zone, 0.5);
  EXPECT_FALSE(settings.show_listing);
  EXPECT_TRUE(settings.listing_relative_speed);
  // Less than an hour west: one hour east crosses Greenwich by the minutes.
  chart.zone = 0.3;
  // Zone 0.3 is 30 minutes, and 30 minutes minus one hour is -30 minutes, stored as -0.3. Plain
  // decimal subtraction would give -0.7.
  EXPECT_TRUE(process({"-z"}));
  EXPECT_NEAR(chart.zone, -0.3, 1e-12);
  // A refused zone stays stored.
  EXPECT_FALSE(process({"-z", "30"}));
  EXPECT_DOUBLE_EQ(chart.zone, 30.0);
}

TEST_F(SwitchTest, DaylightSwitchTogglesDefaultAndChart) {
  // Without a value the switch toggles between 0 and 1, and writes the result to the default and
  // the chart alike.
  EXPECT_TRUE(process({"-z0"}));
  EXPECT_DOUBLE_EQ(settings.default_daylight, 1.0);
  EXPECT_DOUBLE_EQ(chart_slots[SLOT_CURRENT].daylight, 1.0);
  EXPECT_TRUE(process({"-z0", "-v"}));
  EXPECT_DOUBLE_EQ(settings.default_daylight, 0.0);
  EXPECT_DOUBLE_EQ(chart_slots[SLOT_CURRENT].daylight, 0.0);
  EXPECT_TRUE(settings.show_listing);
  EXPECT_TRUE(process({"-z0", "2"}));
  EXPECT_DOUBLE_EQ(settings.default_daylight, 2.0);
  EXPECT_TRUE(process({"_z0"}));
  EXPECT_DOUBLE_EQ(chart_slots[SLOT_CURRENT].daylight, 0.0);
}

struct ChartCase {
  std::vector<std::string> words;
  ChartRecord expected;  // name and location are not compared
};

// Times, zones and places keep minutes in the two decimals: 18.30 is 6:30pm and 122W20 is 122.20.
// West and north are positive, so 2E21 is -2.21 and 33S52 is -33.52. 44BC becomes 1 - 44 = -43,
// because a year 0 is counted. "-qd" uses noon, "-qm" and "-qy" use midnight on the first. "-qj"
// sets zone and daylight to 0; a Julian day begins at noon, so 2451544.75 is a quarter of a day
// before noon on 1 January 2000, 6:00.
TEST_F(SwitchTest, ChartSwitchesFillTheCurrentChart) {
  // Defaults: daylight 0, zone 8, 122W20 47N36.
  const ChartCase cases[] = {
      {{"-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"},
       {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""}},
      {{"-qb", "Aug", "1", "1995", "6:30pm", "Yes", "EST", "2E21", "33S52"},
       {8, 1, 1995, 18.30, 1.0, 5.0, -2.21, -33.52, "", ""}},
      {{"-q", "7", "4", "1976", "noon"}, {7, 4, 1976, 12.0, 0.0, 8.0, 122.20, 47.36, "", ""}},
      {{"-qd", "7", "4", "1976"}, {7, 4, 1976, 12.0, 0.0, 8.0, 122.20, 47.36, "", ""}},
      {{"-qm", "Feb", "44BC"}, {2, 1, -43, 0.0, 0.0, 8.0, 122.20, 47.36, "", ""}},
      {{"-qy", "1990"}, {1, 1, 1990, 0.0, 0.0, 8.0, 122.20, 47.36, "", ""}},
      {{"-qj", "2451545.0"}, {1, 1, 2000, 12.0, 0.0, 0.0, 122.20, 47.36, "", ""}},
      {{"-qj", "2451544.75"}, {1, 1, 2000, 6.0, 0.0, 0.0, 122.20, 47.36, "", ""}},
      {{"-zl", "2E21", "48N52", "-qd", "1", "2", "2003"}, {1, 2, 2003, 12.0, 0.0, 8.0, -2.21, 48.52, "", ""}},
      {{"-zt", "6:30pm", "-zd", "31", "-zm", "Dec", "-zy", "2000"},
       {12, 31, 2000, 18.30, 0.0, 8.0, 122.20, 47.36, "", ""}},
  };
  for (const ChartCase& c : cases) {
    // Needed since "-zl" also changes the default place: without the reset the case after it would
    // get -2.21 and 48.52 instead of 122.20 and 47.36.
    SetUp();
    EXPECT_TRUE(process(c.words)) << c.words[0];
    const ChartRecord& chart = chart_slots[SLOT_CURRENT];
    EXPECT_EQ(chart.month, c.expected.month) << c.words[0];
    EXPECT_EQ(chart.day, c.expected.day) << c.words[0];
    EXPECT_EQ(chart.year, c.expected.year) << c.words[0];
    EXPECT_NEAR(chart.time, c.expected.time, 1e-9) << c.words[0];
    EXPECT_DOUBLE_EQ(chart.daylight, c.expected.daylight) << c.words[0];
    EXPECT_DOUBLE_EQ(chart.zone, c.expected.zone) << c.words[0];
    EXPECT_DOUBLE_EQ(chart.longitude, c.expected.longitude) << c.words[0];
    EXPECT_DOUBLE_EQ(chart.latitude, c.expected.latitude) << c.words[0];
  }
}

TEST_F(SwitchTest, DayIsCheckedAgainstTheChartsMonthAndYear) {
  EXPECT_TRUE(process({"-qd", "2", "29", "2000"}));
  EXPECT_FALSE(process({"-zd", "30"}));
  // The day is checked when "-zd" is read, against the month and year stored by then, so the year
  // has to come first.
  EXPECT_TRUE(process({"-zy", "2001", "-zd", "28"}));
  EXPECT_FALSE(process({"-qd", "2", "29", "1900"}));
  EXPECT_TRUE(process({"-qd", "2", "29", "1500"}));  // the Julian calendar
}

TEST_F(SwitchTest, NameAndPlaceAreKept) {
  EXPECT_TRUE(process({"-zi", "Ada Lovelace", "London"}));
  EXPECT_STREQ(chart_slots[SLOT_CURRENT].name, "Ada Lovelace");
  EXPECT_STREQ(chart_slots[SLOT_CURRENT].location, "London");
}

// ------------------------------------------------------------ restrictions

TEST_F(SwitchTest, RestrictionGroupsAndObjectLists) {
  EXPECT_TRUE(process({"-R"}));
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    // "-R" without names flips this group, 11 to 15 and 17 to 20; 16 does not belong to it. The
    // table starts all false, so flipped means restricted.
    bool minor = (i >= 11 && i <= 15) || (i >= 17 && i <= 20);
    EXPECT_EQ(object_restricted[i], minor) << i;
  }
  SetUp();
  EXPECT_TRUE(process({"-R", "Moon"}));
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_EQ(object_restricted[i], i == 2) << i;
  SetUp();
  // The 0 restricts the objects first and then frees those named, so 1 and 2 are free and 3
  // onwards are restricted; index 0 is not restricted either.
  EXPECT_TRUE(process({"-R0", "Sun", "Moon"}));
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_EQ(object_restricted[i], i >= 3) << i;
  // The 1 works the other way round: the restrictions left by the line above are lifted, then only
  // Mars, index 5, is restricted. It also turns on stars, cusps and Uranians.
  EXPECT_TRUE(process({"-R1", "Mars"}));
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_EQ(object_restricted[i], i == 5) << i;
  EXPECT_EQ(settings.include_stars, 1);
  EXPECT_TRUE(settings.include_cusps);
  EXPECT_TRUE(settings.include_uranians);
  SetUp();
  // The three groups together reach from 21 to the last object. They cannot overlap, because an
  // object in two of them would be toggled back to false.
  EXPECT_TRUE(process({"-RC", "-Ru", "-RU"}));
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_EQ(object_restricted[i], i >= 21) << i;
}

TEST_F(SwitchTest, TransitRestrictionsHaveTheirOwnArray) {
  // The names flip entries of the initial transit table, where the two differ: the Moon ends free
  // and the Sun ends restricted.
  EXPECT_TRUE(process({"-RT", "Moon", "Sun"}));
  EXPECT_FALSE(transit_restricted[2]);
  EXPECT_TRUE(transit_restricted[1]);
  EXPECT_TRUE(process({"=RTC"}));
  for (int i = 21; i <= 32; ++i) EXPECT_TRUE(transit_restricted[i]);
  for (int i = 0; i < OBJECT_COUNT; ++i) EXPECT_FALSE(object_restricted[i]);
}

TEST_F(SwitchTest, AspectsOrbsAndLimits) {
  // Restricting an aspect works through its orb: -180 overwrites the earlier value.
  EXPECT_TRUE(process({"-RA", "Con", "Opp"}));
  EXPECT_DOUBLE_EQ(aspect_orbs[1], -180.0);
  EXPECT_DOUBLE_EQ(aspect_orbs[2], -180.0);
  EXPECT_DOUBLE_EQ(aspect_orbs[3], INITIAL_ASPECT_ORBS[3]);
  // Qui is aspect 10, which "-RA" refuses while fewer aspects are in use; "-A" has to raise
  // aspect_count to 10 first.
  EXPECT_TRUE(process({"-A", "Qui", "-RA", "Qui"}));
  EXPECT_EQ(settings.aspect_count, 10);
  EXPECT_DOUBLE_EQ(aspect_orbs[10], -180.0);
  // Tri and 4 are the same aspect, once by name and once by number, so its orb and angle are both
  // changed. The last two switches take objects instead: Moon is 2, Sun is 1.
  EXPECT_TRUE(process({"-Ao", "Tri", "8.5", "-Aa", "4", "91", "-Am", "Moon", "5", "-Ad", "Sun", "2"}));
  EXPECT_DOUBLE_EQ(aspect_orbs[4], 8.5);
  EXPECT_DOUBLE_EQ(aspect_angles[4], 91.0);
  EXPECT_DOUBLE_EQ(object_max_orbs[2], 5.0);
  EXPECT_DOUBLE_EQ(object_orb_additions[1], 2.0);
}

// ------------------------------------------------------------ computation

TEST_F(SwitchTest, ComputationOptions) {
  EXPECT_TRUE(process({"-c", "reg", "-x", "9", "-s", "-2.5", "-h", "Mars", "-1", "Moon"}));
  EXPECT_EQ(settings.house_system, 5);
  EXPECT_EQ(settings.harmonic, 9);
  EXPECT_TRUE(settings.sidereal);
  EXPECT_DOUBLE_EQ(settings.sidereal_offset, -2.5);
  EXPECT_EQ(settings.center_object, 5);
  EXPECT_EQ(settings.object_on_angle, 2);
  // "-h" alone toggles between the Earth and the Sun.
  EXPECT_TRUE(process({"-2", "-h", "-sd"}));
  // "-2" without an object takes the Sun, 1, and stores it negative, where "-1 Moon" above stored
  // a positive 2.
  EXPECT_EQ(settings.object_on_angle, -1);
  EXPECT_EQ(settings.center_object, 0);
  EXPECT_EQ(settings.position_mode, 2);
  EXPECT_TRUE(process({"-h", "_1", "Venus", "-sh"}));
  EXPECT_EQ(settings.center_object, 1);
  EXPECT_EQ(settings.object_on_angle, 0);
  EXPECT_EQ(settings.position_mode, 1);
}

TEST_F(SwitchTest, SecondsFollowThePrecisionSetting) {
  show_seconds = false;
  // The switch toggles seconds_precision and then copies it into the global show_seconds, which
  // the test had cleared.
  EXPECT_TRUE(process({"-b0"}));
  EXPECT_TRUE(show_seconds);
  show_seconds = false;  // a display cleared it for a column
  // "-b" alone turns use_ephemeris off again, yet it also copies seconds_precision, still true,
  // into show_seconds.
  EXPECT_TRUE(process({"-b"}));
  EXPECT_TRUE(show_seconds);
  EXPECT_FALSE(settings.use_ephemeris);
  EXPECT_TRUE(process({"-b0"}));
  EXPECT_FALSE(show_seconds);
}

TEST_F(SwitchTest, ForcedPositionAddsThreeSixty) {
  // Leo is the fifth sign and starts at 4 * 30 = 120 degrees; 15.30 means 15 degrees 30 minutes,
  // so 120 + 15.5 + 360 = 495.5.
  EXPECT_TRUE(process({"-F", "Sun", "Leo", "15.30"}));
  EXPECT_DOUBLE_EQ(forced_positions[1], 495.5);
  EXPECT_TRUE(process({"-F", "0", "1", "0"}));
  EXPECT_DOUBLE_EQ(forced_positions[0], 360.0);
}

TEST_F(SwitchTest, Progressions) {
  EXPECT_TRUE(process({"-p0", "3", "1", "2000"}));
  EXPECT_TRUE(settings.progress);
  EXPECT_TRUE(settings.solar_arc);
  EXPECT_EQ(chart_slots[SLOT_MAIN].month, 3);
  // The Julian day number at noon on 1 January 2000 is 2451545, and 60 days later, on 1 March of a
  // leap year, it is 2451605; a zone of 8 west adds a third of a day.
  EXPECT_EQ(chart_slots[SLOT_MAIN].year, 2000);
  // Day number of 1 March 2000 plus the default zone of 8 hours.
  EXPECT_DOUBLE_EQ(progression_jd, 2451605.0 + 8.0 / 24.0);
  // "_p" takes no date and turns progress off; "-pd" turns it on again and, having no 0, clears
  // solar_arc.
  EXPECT_TRUE(process({"_p", "-pd", "30"}));
  EXPECT_TRUE(settings.progress);
  EXPECT_FALSE(settings.solar_arc);
  EXPECT_DOUBLE_EQ(settings.progression_days, 30.0);
  // Here "_p" comes last and clears progress, while solar_arc stays as "-p0d" set it.
  EXPECT_TRUE(process({"-p0d", "27.3", "_p"}));
  EXPECT_TRUE(settings.solar_arc);
  EXPECT_FALSE(settings.progress);
}

TEST_F(SwitchTest, DaysAdded) {
  // A month counts as 30 days and a year as 365: three years minus one month is 3 * 365 - 30 =
  // 1065. Steps on one line add up, so "-+" twice gives 2. A lone "-" or "_" takes one day off,
  // and an empty word changes nothing.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"-+", "40"}, 40}, {{"-+m", "2"}, 60},          {{"--y"}, -365}, {{"-"}, -1}, {{"_"}, -1},
      {{"-+", "-+"}, 2},  {{"-+y", "3", "--m"}, 1065}, {{""}, 0},
  };
  for (const auto& [words, offset] : cases) {
    SetUp();
    EXPECT_TRUE(process(words)) << words[0];
    EXPECT_EQ(settings.day_offset, offset) << words[0];
  }
}

// ------------------------------------------------------------ searches

TEST_F(SwitchTest, SearchSwitchesFillTheSearchSlot) {
  settings.default_zone = 5.0;
  EXPECT_TRUE(process({"-dpY", "1990", "3"}));
  const ChartRecord& search = chart_slots[SLOT_SEARCH];
  // Month 0 is no calendar month: it goes with a search over whole years, whose count is in
  // search_years.
  EXPECT_EQ(search.month, 0);
  EXPECT_EQ(search.year, 1990);
  EXPECT_DOUBLE_EQ(search.zone, 5.0);
  EXPECT_EQ(settings.search_years, 3);
  EXPECT_TRUE(settings.search_span);
  EXPECT_TRUE(progressed_search);
  EXPECT_FALSE(settings.solar_arc);
  EXPECT_TRUE(settings.show_day_search);

  EXPECT_TRUE(process({"-dp0", "Mar", "1991"}));
  EXPECT_EQ(search.month, 3);
  EXPECT_EQ(search.year, 1991);
  EXPECT_TRUE(settings.solar_arc);

  EXPECT_TRUE(process({"-tp0rY", "2001", "4"}));
  // For transits a month of -1 goes with a count of years, and that count is kept in the day
  // field: 2001 and 4 become year 2001 and day 4.
  EXPECT_EQ(search.month, -1);
  EXPECT_EQ(search.day, 4);
  EXPECT_EQ(search.year, 2001);
  EXPECT_TRUE(return_search);
  EXPECT_TRUE(settings.solar_arc);
  EXPECT_TRUE(settings.show_transits);

  // Both switches write the same slot, so the later date stands. 29 February passes because 2004
  // is a leap year.
  EXPECT_TRUE(process({"-ty", "2002", "-Tp", "2", "29", "2004"}));
  EXPECT_EQ(search.month, 2);
  EXPECT_EQ(search.day, 29);
  EXPECT_EQ(search.year, 2004);
  EXPECT_TRUE(settings.show_transit_influences);

  EXPECT_TRUE(process({"-dm"}));
  EXPECT_EQ(search.month, 1);
}

// ------------------------------------------------------------ files

// Comment words follow the file name only on the line the main loop hands
// over: the command line, or a typed line whose buffer the next prompt
// reuses, so the words are kept as copies.
TEST_F(SwitchTest, ChartFileCommentWordsOnlyFromTheMainLine) {
  args_persist = true;
  // Words are collected until one begins like a switch, so three are kept and "-v" is processed as
  // usual.
  EXPECT_TRUE(process({"-o", "out.dat", "some", "words", "here", "-v"}));
  args_persist = false;
  EXPECT_STREQ(chart_file_name, "out.dat");
  ASSERT_EQ(chart_file_words.size(), 3u);
  EXPECT_STREQ(chart_file_words[2], "here");
  EXPECT_TRUE(settings.write_chart_file);
  EXPECT_TRUE(settings.show_listing);

  // A typed line: the words are copies that outlive the line buffer.
  std::vector<char> typed = {'w', 'o', 'r', 'd', '\0'};
  // The line is built by hand instead of through process, whose storage_ would keep the word
  // unchanged and hide a pointer kept to the buffer.
  char name[] = "zodivane";
  char option[] = "-o";
  char file[] = "typed.dat";
  char* line[] = {name, option, file, typed.data(), nullptr};
  EXPECT_TRUE(process_switches(4, line));
  // Overwrites the word and its terminator in the same memory, as the size does not grow; a kept
  // pointer would now read x's.
  typed.assign(typed.size(), 'x');
  // The list is replaced by each "-o", not extended: one word remains, not the three from before
  // plus one.
  ASSERT_EQ(chart_file_words.size(), 1u);
  EXPECT_STREQ(chart_file_words[0], "word");

  // From a command file or a macro the words after the name are switches
  // again: "s" is the sidereal switch.
  SetUp();
  testsupport::TempDir dir;
  dir.write("c.dat", "@0102\n-o0 pos.dat s\n");
  EXPECT_TRUE(process({"-i", dir.file("c.dat").c_str()}));
  EXPECT_TRUE(chart_file_words.empty());
  EXPECT_TRUE(settings.write_positions);
  EXPECT_TRUE(settings.write_chart_file);
  EXPECT_TRUE(settings.sidereal);
  EXPECT_STREQ(chart_file_name, "pos.dat");
  EXPECT_TRUE(process({"-M0", "1", "-o m.dat s", "-M", "1"}));
  EXPECT_TRUE(chart_file_words.empty());
  // The unprefixed "s" in the file turned sidereal on, and the one in the macro toggles it off, so
  // both were read as switches.
  EXPECT_FALSE(settings.sidereal);
  EXPECT_STREQ(chart_file_name, "m.dat");
}

TEST_F(SwitchTest, RedirectionNamesTheFile) {
  EXPECT_TRUE(process({"-os", "a.txt"}));
  EXPECT_STREQ(redirect_file_name, "a.txt");
  EXPECT_TRUE(process({">", "b.txt"}));
  EXPECT_STREQ(redirect_file_name, "b.txt");
}

TEST_F(SwitchTest, RelationshipModesWithoutFiles) {
  // The digit n gives the mode 1 - n, so "-r3" gives -2; "_rc" returns to 0 without asking for
  // files.
  const std::pair<const char*, int> cases[] = {
      {"-r1", 0}, {"-r2", -1}, {"-r3", -2}, {"-r4", -3}, {"_rc", 0},
  };
  for (const auto& [word, mode] : cases) {
    // 7 is not an expected result, so a switch that stores nothing cannot pass for one that stores
    // 0.
    settings.relationship = 7;
    EXPECT_TRUE(process({word})) << word;
    EXPECT_EQ(settings.relationship, mode) << word;
  }
}

// A current-style chart file: a command file setting the chart.
std::string chart_file(const char* date, const char* name) {
  // The date has to be three words in the order month, day, year: "3 4 1950" gives the line "-qa 3
  // 4 1950 12:00 5 122W20 47N36". The place is left empty.
  return std::string("@0102\n-qa ") + date + " 12:00 5 122W20 47N36\n-zi \"" + name + "\" \"\"\n";
}

TEST_F(SwitchTest, ChartFileIntoAFurtherSlotKeepsTheCurrentChart) {
  testsupport::TempDir dir;
  dir.write("b.dat", chart_file("3 4 1950", "Second"));
  // The file's own switches write the current chart, so reading into a further slot has to move
  // the result there and put the chart of 1976 back.
  EXPECT_TRUE(process({"-qd", "7", "4", "1976", "-i2", dir.file("b.dat").c_str()}));
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, 1976);
  EXPECT_EQ(chart_slots[SLOT_SECOND].year, 1950);
  EXPECT_STREQ(chart_slots[SLOT_SECOND].name, "Second");
  EXPECT_TRUE(process({"-i", dir.file("b.dat").c_str()}));
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, 1950);
  EXPECT_TRUE(chart_given);
}

TEST_F(SwitchTest, PositionFileIntoAFurtherSlotKeepsItsPositions) {
  testsupport::TempDir dir;
  // Sun at 10 Leo is 4 * 30 + 10 = 130; in the second file 20 Sco 30.0 is 7 * 30 + 20 + 30 / 60 =
  // 230.5.
  dir.write("first.dat", "@0203\n-YF Sun: 10 Leo 0.0, 0 0.0, 1.0 1.0\n");
  dir.write("second.dat", "@0203\n-YF Sun: 20 Sco 30.0, 0 0.0, 1.0 1.0\n");
  const double leo = 130.0, scorpio = 230.5;
  for (const char* second : {"-i2", "-r"}) {
    // Cleared for each round, so that positions kept by the first way of reading cannot satisfy
    // the check for the second.
    kept_positions = {};
    bool accepted =
        std::string(second) == "-i2"
            ? process({"-i", dir.file("first.dat").c_str(), "-i2", dir.file("second.dat").c_str()})
            : process({"-r", dir.file("first.dat").c_str(), dir.file("second.dat").c_str()});
    EXPECT_TRUE(accepted) << second;
    // The current chart keeps its own positions, the second chart its own.
    EXPECT_EQ(chart_slots[SLOT_CURRENT].month, NO_TIME_SPACE);
    EXPECT_EQ(chart_slots[SLOT_SECOND].month, NO_TIME_SPACE);
    EXPECT_DOUBLE_EQ(position_sets[SET_CURRENT].longitude[1], leo) << second;
    EXPECT_DOUBLE_EQ(kept_positions[0].longitude[1], scorpio) << second;
  }
}

TEST_F(SwitchTest, RelationshipReadsBothChartsAndWeights) {
  testsupport::TempDir dir;
  dir.write("a.dat", chart_file("1 2 1960", "First"));
  dir.write("b.dat", chart_file("3 4 1970", "Second"));
  const std::string a = dir.file("a.dat");
  const std::string b = dir.file("b.dat");
  // Equal weights are stored as 1 and 1, so 3 and 3 do not stay as typed.
  EXPECT_TRUE(process({"-rc0", a.c_str(), b.c_str(), "3", "3"}));
  EXPECT_EQ(settings.relationship, 2);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, 1960);
  EXPECT_EQ(chart_slots[SLOT_SECOND].year, 1970);
  EXPECT_STREQ(chart_slots[SLOT_SECOND].name, "Second");
  EXPECT_EQ(settings.composite_ratio1, 1);
  EXPECT_EQ(settings.composite_ratio2, 1);
  // The weights 2 and 5 remain after "-rp0", which is given none. That switch names the files the
  // other way round, so the current chart is now the one of 1970.
  EXPECT_TRUE(process({"-rm0", a.c_str(), b.c_str(), "2", "5", "-rp0", b.c_str(), a.c_str()}));
  EXPECT_EQ(settings.composite_ratio1, 2);
  EXPECT_EQ(settings.composite_ratio2, 5);
  EXPECT_EQ(settings.relationship, -5);
  EXPECT_TRUE(settings.solar_arc);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, 1970);
  // Weights that cancel out would divide by zero.
  EXPECT_EQ(errors_of({"-rc0", a.c_str(), b.c_str(), "2", "-2"}),
            "Zodivane: Value -2 passed to switch -r out of range.\n\n");
  EXPECT_EQ(settings.composite_ratio1, 2);
  // A negative weight would carry the mean past both charts.
  EXPECT_EQ(errors_of({"-rm0", a.c_str(), b.c_str(), "3", "-1"}),
            "Zodivane: Value -1 passed to switch -r out of range.\n\n");
  EXPECT_EQ(errors_of({"-rc0", a.c_str(), b.c_str(), "-4", "1"}),
            "Zodivane: Value -4 passed to switch -r out of range.\n\n");
  EXPECT_EQ(settings.composite_ratio2, 5);
  // Two zeros also sum to zero, but they are accepted and stand for equal weights, 1 and 1.
  EXPECT_TRUE(process({"-rc0", a.c_str(), b.c_str(), "0", "0"}));
  EXPECT_EQ(settings.composite_ratio1, 1);
  EXPECT_EQ(settings.composite_ratio2, 1);

  // "_0i" refuses chart files, not the special names.
  settings.no_file_input = true;
  EXPECT_TRUE(process({"-rt", "nul", "set"}));
  EXPECT_EQ(settings.relationship, -4);
  EXPECT_EQ(errors_of({"-rd", "nul", a.c_str()}), "Zodivane: The switch -r is not allowed now.\n\n");
}

TEST_F(SwitchTest, FailedReadFailsTheSwitchAndKeepsTheCurrentChart) {
  testsupport::TempDir dir;
  dir.write("bad.dat", "#not a chart\n");
  // The first switch is valid and changes the year to 1955 before "-n" fails, so the old chart has
  // to be put back after a partly read file.
  dir.write("half.dat", "@0102\n-qd 5 5 1955\n-n\n");
  bool accepted = true;
  std::string errors = errors_of({"-i3", dir.file("half.dat").c_str(), "-v"}, &accepted);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(errors, "Zodivane: Unknown switch '-n'\n");
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, INITIAL_CHART_SLOTS[SLOT_CURRENT].year);
  // The partly read chart is not stored in the third slot: its month is -1, not 5.
  EXPECT_EQ(chart_slots[SLOT_THIRD].month, -1);
  EXPECT_FALSE(settings.show_listing);
  errors = errors_of({"-r", dir.file("half.dat").c_str(), dir.file("bad.dat").c_str()}, &accepted);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(chart_slots[SLOT_CURRENT].year, INITIAL_CHART_SLOTS[SLOT_CURRENT].year);
}

// A chart file that reads itself stops at the nesting limit.
TEST_F(SwitchTest, ChartFileReadingItselfIsStopped) {
  testsupport::TempDir dir;
  const std::string self = dir.file("self.dat");
  dir.write("self.dat", "@0102\n-i " + self + "\n");
  bool accepted = true;
  std::string errors = errors_of({"-i", self.c_str()}, &accepted);
  // The line is rejected here, while a macro that runs itself is only cut short and its line
  // accepted.
  EXPECT_FALSE(accepted);
  EXPECT_NE(errors.find("nested too deeply"), std::string::npos) << errors;
}

// ------------------------------------------------------------ graphics

TEST_F(SwitchTest, GraphicsSwitchValues) {
  EXPECT_TRUE(process({"-X"}));
  EXPECT_TRUE(settings.graphics);
  EXPECT_EQ(settings.bitmap_mode, 'C');
  EXPECT_EQ(settings.canvas_width, 480);
  EXPECT_EQ(settings.size_percent, 200);
  // The ":" does not stop "-Xw" from storing its value, and one number serves for both width and
  // height.
  EXPECT_TRUE(process({":Xw", "800", "-X"}));  // "-X" again leaves graphics on
  EXPECT_TRUE(settings.graphics);
  EXPECT_EQ(settings.canvas_width, 800);
  EXPECT_EQ(settings.canvas_height, 800);
  EXPECT_TRUE(process({"-Xw", "800", "600", "-Xs", "3"}));
  EXPECT_EQ(settings.canvas_height, 600);
  EXPECT_EQ(settings.size_percent, 300);
  EXPECT_TRUE(process({"-Xw", "0"}));
  EXPECT_EQ(settings.canvas_width, 0);
  EXPECT_EQ(settings.canvas_height, 0);
  EXPECT_TRUE(process({"_X"}));
  EXPECT_FALSE(settings.graphics);

  // The mode letter is stored in upper case even with "_", while the output and graphics flags end
  // off.
  EXPECT_TRUE(process({"_Xbb"}));
  EXPECT_EQ(settings.bitmap_mode, 'B');
  EXPECT_FALSE(settings.bitmap_output);
  EXPECT_FALSE(settings.graphics);
  EXPECT_TRUE(process({"-Xbx"}));
  EXPECT_EQ(settings.bitmap_mode, 'B');
  EXPECT_TRUE(settings.bitmap_output);
  EXPECT_TRUE(process({"-XbN", "_Xb", "-Xo", "c.bmp"}));
  EXPECT_EQ(settings.bitmap_mode, 'N');
  EXPECT_TRUE(settings.bitmap_output);  // no output kind was on
  EXPECT_STREQ(settings.output_file_name, "c.bmp");

  EXPECT_TRUE(process({"-X1", "Moon", "-XG", "90", "45"}));
  EXPECT_EQ(settings.rotation_object, 2);
  EXPECT_EQ(settings.map_rotation, 90);
  EXPECT_DOUBLE_EQ(settings.globe_tilt, 45.0);
  EXPECT_EQ(settings.graphic_mode, 12);
  EXPECT_TRUE(chart_given);
  EXPECT_TRUE(process({"-XP"}));
  EXPECT_EQ(settings.map_rotation, 0);
  EXPECT_EQ(settings.graphic_mode, 13);
  EXPECT_TRUE(process({"-X2", "Sun", "-XW", "45"}));
  // "-X2" stores its object negative, as "-2" does: Sun is 1 and gives -1, where "-X1 Moon" gave
  // 2.
  EXPECT_EQ(settings.rotation_object, -1);
  EXPECT_EQ(settings.map_rotation, 45);
  EXPECT_EQ(settings.graphic_mode, 11);
}

TEST_F(SwitchTest, ConstellationsToggleWhateverThePrefix) {
  settings.graphic_mode = 12;
  // A set prefix would keep the flag on when repeated; here the second "=XF" turns it off.
  EXPECT_TRUE(process({"=XF"}));
  EXPECT_TRUE(settings.constellations);
  EXPECT_EQ(settings.graphic_mode, 12);  // a map keeps its kind
  EXPECT_TRUE(process({"=XF"}));
  EXPECT_FALSE(settings.constellations);
  settings.graphic_mode = 0;
  EXPECT_TRUE(process({"-XF"}));
  EXPECT_EQ(settings.graphic_mode, 11);
}

// ------------------------------------------------------------ helpers

TEST(SwitchValues, PlainConversions) {
  // Reading stops at the first character that does not fit, and text without digits gives 0.
  // Values past the int range are held at its ends. The lowest int is written as a subtraction
  // because 2147483648 does not fit an int, so its negated literal would have a wider type.
  const std::pair<const char*, int> ints[] = {
      {"12", 12},
      {"-7x", -7},
      {"+3", 3},
      {"x", 0},
      {"", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& [text, value] : ints) EXPECT_EQ(plain_int(text), value) << text;
  // An exponent without digits is ignored, so "1e" is 1.0. Words such as nan and inf give 0, and
  // "0x10" gives 0.0 since hexadecimal is not read.
  const std::pair<const char*, double> reals[] = {
      {"15.30", 15.30}, {"-2.5e1", -25.0}, {"1e", 1.0}, {".5", 0.5}, {"nan", 0.0},
      {"inf", 0.0},     {"0x10", 0.0},     {".", 0.0},  {"-", 0.0},
  };
  for (const auto& [text, value] : reals) EXPECT_DOUBLE_EQ(plain_real(text), value) << text;
  // Too large a real stays infinite instead of being limited, so a range check can still refuse
  // it.
  EXPECT_TRUE(std::isinf(plain_real("1e999")));
  // Cuts toward zero: -7.9 gives -7, just as -360.5 is reported as -360 in the error table.
  EXPECT_EQ(reported_value(-7.9), -7);
  // Converting NaN or an oversized double to int is undefined in C++, so both cases are handled:
  // NaN gives 0 and -1e300 the lowest int.
  EXPECT_EQ(reported_value(std::nan("")), 0);
  EXPECT_EQ(reported_value(-1e300), -2147483647 - 1);
}

}  // namespace
}  // namespace switchtest
