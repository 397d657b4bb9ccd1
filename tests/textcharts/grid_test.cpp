// The grid display's cells and lines, and the configuration finder: each
// pattern once, in loop order.
#include "textcharts/grid.h"

#include <string>
#include <vector>

#include "textcharts/aspect_lists_fixture.h"

namespace {

using GridTest = AspectDisplayTest;

// Mars squares both ends of a Sun-Moon opposition, each a little short.
void place_t_square() {
  AspectDisplayTest::place(1, 10.5);
  AspectDisplayTest::place(2, 190.0);
  AspectDisplayTest::place(5, 100.25);
}

TEST_F(GridTest, CellsHoldAspectsBelowAndMidpointsAboveTheDiagonal) {
  place_t_square();
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_grid), T_SQUARE_GRID);
  // The line-drawing and degree characters of the console character set.
  settings.ansi_chars = 1;
  std::string text = printed_text(print_aspect_grid);
  EXPECT_EQ(text.substr(0, 24),
            "Sun\xB3"
            "Can\xB3"
            "Tau\n"
            "10\xF8\xB3"
            "10\xF8\xB3"
            "25\xF8\n");
  EXPECT_NE(text.find("\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5\xC4\xC4\xC4\n"), std::string::npos);
}

TEST_F(GridTest, OrbCellsShowSignsAndWideOrbs) {
  place(4, 0.0, 0.02);
  place(5, 2.0 + 5.0 / 60.0 + 0.001, 0.01);  // 2 degrees 5 minutes past exact
  ASSERT_TRUE(build_aspect_grid(false));
  std::string text = printed_text(print_aspect_grid);
  EXPECT_EQ(text.substr(text.find("Con")), "Con|Mar\n+ 2| 2 \n05'|Ari\n");
  // Venus, behind and faster, draws closer: the aspect applies.
  settings.applying_orbs = true;
  ASSERT_TRUE(build_aspect_grid(false));
  text = printed_text(print_aspect_grid);
  EXPECT_EQ(text.substr(text.find("Con")), "Con|Mar\na 2| 2 \n05'|Ari\n");
  // An orb of a hundred degrees or more fills the cell, whatever its sign.
  settings.applying_orbs = false;
  aspect_orbs[1] = 360.0;
  position_sets[SET_CURRENT].longitude[5] = 149.5;
  ASSERT_TRUE(build_aspect_grid(false));
  text = printed_text(print_aspect_grid);
  EXPECT_EQ(text.substr(text.find("Con")), "Con|Mar\n149|29 \n30'|Leo\n");
}

TEST_F(GridTest, EmptyGridAndTheCentreObject) {
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_grid), "Empty aspect grid.\n");
  // Object 0 never has a row of its own; the centre object has none either.
  place(0, 5.0);
  place(1, 5.0);
  settings.center_object = 1;
  ASSERT_TRUE(build_aspect_grid(false));
  EXPECT_EQ(printed_text(print_aspect_grid), "Empty aspect grid.\n");
}

TEST_F(GridTest, TenObjectsMakeLinesOf39Characters) {
  for (int o = 1; o <= 10; o++) place(o, 36.0 * o);
  ASSERT_TRUE(build_aspect_grid(false));
  std::string text = printed_text(print_aspect_grid);
  EXPECT_EQ(text.substr(0, 4), "Sun|");
  int lines = 0;
  for (size_t start = 0; start < text.size(); lines++) {
    size_t end = text.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 39u);
    start = end + 1;
  }
  EXPECT_EQ(lines, 10 * 4 - 1);
}

struct PatternCase {
  const char* name;
  int aspect_count;
  std::vector<std::pair<int, double>> positions;
  const char* expected;
};

TEST_F(GridTest, EachConfigurationIsPrintedOnce) {
  const PatternCase cases[] = {
      {"t-square",
       5,
       {{1, 10.5}, {2, 190.0}, {5, 100.25}},
       "T-Square    from Mar: 10Can15 to  Sun: 10Ari30 and Moo: 10Lib00\n"},
      {"stellium of four",
       5,
       {{3, 0.5}, {4, 1.5}, {5, 2.5}, {6, 3.5}},
       "Stellium    with Mer:  0Ari30 and Ven:  1Ari30 and Mar:  2Ari30\n"
       "Stellium    with Mer:  0Ari30 and Ven:  1Ari30 and Jup:  3Ari30\n"
       "Stellium    with Mer:  0Ari30 and Mar:  2Ari30 and Jup:  3Ari30\n"
       "Stellium    with Ven:  1Ari30 and Mar:  2Ari30 and Jup:  3Ari30\n"},
      {"grand trine",
       5,
       {{3, 10.0}, {4, 130.0}, {5, 250.0}},
       "Grand Trine with Mer: 10Ari00 and Ven: 10Leo00 and Mar: 10Sag00\n"},
      {"grand cross",
       5,
       {{3, 10.0}, {4, 100.0}, {5, 190.0}, {6, 280.0}},
       "Grand Cross with Mer: 10Ari00 to  Ven: 10Can00 to  Mar: 10Lib00 to Jup: 10Cap00\n"
       "T-Square    from Mer: 10Ari00 to  Ven: 10Can00 and Jup: 10Cap00\n"
       "T-Square    from Ven: 10Can00 to  Mer: 10Ari00 and Mar: 10Lib00\n"
       "T-Square    from Mar: 10Lib00 to  Ven: 10Can00 and Jup: 10Cap00\n"
       "T-Square    from Jup: 10Cap00 to  Mer: 10Ari00 and Mar: 10Lib00\n"},
      {"yod",
       6,
       {{3, 10.0}, {4, 70.0}, {5, 220.0}},
       "Yod         from Mar: 10Sco00 to  Mer: 10Ari00 and Ven: 10Gem00\n"},
      {"cradle",
       5,
       {{3, 10.0}, {4, 70.0}, {5, 130.0}, {6, 190.0}},
       "Cradle      from Mer: 10Ari00 to  Ven: 10Gem00 to  Mar: 10Leo00 to Jup: 10Lib00\n"},
      {"nothing", 5, {{3, 10.0}, {4, 50.0}}, "No major configurations in aspect grid.\n"},
  };
  for (const PatternCase& c : cases) {
    object_restricted.fill(true);
    settings.aspect_count = c.aspect_count;
    for (auto [object, longitude] : c.positions) place(object, longitude);
    ASSERT_TRUE(build_aspect_grid(false));
    EXPECT_EQ(printed_text(print_configurations), c.expected) << c.name;
  }
}

TEST_F(GridTest, FourObjectPatternsNeedFourObjects) {
  // With orbs wide enough for any sextile chain, an object must not close a
  // cradle with itself, nor its own sign cell count as an aspect.
  aspect_orbs[5] = 40.0;
  settings.aspect_count = 5;
  place(3, 357.0);  // Mercury sextile Venus by 18 degrees
  place(4, 75.0);   // Venus sextile Mars by 14
  place(5, 149.0);  // Mars in Leo, whose sign number is the sextile's; 152 from Mercury
  ASSERT_TRUE(build_aspect_grid(false));
  std::string text = printed_text(print_configurations);
  EXPECT_EQ(text.find("Cradle"), std::string::npos) << text;
}

}  // namespace
