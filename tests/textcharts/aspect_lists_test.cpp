// The aspect list by power with its tie rule and summary, the power figure,
// and the midpoint list with its aspects and summary.
#include "textcharts/aspect_lists.h"

#include "textcharts/aspect_lists_fixture.h"

namespace {

using AspectListTest = AspectDisplayTest;

TEST_F(AspectListTest, PowerFallsLinearlyToTheEdgeOfTheOrb) {
  struct Case {
    int i, j, k, orb_minutes, power;
  } cases[] = {
      {1, 2, 1, 0, 27500},     // exact Sun-Moon conjunction: (30 + 25) / 2
      {2, 1, 1, -270, 13750},  // half the 9 degree orb, either sign
      {1, 2, 1, 540, 0},       // at the edge
      {1, 2, 1, 600, -3055},   // past it: a ninth of the full power below 0
      {1, 6, 4, 60, 10500},    // trine of Sun and Jupiter, 1 of 8 degrees
      {4, 5, 3, 0, 8000},      // square of two planets of weight 10
      {1, 41, 1, 0, 16250},    // a star weighs 2.5
      {41, 42, 1, 60, 1250},   // two stars, half the 2 degree orb
  };
  for (const Case& c : cases)
    EXPECT_EQ(aspect_power(c.i, c.j, c.k, c.orb_minutes), c.power)
        << c.i << " " << c.j << " " << c.k << " " << c.orb_minutes;
  // No orb at all gives no power rather than a division by zero.
  aspect_orbs[1] = 0.0;
  EXPECT_LT(aspect_power(4, 5, 1, 0), 0);
}

// Six aspects of equal power, three weaker, a retrograde and a stationary body.
class AspectListTies : public AspectDisplayTest {
 protected:
  void SetUp() override {
    AspectDisplayTest::SetUp();
    place(1, 93.0);        // Sun squares Venus, Mars and Saturn by 3 degrees
    place(4, 0.0);         // Venus, Mars and Saturn conjunct exactly
    place(5, 0.0, -0.01);  // Mars retrograde
    place(6, 61.5);        // Jupiter sextiles the three by 1.5 degrees
    place(7, 0.0, 0.0);    // Saturn stationary
  }
};

TEST_F(AspectListTies, EqualPowersFollowTheLoopOrder) {
  settings.aspect_summary = true;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_list), TIES_ASPECT_LIST);
}

TEST_F(AspectListTies, SummaryPutsEightItemsToALine) {
  settings.aspect_summary = true;
  settings.aspect_count = 9;  // the Sun now also semisextiles Jupiter
  aspect_orbs[6] = -180.0;    // switched off: left out of the counts
  ASSERT_TRUE(build_aspect_grid(false));
  std::string text = printed_text(print_aspect_list);
  EXPECT_EQ(text.substr(text.find("Con:")),
            "Con:  3   Opp:  0   Squ:  3   Tri:  0   Sex:  3   SSx:  1   SSq:  0   Ses:  0\n"
            "Sun:  4   Ven:  4   Mar:  4   Jup:  4   Sat:  4\n");
  aspect_orbs[6] = 3.0;
  ASSERT_TRUE(build_aspect_grid(false));
  text = printed_text(print_aspect_list);
  EXPECT_EQ(text.substr(text.find("Con:")),
            "Con:  3   Opp:  0   Squ:  3   Tri:  0   Sex:  3   Inc:  0   SSx:  1   SSq:  0\n"
            "Ses:  0\n"
            "Sun:  4   Ven:  4   Mar:  4   Jup:  4   Sat:  4\n");
}

TEST_F(AspectListTest, OrbSignsAndTheEdgeOfTheOrb) {
  place(1, 200.0);
  place(2, 321.0);  // Sun trine Moon, a degree wide
  place(4, 0.0, 0.01);
  place(5, 6.983335, 0.02);  // 419 minutes: just inside an orb of 6.98334
  aspect_orbs[1] = 6.98334;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_list),
            "  1:     Sun (Lib) Tri (Aqu) Moon       - orb: +1:00' - power: 14.67\n"
            "  2:   Venus (Ari) Con (Ari) Mars       - orb: +6:59' - power:  0.00\n");
  settings.applying_orbs = true;
  place(5, 3.0, -0.02);  // Mars retrograde toward Venus: applying
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_list),
            "  1:     Sun (Lib) Tri (Aqu) Moon       - orb: s1:00' - power: 14.67\n"
            "  2:   Venus (Ari) Con [Ari] Mars       - orb: a3:00' - power:  5.70\n");
}

TEST_F(AspectListTest, EmptyListsAndTheirSummaries) {
  place(4, 0.0);
  place(5, 20.0);
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_list), "");
  settings.aspect_summary = true;
  EXPECT_EQ(printed_text(print_aspect_list), "No aspects in list.\n");
  object_restricted.fill(true);
  settings.midpoint_summary = true;
  EXPECT_EQ(printed_text(print_midpoint_list), "No midpoints in list.\n");
}

TEST_F(AspectListTest, MidpointsInZodiacOrderWithSpansAndSummary) {
  place(1, 350.0);
  place(2, 10.5, -0.1);
  place(4, 100.0);
  place(5, 281.0);  // 179 degrees from Venus: their midpoint is on the shorter arc
  settings.seconds_precision = true;
  show_seconds = true;
  settings.midpoint_summary = true;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_midpoint_list),
            "   1:  0Ari15     Sun (Pis) & [Ari] Moon      -  20:30' degree span.\n"
            "   2: 10Ari30   Venus (Can) & (Cap) Mars      - 179:00' degree span.\n"
            "   3: 15Tau00     Sun (Pis) & (Can) Venus     - 110:00' degree span.\n"
            "   4: 25Tau15    Moon [Ari] & (Can) Venus     -  89:30' degree span.\n"
            "   5: 15Aqu30     Sun (Pis) & (Cap) Mars      -  69:00' degree span.\n"
            "   6: 25Aqu45    Moon [Ari] & (Cap) Mars      -  89:30' degree span.\n"
            "\n"
            "Average span:  92:55'\n"
            "Ari:  2   Tau:  2   Gem:  0   Can:  0   Leo:  0   Vir:  0\n"
            "Lib:  0   Sco:  0   Sag:  0   Cap:  0   Aqu:  2   Pis:  0\n");
  EXPECT_TRUE(show_seconds);  // positions show seconds again after the list
}

TEST_F(AspectListTest, PointsOppositeByConstructionSpanHalfTheCircle) {
  // 190.1 + 180 - 360 is 10.100000000000023: the difference of the two falls
  // short of 180 in its last bit.
  place(21, 190.1);
  place(27, 190.1 + 180.0 - 360.0);
  ASSERT_TRUE(build_aspect_grid(false));
  std::string text = printed_text(print_midpoint_list);
  EXPECT_NE(text.find("- 180:00' degree span.\n"), std::string::npos) << text;
}

TEST_F(AspectListTest, AspectsToMidpointsOnePerAspectWithinOrb) {
  place(1, 0.0);
  place(2, 20.0);
  place(5, 100.5);
  aspect_orbs[3] = aspect_orbs[4] = 30.0;  // overlapping square and trine orbs
  settings.midpoint_aspects = true;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_midpoint_list), MIDPOINT_ASPECTS_LIST);
}

TEST_F(AspectListTest, TheStrongestAspectIsListedWhateverItsPower) {
  place(1, 0.0);
  place(2, 0.0);
  place(4, 120.0);
  ASSERT_TRUE(build_aspect_grid(false));
  // Sun and Moon exact: 30000 and 32500, once listed never at all.
  for (double sun : {35.0, 40.0}) {
    object_influences[1] = sun;
    std::string text = printed_text(print_aspect_list);
    EXPECT_EQ(text.substr(0, 5), "  1: ") << text;
    EXPECT_NE(text.find(" Con "), std::string::npos) << text;
    EXPECT_LT(text.find(" Con "), text.find("\n")) << text;
    EXPECT_NE(text.find(sun == 35.0 ? "power: 30.00\n" : "power: 32.50\n"), std::string::npos) << text;
  }
}

TEST_F(AspectListTest, EqualMidpointsFollowTheLoopOrder) {
  place(1, 0.0);
  place(2, 20.0);
  place(4, 5.0);
  place(5, 15.0);  // Venus and Mars meet where the Sun and Moon do
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_midpoint_list),
            "   1:  2Ari30     Sun (Ari) & (Ari) Venus     -   5:00' degree span.\n"
            "   2:  7Ari30     Sun (Ari) & (Ari) Mars      -  15:00' degree span.\n"
            "   3: 10Ari00     Sun (Ari) & (Ari) Moon      -  20:00' degree span.\n"
            "   4: 10Ari00   Venus (Ari) & (Ari) Mars      -  10:00' degree span.\n"
            "   5: 12Ari30    Moon (Ari) & (Ari) Venus     -  15:00' degree span.\n"
            "   6: 17Ari30    Moon (Ari) & (Ari) Mars      -   5:00' degree span.\n");
}

TEST_F(AspectListTest, ColoursFollowTheParts) {
  place(1, 93.0);
  place(4, 0.0);
  object_colors[1] = 9;  // Red
  object_colors[4] = 7;  // LtGray
  ASSERT_TRUE(build_aspect_grid(false));
  settings.ansi_color = true;
  std::string text = printed_text(print_aspect_list);
  settings.ansi_color = false;
  const std::string red = "\x1b[1;31m", blue = "\x1b[1;34m", gray = "\x1b[0;37m", green = "\x1b[0;32m",
                    reset = "\x1b[0m";
  // count; the Sun in its colour; its water sign; the square; the fire sign
  // and Venus; the orb, separating; the power.
  EXPECT_EQ(text, "  1: " + red + "    Sun" + blue + " (Can)" + blue + " Squ " + red + "(Ari) " + gray +
                      "Venus     " + gray + " - orb: +3:00'" + green + " - power: 10.00\n" + reset);
}

}  // namespace
