// The text wheel: filling and ordering the compartments, the spill of an
// overfull house, the reversed lower houses, the frame, the Vedic layout and
// the centre text.
#include "textcharts/wheel.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "textcharts/aspect_lists_fixture.h"
#include "textcharts/wheel_fixture.h"

namespace {

using wheeltest::BLANK;
using wheeltest::cells;
using wheeltest::RULE;

// Each test starts from one chart whose ten bodies exercise spilling, sorting across 0 Aries and
// retrograde marking. The base set-up runs first, and the wheel's own values are laid over it.
class WheelTest : public AspectDisplayTest {
 protected:
  void SetUp() override {
    AspectDisplayTest::SetUp();
    // Two rows give a compartment room for two objects, so a third one in the same house has to
    // spill.
    settings.wheel_rows = 2;
    PositionSet& p = position_sets[SET_CURRENT];
    // Cusps every 30 degrees from 20 Pisces: the 1st house holds 0 Aries.
    for (int k = 1; k <= 12; k++) p.cusp[k] = std::fmod(350.0 + 30.0 * (k - 1), 360.0);
    // The houses are written by hand and have to agree with the cusps above. The 2nd house runs
    // from 20 to 50 degrees and holds 25, 30 and 35; the 1st runs from 350 to 20 and holds both
    // 355 and 5.
    struct Body {
      int object, house;
      double longitude, velocity;
    } bodies[] = {
        {1, 1, 5.0, 1.0},   {2, 1, 355.0, 1.0},  // the Moon before 0 Aries goes above the Sun
        {3, 2, 25.0, 1.0},  {4, 2, 30.0, 1.0},    {5, 2, 35.0, 1.0},   // the 2nd house is full: Mars spills
        {6, 3, 60.0, 1.0},  {7, 4, 100.0, -0.01}, {8, 4, 105.0, 1.0},  // Saturn retrograde
        {9, 7, 175.0, 1.0}, {10, 11, 300.0, 1.0},
    };
    for (const Body& b : bodies) {
      place(b.object, b.longitude, b.velocity);
      p.house[b.object] = static_cast<std::uint8_t>(b.house);
    }
    ChartRecord& chart = chart_slots[SLOT_MAIN];
    // Times, zones and places are written with minutes after the point: 18.30 is 6:30pm, 5.0 is
    // five hours west, 122.20 is 122:20W. Universal time is then 18:30 + 5:00 = 23:30.
    chart = {8, 1, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
    // One radian is 57.296 degrees; at 15 degrees an hour that is 3.82 hours, or 3:49.
    ramc = 1.0;  // radians: 3h49m of sidereal time
  }
};

// Mars, third in the full 2nd house, takes the first row of the 3rd, above Jupiter. The 4th house
// reads backwards, with Uranus at 15 Cancer above Saturn at 10. In the 7th, Neptune sits in the
// lower row with the empty one above it.
TEST_F(WheelTest, HousesSpillSortAndReadBackwardsBelow) {
  std::string expected = "+-------<11>20Cap00----<10>20Sag00-----<9>20Sco00-----------+\n" +
                         cells({" Plu  0Aqu00  ", BLANK, BLANK, BLANK}) +
                         cells({BLANK, BLANK, BLANK, BLANK}) + "<12>20Aqu00----|" + RULE + "-" + RULE +
                         "|-----20Lib00<8>\n" + cells({BLANK, std::string(29, ' '), BLANK}) +
                         cells({BLANK, "     Zodivane 5.40 chart     ", " Nep 25Vir00  "}) +
                         "<1>20Pis00-----|   Tue Aug  1 1995  6:30pm   |-----20Vir00<7>\n" +
                         cells({" Moo 25Pis00  ", "  ST -05:00, 122:20W 47:36N  ", BLANK}) +
                         cells({" Sun  5Ari00  ", "   UT: 23:30, Sid.T:  3:49   ", BLANK}) +
                         "<2>20Ari00-----|" + RULE + "-" + RULE + "|-----20Leo00<6>\n" +
                         cells({" Mer 25Ari00  ", " Mar  5Tau00  ", " Ura 15Can00  ", BLANK}) +
                         cells({" Ven  0Tau00  ", " Jup  0Gem00  ", " Sat 10Can00r ", BLANK}) +
                         "+-----------20Tau00<3>-----20Gem00<4>-----20Can00<5>--------+\n";
  EXPECT_EQ(printed_text(print_wheel), expected);

  // "_w0": the lower houses read downwards in increasing longitude too.
  settings.wheel_reversed = true;
  // Saturn now comes above Uranus in the 4th house.
  std::string text = printed_text(print_wheel);
  EXPECT_NE(text.find(cells({" Mer 25Ari00  ", " Mar  5Tau00  ", " Sat 10Can00r ", BLANK})),
            std::string::npos)
      << text;
  // Neptune moves to the upper row, level with the first, blank centre line, so the empty rows
  // change sides along with the order.
  EXPECT_NE(text.find(cells({BLANK, std::string(29, ' '), " Nep 25Vir00  "})), std::string::npos) << text;
}

// Compartments now stand for signs, and houses and cusps play no part. No sign holds more than two
// bodies, so nothing spills and Mars stays in Taurus beside Venus. The reading direction still
// depends on the compartment: Mercury at 25 Aries comes above the Sun at 5, but Venus at 0 Taurus
// comes above Mars at 5.
TEST_F(WheelTest, VedicLayoutHasFixedSigns) {
  settings.vedic_wheel = true;
  std::string expected =
      "+-------<1> 0Ari00-----<2> 0Tau00------<3> 0Gem00-----------+\n" +
      cells({BLANK, " Mer 25Ari00  ", " Ven  0Tau00  ", " Jup  0Gem00  "}) +
      cells({" Moo 25Pis00  ", " Sun  5Ari00  ", " Mar  5Tau00  ", BLANK}) + "<12> 0Pis00----|" + RULE + "-" +
      RULE + "|----- 0Can00<4>\n" + cells({BLANK, std::string(29, ' '), " Sat 10Can00r "}) +
      cells({" Plu  0Aqu00  ", "     Zodivane 5.40 chart     ", " Ura 15Can00  "}) +
      "<11> 0Aqu00----|   Tue Aug  1 1995  6:30pm   |----- 0Leo00<5>\n" +
      cells({BLANK, "  ST -05:00, 122:20W 47:36N  ", BLANK}) +
      cells({BLANK, "   UT: 23:30, Sid.T:  3:49   ", BLANK}) + "<10> 0Cap00----|" + RULE + "-" + RULE +
      "|----- 0Vir00<6>\n" + cells({BLANK, BLANK, BLANK, " Nep 25Vir00  "}) +
      cells({BLANK, BLANK, BLANK, BLANK}) + "+----------- 0Sag00<9>----- 0Sco00<8>----- 0Lib00<7>--------+\n";
  EXPECT_EQ(printed_text(print_wheel), expected);
}

// Four cells of 14 characters and five bars make 61; with seconds the cells are 18 wide, and 4 *
// 18 + 5 = 77. Centre lines and rules have to fill the same width.
TEST_F(WheelTest, EveryLineIs61Or77CharactersWide) {
  settings.wheel_rows = 4;
  for (bool seconds : {false, true}) {
    show_seconds = seconds;
    for (bool vedic : {false, true}) {
      settings.vedic_wheel = vedic;
      std::istringstream lines(printed_text(print_wheel));
      int count = 0;
      for (std::string line; std::getline(lines, line); count++)
        EXPECT_EQ(line.size(), seconds ? 77u : 61u) << line;
      // Four tiers of four rows, and five frame lines around and between them, make 21. The count
      // also catches an empty output, for which the width check would never run.
      EXPECT_EQ(count, 4 * 4 + 5);
    }
  }
}

// Twelve compartments of one row hold twelve objects. Each object takes the next free compartment
// after the 1st house, object 11 landing in the 11th, and the thirteenth finds no place and is
// dropped without a message.
TEST_F(WheelTest, ObjectsPastTheLastRowAreLeftOut) {
  settings.wheel_rows = 1;
  // Thirteen objects in the 1st house fill every compartment in turn.
  for (int o = 1; o <= 13; o++) {
    // Half a degree apart, so each body has its own position: object 11 stands at 5.5 degrees,
    // printed 5Ari30.
    place(o, 0.5 * o);
    position_sets[SET_CURRENT].house[o] = 1;
  }
  std::string text = printed_text(print_wheel);
  // The blanks on both sides keep the three letters from matching inside a longer word of the
  // centre text.
  for (int o = 1; o <= 12; o++)
    EXPECT_NE(text.find(std::string(" ") + std::string(object_names[o]).substr(0, 3) + " "),
              std::string::npos)
        << object_names[o];
  EXPECT_EQ(text.find(" Pal "), std::string::npos);
  // Chiron, the eleventh placed, spilled through ten full compartments.
  EXPECT_NE(text.find("| Chi  5Ari30  |"), std::string::npos) << text;
}

// The steps build on each other: name, location, centre and zone stay as the previous step left
// them, so moving one check changes what the later ones see.
TEST_F(WheelTest, CentreTextSkipsMissingTexts) {
  ChartRecord& chart = chart_slots[SLOT_MAIN];
  // Half a Julian century is 18262.5 days; counted from day 2415020.0 that gives the 2433282.5
  // expected below.
  julian_centuries = 0.5;
  auto centre = [](int n) { return printed_text([n] { print_wheel_center_line(n); }); };
  auto trimmed = [&](int n) {
    std::string text = centre(n);
    // The width is checked before the blanks are stripped, so each text read this way is also
    // known to fill the 29 columns.
    EXPECT_EQ(text.size(), 29u) << n;
    // A blank line has no first character to cut from and is returned as an empty string.
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
  };
  chart.name = "Ann Smith";
  chart.location = "Seattle";
  const char* lines[] = {"Zodivane 5.40 chart",       "Ann Smith",
                         "Tue Aug  1 1995  6:30pm",   "Seattle",
                         "ST -05:00, 122:20W 47:36N", "UT: 23:30, Sid.T:  3:49",
                         "Placidus Houses",           "Tropical / Geocentric",
                         "Julian Day = 2433282.5000", ""};
  for (int n = 0; n <= 9; n++) EXPECT_EQ(trimmed(n), lines[n]) << n;
  EXPECT_EQ(trimmed(-1), "");
  // Without a location the zone line moves up; without a name, the date.
  chart.location = "";
  EXPECT_EQ(trimmed(3), "ST -05:00, 122:20W 47:36N");
  chart.name = "";
  chart.location = "Seattle";
  EXPECT_EQ(trimmed(1), "Tue Aug  1 1995  6:30pm");
  EXPECT_EQ(trimmed(2), "Seattle");
  // Other centres, the sidereal zodiac, and a daylight offset of half an hour.
  settings.center_object = 1;
  settings.sidereal = true;
  EXPECT_EQ(trimmed(6), "Sidereal / Heliocentric");
  settings.center_object = 3;
  EXPECT_EQ(trimmed(6), "Sidereal / Mercury");
  // The zone of -0.30 is half an hour east, printed +00:30. The half hour of daylight time shows
  // only as "AT" in place of "ST" and is not added to the printed offset.
  chart.daylight = 0.30;
  chart.zone = -0.30;
  chart.time = 1.15;
  EXPECT_EQ(trimmed(3), "AT +00:30, 122:20W 47:36N");
  // With daylight time off again, 1:15 less the half hour east gives 0:45.
  chart.daylight = 0.0;
  settings.time_24h = false;
  EXPECT_EQ(trimmed(4), "UT:  0:45, Sid.T:  3:49");
  // Universal time is printed in 24-hour form even with the setting off, and printing it has to
  // leave the setting as it was.
  EXPECT_FALSE(settings.time_24h);
  // A text longer than the centre is not cut: it pushes the frame outwards.
  chart.location = "A place with a very long name indeed";
  // The text is 36 characters long, so it is read without the helper that insists on 29.
  EXPECT_EQ(centre(2), "A place with a very long name indeed");
}

}  // namespace

namespace {

TEST_F(WheelTest, ChartOfPositionsAloneHasNoDateInTheCentre) {
  chart_slots[SLOT_MAIN].month = NO_TIME_SPACE;
  // A Julian day could be worked out from this value, so the blank last line shows that the
  // missing date suppresses it.
  julian_centuries = 0.5;
  std::string lines;
  for (int n = 0; n <= 8; n++) lines += printed_text([n] { print_wheel_center_line(n); }) + "\n";
  const std::string blank(29, ' ');
  EXPECT_EQ(lines, blank + "\n" + "     Zodivane 5.40 chart     \n" + "      No time or space.      \n" +
                       blank + "\n" + blank + "\n" + "       Placidus Houses       \n" +
                       "    Tropical / Geocentric    \n" + blank + "\n" + blank + "\n");
}

}  // namespace
