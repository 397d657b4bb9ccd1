// The text wheel as users meet it: a chart of given positions and cusps.
#include <string>
#include <vector>

#include "textcharts/aspect_lists_fixture.h"
#include "textcharts/wheel_fixture.h"

namespace {

using wheeltest::BLANK;
using wheeltest::cells;
using wheeltest::RULE;

// Cusps every 30 degrees from 20 Pisces, so that the 1st house holds 0 Aries;
// two planets either side of 0 Aries, a full 2nd house, a retrograde Saturn.
const std::initializer_list<GivenPosition> CHART = {
    {"Nad", 20, "Gem", 0.0},
    {"5th", 20, "Can", 0.0},
    {"6th", 20, "Leo", 0.0},
    {"Des", 20, "Vir", 0.0},
    {"8th", 20, "Lib", 0.0},
    {"9th", 20, "Sco", 0.0},
    {"Sun", 5, "Ari", 0.0},
    {"Moo", 25, "Pis", 0.0},
    {"Mer", 25, "Ari", 0.0},
    {"Ven", 0, "Tau", 0.0},
    {"Mar", 5, "Tau", 0.0},
    {"Jup", 0, "Gem", 0.0},
    {"Sat", 10, "Can", 0.0, 0, 0.0, -0.05},
    {"Ura", 15, "Can", 0.0},
    {"Nep", 25, "Vir", 0.0},
    {"Plu", 0, "Aqu", 0.0},
};
const std::vector<std::string> PLANETS = {"-R0",     "Sun",    "Moon",   "Mercury", "Venus", "Mars",
                                          "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

using testsupport::joined;

TEST(WheelProgram, SpillsSortsAndReversesTheLowerHouses) {
  auto result = run_chart(CHART, joined(PLANETS, {"-w", "2"}));
  const std::string centre(29, ' ');
  EXPECT_EQ(result.out, "+-------<11>20Cap00----<10>20Sag00-----<9>20Sco00-----------+\n" +
                            cells({" Plu  0Aqu00  ", BLANK, BLANK, BLANK}) +
                            cells({BLANK, BLANK, BLANK, BLANK}) + "<12>20Aqu00----|" + RULE + "-" + RULE +
                            "|-----20Lib00<8>\n" + cells({BLANK, centre, BLANK}) +
                            cells({BLANK, "     Zodivane 5.40 chart     ", " Nep 25Vir00  "}) +
                            "<1>20Pis00-----|      No time or space.      |-----20Vir00<7>\n" +
                            cells({" Moo 25Pis00  ", centre, BLANK}) +
                            cells({" Sun  5Ari00  ", centre, BLANK}) + "<2>20Ari00-----|" + RULE + "-" +
                            RULE + "|-----20Leo00<6>\n" +
                            cells({" Mer 25Ari00  ", " Mar  5Tau00  ", " Ura 15Can00  ", BLANK}) +
                            cells({" Ven  0Tau00  ", " Jup  0Gem00  ", " Sat 10Can00r ", BLANK}) +
                            "+-----------20Tau00<3>-----20Gem00<4>-----20Can00<5>--------+\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(WheelProgram, ReversedOrderAndVedicLayout) {
  auto result = run_chart(CHART, joined(PLANETS, {"-w0", "2"}));
  EXPECT_NE(result.out.find(cells({" Mer 25Ari00  ", " Mar  5Tau00  ", " Sat 10Can00r ", BLANK})),
            std::string::npos)
      << result.out;
  result = run_chart(CHART, joined(PLANETS, {"-w", "1", "-J"}));
  EXPECT_EQ(result.out.substr(0, 186),
            "+-------<1> 0Ari00-----<2> 0Tau00------<3> 0Gem00-----------+\n" +
                cells({" Moo 25Pis00  ", " Sun  5Ari00  ", " Ven  0Tau00  ", " Jup  0Gem00  "}) +
                "<12> 0Pis00----|" + RULE + "-" + RULE + "|----- 0Can00<4>\n");
}

TEST(WheelProgram, TheKAnswerSwitchesToLineCharactersAtOnce) {
  // Two lines to a page: after the "k" answer at the first pause every frame
  // character is a line-drawing one, from the first vertical line on.
  auto result = run_chart(CHART, joined(PLANETS, {"-w", "1", "-YQ", "2"}), "k\n\n\n\n\n\n\n\n\n");
  EXPECT_EQ(result.out.substr(0, 9), "+-------<");
  std::string rest = after_first_pause(result.out);
  ASSERT_FALSE(rest.empty()) << result.out;
  for (char plain : {'+', '-', '|'}) EXPECT_EQ(rest.find(plain), std::string::npos) << rest;
  EXPECT_NE(rest.find("\xB3"), std::string::npos);
  EXPECT_NE(rest.find("\xC5"), std::string::npos);
  EXPECT_NE(rest.find("\xD9"), std::string::npos);  // the bottom-right corner
}

TEST(WheelProgram, SecondsWidenTheFrame) {
  auto result = run_chart(CHART, joined(PLANETS, {"-w", "-b0"}));
  ASSERT_EQ(result.status, 0) << result.err;
  size_t start = 0;
  int lines = 0;
  for (size_t end; (end = result.out.find('\n', start)) != std::string::npos; lines++) {
    EXPECT_EQ(end - start, 77u) << result.out.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_EQ(lines, 4 * 4 + 5);
}

}  // namespace

namespace {

// A clock time before midnight of the given date belongs to the day before:
// the centre shows the day the moment falls in, as the chart header does.
TEST(WheelProgram, CentreDateIsTheDayTheMomentFallsIn) {
  struct Case {
    const char* time;
    const char* line;
  };
  const Case cases[] = {
      {"-1:30", "|   Fri Dec 31 1999 10:30pm   |"},
      {"12:00", "|   Sat Jan  1 2000 12:00pm   |"},
  };
  for (const Case& c : cases) {
    auto result =
        testsupport::run_zodivane({"-qa", "1", "1", "2000", c.time, "0", "0E0", "0N0", "-w", "-YQ", "0"});
    EXPECT_EQ(result.status, 0) << c.time;
    EXPECT_NE(result.out.find(c.line), std::string::npos) << c.time << "\n" << result.out;
  }
}

// Universal time before midnight: early clock times east of Greenwich give a
// universal time on the day before, with its own minutes.
TEST(WheelProgram, UniversalTimeBeforeMidnightKeepsItsMinutes) {
  struct Case {
    const char* time;
    const char* zone;
    const char* line;
  };
  const Case cases[] = {
      {"0:15", "-5", "UT: 19:15,"},  // 4h45m before midnight
      {"0:15", "-1", "UT: 23:15,"}, {"1:15", "-0:30", "UT:  0:45,"},
      {"-1:30", "0", "UT: 22:30,"}, {"23:50", "12", "UT: 11:50,"},  // past midnight: the next day
      {"0:00", "0", "UT:  0:00,"},
  };
  for (const Case& c : cases) {
    auto result =
        testsupport::run_zodivane({"-qa", "1", "1", "2000", c.time, c.zone, "0E0", "0N0", "-w", "-YQ", "0"});
    EXPECT_EQ(result.status, 0) << c.time << " " << c.zone;
    EXPECT_NE(result.out.find(c.line), std::string::npos) << c.time << " " << c.zone << "\n" << result.out;
  }
}

}  // namespace
