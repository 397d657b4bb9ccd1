// The sky displays as users meet them: the binary run with switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::joined;
using testsupport::run_zodivane;
using testsupport::with_unpaged_sample_chart;

// The search moves on by one character after a match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The first line has no newline before it and needs the separate comparison; later lines are found
// by the newline in front of them.
bool has_line_starting(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0 || text.find("\n" + prefix) != std::string::npos;
}

// Tromso at midsummer noon, Equal houses (no polar warning): the Sun
// neither rises nor sets.
const std::vector<std::string> MIDSUMMER = {"-YQ", "0",    "-c",    "2", "-qa",   "6",
                                            "21",  "2000", "12:00", "0", "18E57", "69N39"};

// The chart header belongs to whichever display comes first. After "-v" has printed it, "-l" adds
// a blank line and its table, and the header count stays at one.
TEST(SkyProgram, SectorsFirstBringTheChartHeaderAndAfterTheListingNone) {
  auto alone = run_zodivane(with_unpaged_sample_chart({"-l"}));
  EXPECT_EQ(alone.status, 0);
  // A backward search from position 0 can match only at the very start, so this asks whether the
  // output begins with the header.
  EXPECT_EQ(alone.out.rfind("Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (ST -5:00 GMT) 122:20W 47:36N\n"
                            "Body  Sector Plus    House",
                            0),
            0u)
      << alone.out;
  auto after_listing = run_zodivane(with_unpaged_sample_chart({"-v", "-l"}));
  EXPECT_EQ(count_of(after_listing.out, "Zodivane 5.40 chart"), 1);
  EXPECT_NE(after_listing.out.find("\n\nBody  Sector Plus"), std::string::npos);
}

// "-l" has to leave out a Sun that never crosses the horizon, but only for its own table: the
// column heads of the "-L" that follows name the Sun again.
TEST(SkyProgram, BodiesTheSectorsCannotPlaceComeBackInTheNextDisplay) {
  auto result = run_zodivane(joined(MIDSUMMER, {"-l", "-L"}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(has_line_starting(result.out, "Sun : Sec")) << "the midnight Sun has no sector";
  EXPECT_NE(result.out.find("Object : Sun Moo"), std::string::npos) << result.out;
}

// The row for Mars shows that the table was printed at all; without it the two missing rows would
// prove nothing.
TEST(SkyProgram, AHeliocentricSectorDisplayLeavesTheEarthOut) {
  auto result = run_zodivane(with_unpaged_sample_chart({"-h", "-l"}));
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(has_line_starting(result.out, "Eart:"));
  EXPECT_FALSE(has_line_starting(result.out, "Sun : Sec"));
  EXPECT_TRUE(has_line_starting(result.out, "Mars: Sec"));
}

// Rising, setting and sector depend on where a body really stands, not on how its longitude is
// counted. "-Zd" therefore has to match as a whole, while "-l" also prints zodiac columns and is
// compared only in parts.
TEST(SkyProgram, TheZodiacOffsetLeavesRisingsSettingsAndSectorsInPlace) {
  for (const char* display : {"-Zd", "-l"}) {
    auto tropical = run_zodivane(with_unpaged_sample_chart({display}));
    auto offset = run_zodivane(with_unpaged_sample_chart({"-s", "12.5", display}));
    ASSERT_EQ(tropical.status, 0);
    if (std::string(display) == "-Zd") {
      EXPECT_EQ(offset.out, tropical.out);
      // Nor do right ascension, harmonics or flipped houses move the sky.
      for (std::vector<std::string> shown : {std::vector<std::string>{"-sr"}, {"-x", "2"}, {"-f"}}) {
        // The loop variable is a copy, so the display can be appended to it as the last switch.
        shown.push_back(display);
        EXPECT_EQ(run_zodivane(with_unpaged_sample_chart(shown)).out, tropical.out) << shown[0];
      }
    } else {
      // The sector column is the same; the zodiac columns move with the offset.
      EXPECT_EQ(offset.out.substr(offset.out.find("Sun : "), 12),
                tropical.out.substr(tropical.out.find("Sun : "), 12));
      // From this heading to the end the text counts sectors and zones, so it has to be identical.
      EXPECT_EQ(offset.out.substr(offset.out.find("Plus zones")),
                tropical.out.substr(tropical.out.find("Plus zones")));
    }
  }
}

// With everything restricted the search still succeeds: a message and status 0, not an error.
TEST(SkyProgram, ADayWithoutEventsSaysSo) {
  auto result = run_zodivane(with_unpaged_sample_chart({"-R0", "-Zd"}));
  EXPECT_EQ(result.out, "No horizon events found.\n");
  EXPECT_EQ(result.status, 0);
}

// At 69:39 north with the Sun about 23.4 degrees north of the equator, it stands near 44 degrees
// at its highest and still about 3 degrees up at its lowest. Hence two lines, both with a plus
// sign, and no rising or setting.
TEST(SkyProgram, TheMidnightSunOnlyCulminates) {
  auto result = run_zodivane(joined(MIDSUMMER, {"-R0", "Sun", "-Zd"}));
  EXPECT_EQ(count_of(result.out, "\n"), 2) << result.out;
  EXPECT_EQ(count_of(result.out, " zeniths at +"), 1) << result.out;
  EXPECT_EQ(count_of(result.out, " nadirs  at +"), 1) << result.out;
}

// Each event takes one line, so the line count has to fall by exactly the number of risings. The
// check that there were some keeps the rest from passing on an empty list.
TEST(SkyProgram, DroppedRisingsLeaveTheOtherEvents) {
  auto all = run_zodivane(with_unpaged_sample_chart({"-Zd"}));
  auto dropped = run_zodivane(with_unpaged_sample_chart({"-YRZ", "1", "0", "0", "0", "-Zd"}));
  EXPECT_GT(count_of(all.out, " rises "), 0);
  EXPECT_EQ(count_of(dropped.out, " rises "), 0);
  EXPECT_EQ(count_of(dropped.out, " sets "), count_of(all.out, " sets "));
  EXPECT_EQ(count_of(dropped.out, "\n"), count_of(all.out, "\n") - count_of(all.out, " rises "));
}

// Six extreme places are tried, where horizon formulas can divide by zero. The plus zone total is
// a count of sectors, not of bodies, so 14/36 has to appear at each of them.
TEST(SkyProgram, PolesEquatorAndDateLineGiveFiniteDisplays) {
  for (const char* latitude : {"90N", "90S", "0N"}) {
    for (const char* longitude : {"180W", "0E"}) {
      auto result = run_zodivane({"-YQ", "0", "-c", "2", "-qa", "3", "20", "2010", "12:00", "0", longitude,
                                  latitude, "-Zd", "-S", "-l", "-L0"});
      EXPECT_EQ(result.status, 0) << latitude << longitude;
      EXPECT_EQ(result.out.find("nan"), std::string::npos) << latitude << longitude;
      EXPECT_NE(result.out.find("Plus zones: 14/36 = 38.89%"), std::string::npos);
    }
  }
}

// A chart read from positions alone has no moment or place to search from, so "-Zd" finds nothing
// and "-l" places no body, printing 0/0 as 0.00%. The "-L" after them has to equal one run alone,
// which shows that the positions were not disturbed.
TEST(SkyProgram, AChartGivenByItsPositionsKeepsThemThroughTheSkyDisplays) {
  testsupport::TempDir dir;
  const std::string file = dir.file("positions.dat");
  ASSERT_EQ(run_zodivane(with_unpaged_sample_chart({"-o0", file})).status, 0);
  auto lines_alone = run_zodivane({"-YQ", "0", "-i", file, "-L"});
  auto after_sky = run_zodivane({"-YQ", "0", "-i", file, "-Zd", "-l", "-L"});
  ASSERT_EQ(after_sky.status, 0);
  EXPECT_NE(after_sky.out.find("No horizon events found.\n"), std::string::npos);
  EXPECT_NE(after_sky.out.find("Planets in plus zones: 0/0 = 0.00%"), std::string::npos);
  const size_t at = after_sky.out.find("Object :");
  // Stops here if the heading is missing, since taking a substring from a position not found would
  // throw.
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(after_sky.out.substr(at), lines_alone.out);
}

}  // namespace
