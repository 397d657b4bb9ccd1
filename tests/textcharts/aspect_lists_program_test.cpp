// The aspect and midpoint lists as users meet them, on charts read from
// position files.
#include <string>

#include "support/sample_chart.h"
#include "textcharts/aspect_lists_fixture.h"

namespace {

// Sun at 93 degrees and Venus at 0 are 93 apart, a square with orb +3:00; Jupiter at 61.5 makes a
// sextile with orb +1:30. Equal powers are listed by the pair's second object, then its first. The
// sum is 6 x 10.00 + 3 x 4.50 = 73.50, and over 9 aspects the average is 8.17.
TEST(AspectListProgram, TiesInPowerAndTheSummary) {
  auto result = run_chart({{"Sun", 3, "Can", 0.0},
                           {"Ven", 0, "Ari", 0.0},
                           {"Mar", 0, "Ari", 0.0, 0, 0.0, -0.5},
                           {"Jup", 1, "Gem", 30.0},
                           {"Sat", 0, "Ari", 0.0, 0, 0.0, 0.0}},
                          {"-R0", "Sun", "Venus", "Mars", "Jupiter", "Saturn", "-a0"});
  EXPECT_EQ(result.out, TIES_ASPECT_LIST);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// Jupiter at 6 degrees 59.4 minutes is just inside the orb from Venus, and its orb is cut, not
// rounded, to 6:59. Its 0.6 minutes from Mars likewise prints as 0:00.
TEST(AspectListProgram, TheOrbEdgeIsStrict) {
  // Mars is exactly 7 degrees from Venus, the conjunction's orb: no aspect.
  auto result = run_chart({{"Ven", 0, "Ari", 0.0}, {"Mar", 7, "Ari", 0.0}, {"Jup", 6, "Ari", 59.4}},
                          {"-R0", "Venus", "Mars", "Jupiter", "-a0"});
  EXPECT_EQ(result.out,
            "  1:    Mars (Ari) Con (Ari) Jupiter    - orb: +0:00' - power: 10.00\n"
            "  2:   Venus (Ari) Con (Ari) Jupiter    - orb: +6:59' - power:  0.02\n"
            "\n"
            "Sum power: 10.02 - Average power: 5.01\n"
            "Con:  2   Opp:  0   Squ:  0   Tri:  0   Sex:  0\n"
            "Ven:  1   Mar:  1   Jup:  2\n");
  EXPECT_EQ(result.status, 0);
}

// Venus moves forward and Mars backward, so their 3 degree gap is closing and prints as "a". Sun
// and Moon are 121 degrees apart, 1 past the trine, at equal speeds, which prints as "s".
TEST(AspectListProgram, ApplyingOrbs) {
  auto result = run_chart({{"Sun", 20, "Lib", 0.0},
                           {"Moo", 21, "Aqu", 0.0},
                           {"Ven", 0, "Ari", 0.0, 0, 0.0, 0.5},
                           {"Mar", 3, "Ari", 0.0, 0, 0.0, -1.0}},
                          {"-R0", "Sun", "Moon", "Venus", "Mars", "-aa"});
  EXPECT_EQ(result.out,
            "  1:     Sun (Lib) Tri (Aqu) Moon       - orb: s1:00' - power: 14.67\n"
            "  2:   Venus (Ari) Con [Ari] Mars       - orb: a3:00' - power:  5.71\n");
  EXPECT_EQ(result.status, 0);
}

// At a solstice point latitude adds directly to declination, so the Moon's 1 degree 36.6 minutes
// is the whole orb, both to the Sun and, with the sign turned, to Mars.
TEST(AspectListProgram, Parallels) {
  // On the summer solstice point the declination is the obliquity; the Moon
  // stands 1 degree 36.6 minutes above the ecliptic, Mars on the winter one.
  auto result = run_chart({{"Sun", 0, "Can", 0.0}, {"Moo", 0, "Can", 0.0, 1, 36.6}, {"Mar", 0, "Cap", 0.0}},
                          {"-R0", "Sun", "Moon", "Mars", "-ap"});
  EXPECT_EQ(result.out,
            "  1:     Sun (Can) Par (Can) Moon       - orb: +1:36' - power: 22.61\n"
            "  2:     Sun (Can) CPr (Cap) Mars       - orb: +0:00' - power: 16.00\n"
            "  3:    Moon (Can) CPr (Cap) Mars       - orb: +1:36' - power: 11.20\n");
  EXPECT_EQ(result.status, 0);
}

// With orbs of 30 one midpoint can make two aspects: 10Ari00 is 90.5 degrees from Mars, so +0:30
// from a square and -29:30 from a trine. The average span is (20 + 100.5 + 80.5) / 3 = 67 degrees.
TEST(AspectListProgram, MidpointsWithTheirAspectsAndSummary) {
  auto result =
      run_chart({{"Sun", 0, "Ari", 0.0}, {"Moo", 20, "Ari", 0.0}, {"Mar", 10, "Can", 30.0}},
                {"-R0", "Sun", "Moon", "Mars", "-Ao", "Squ", "30", "-Ao", "Tri", "30", "-ma", "=m0"});
  EXPECT_EQ(result.out, MIDPOINT_ASPECTS_LIST +
                            "\n"
                            "Average span:  67:00'\n"
                            "Ari:  1   Tau:  1   Gem:  1   Can:  0   Leo:  0   Vir:  0\n"
                            "Lib:  0   Sco:  0   Sag:  0   Cap:  0   Aqu:  0   Pis:  0\n");
  EXPECT_EQ(result.status, 0);
}

// No particular text is expected here, only a normal exit, nothing on standard error and printable
// output.
TEST(AspectListProgram, OrbsAndAnglesAtExtremesWithEveryObject) {
  const std::vector<std::vector<std::string>> extremes = {
      {"-Ao", "1", "360", "-Ao", "3", "-360", "-Ao", "4", "0"},
      {"-Aa", "1", "-360", "-Aa", "2", "360", "-Aa", "5", "0"},
      {"-YAo", "1", "5", "-1", "0", "360", "360", "-360"},
      {"-A", "18", "-YAo", "6", "18", "360", "360", "360", "360", "360", "360", "360", "360", "360", "360",
       "360", "360", "360"},
  };
  for (const auto& switches : extremes) {
    std::vector<std::string> words = testsupport::with_sample_chart({"-R1", "-YQ", "0", "-a0", "-g0"});
    words.insert(words.end(), switches.begin(), switches.end());
    auto result = testsupport::run_zodivane(words);
    EXPECT_EQ(result.status, 0) << switches[0] << " " << switches[1] << result.err;
    EXPECT_EQ(result.err, "");
    // As unsigned char, a byte above 127 fails the upper bound instead of turning negative.
    for (unsigned char ch : result.out)
      ASSERT_TRUE(ch == '\n' || (ch >= 32 && ch < 127)) << switches[0] << " " << int(ch);
  }
}

}  // namespace
