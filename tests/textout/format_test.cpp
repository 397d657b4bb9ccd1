// The formatters against hand-worked values: every carry, pad and separator.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/settings.h"
#include "data/tables.h"
#include "support/printed_text.h"
#include "textout/format.h"

namespace {

// Restores the settings the formatters read after each case.
class FormatTest : public ::testing::Test {
 protected:
  // These fixed values are the baseline that cases assume when they leave a setting alone.
  // ansi_color is not among them, so a case that turns it on has to turn it off itself.
  void TearDown() override {
    settings.position_mode = 0;
    settings.ansi_chars = 0;
    settings.date_dmy = false;
    settings.time_24h = false;
    show_seconds = false;
  }
};

// One row: mode goes to settings.position_mode and selects sign (0), hours and minutes (1) or
// decimal degrees (2); seconds goes to show_seconds, which in mode 2 gives seven decimals instead
// of three.
struct PositionCase {
  int mode;
  bool seconds;
  double deg;
  const char* expected;
};

// Rounding happens at the last unit shown, so 46.2 degrees, or 3.08 hours, reads 3h,05m without
// seconds but 3h,04m,48s with them. The carry wraps in hours too: 359.9 degrees is 23h 59.6m,
// which rounds up to 24h and prints as 0h,00m.
TEST_F(FormatTest, PositionsInEveryModeWithTheirCarries) {
  const PositionCase cases[] = {
      {0, false, 0.0, " 0Ari00"},     {0, false, 135.5, "15Leo30"},       {0, false, 29.99, "29Ari59"},
      {0, false, 29.9999, " 0Tau00"},  // carry through minutes, degrees and sign
      {0, false, 359.995, " 0Ari00"},  // past 360 and reduced
      {0, false, 345.25, "15Pis15"},  {0, true, 15.2920, "15Ari17'31\""}, {0, true, 59.99999, " 0Gem00'00\""},
      {1, false, 359.9, " 0h,00m"},   {1, false, 46.2, " 3h,05m"},        {1, false, 190.0, "12h,40m"},
      {1, true, 46.2, " 3h,04m,48s"}, {2, false, 123.4567, "123.457"},    {2, true, 123.4567, "123.4567000"},
      {2, false, 5.0, "  5.000"},
  };
  for (const PositionCase& c : cases) {
    settings.position_mode = c.mode;
    show_seconds = c.seconds;
    EXPECT_EQ(format_position(c.deg), std::string(c.expected))
        << "mode " << c.mode << " seconds " << c.seconds << " deg " << c.deg;
  }
}

// The sign has to come from the value and not from its whole degrees: -0.25 has zero whole degrees
// and still prints a minus. Zero counts as positive.
TEST_F(FormatTest, SignedAndUnsignedDegrees) {
  EXPECT_EQ(format_signed_degrees(23.4392), std::string("+23:26'"));
  EXPECT_EQ(format_signed_degrees(-5.5), std::string("- 5:30'"));
  EXPECT_EQ(format_signed_degrees(-0.25), std::string("- 0:15'"));
  EXPECT_EQ(format_signed_degrees(0.0), std::string("+ 0:00'"));
  EXPECT_EQ(format_signed_degrees(1.99999), std::string("+ 2:00'"));
  EXPECT_EQ(format_degrees(45.5), std::string(" 45:30'"));
  EXPECT_EQ(format_degrees(359.999), std::string("360:00'"));  // no reduction
  // With seconds on, the minutes are no longer rounded: 0.4392 degrees is 26.352 minutes, giving
  // 26 minutes and 21 seconds.
  show_seconds = true;
  EXPECT_EQ(format_signed_degrees(23.4392), std::string("+23:26'21\""));
  EXPECT_EQ(format_degrees(45.5), std::string(" 45:30'00\""));
}

TEST_F(FormatTest, DegreeSeparatorFollowsTheCharacterLevel) {
  settings.ansi_chars = 1;
  // The literal is split because a hex escape takes in every hex digit that follows it; joined up,
  // the 3 and 0 would become part of the escape.
  EXPECT_EQ(format_signed_degrees(-5.5), std::string("- 5\xF8"
                                                     "30'"));
  EXPECT_EQ(format_location(122.20, 47.36), std::string("122\xF8"
                                                        "20W 47\xF8"
                                                        "36N"));
  settings.ansi_chars = 2;
  EXPECT_EQ(format_signed_degrees(-5.5), std::string("- 5\x80"
                                                     "30'"));
  EXPECT_EQ(format_location(122.20, 47.36), std::string("122\x80"
                                                        "20W 47\x80"
                                                        "36N"));
  // The unsigned angle keeps the console degree sign at every special level.
  EXPECT_EQ(format_degrees(45.5), std::string(" 45\xF8"
                                              "30'"));
}

// Each row is formatted twice, against mdy with settings.date_dmy off and against dmy with it on.
struct DateCase {
  int month, day, year, style;
  const char* mdy;
  const char* dmy;
};

// Style -1 keeps the last two digits of the year without its sign, padded with a blank, so -44
// gives 44 and 2005 gives " 5". Day 0, day 123 and month -3 print as they are, since the formatter
// does no range check.
TEST_F(FormatTest, DatesInEveryStyleAndBothOrders) {
  const DateCase cases[] = {
      {1, 5, 1990, 3, "Jan  5, 1990", " 5- 1-1990"},
      {12, 21, 1998, 3, "Dec 21, 1998", "21-12-1998"},
      {1, 5, 1990, 2, "Jan  5 1990", " 5 Jan 1990"},
      {1, 5, -44, 2, "Jan  5  -44", " 5 Jan  -44"},
      {1, 5, 1990, 1, "January 5, 1990", "5 January 1990"},
      {9, 30, 2024, 1, "September 30, 2024", "30 September 2024"},
      {1, 5, -44, -1, " 1/ 5/44", " 5- 1-44"},
      {12, 31, 2005, -1, "12/31/ 5", "31-12- 5"},
      {10, 0, 2000, -1, "10/ 0/ 0", " 0-10- 0"},
      {1, 123, 1990, -1, " 1/123/90", "123- 1-90"},
      {-3, 9, 1990, -1, "-3/ 9/90", " 9--3-90"},
      {1, 5, 1990, 0, " 1/ 5/1990", " 5- 1-1990"},
      {7, 4, 776, 4, " 7/ 4/ 776", " 4- 7- 776"},
  };
  for (const DateCase& c : cases) {
    // Set again on every pass, because the previous row leaves the day-first order on.
    settings.date_dmy = false;
    EXPECT_EQ(format_date(c.month, c.day, c.year, c.style), std::string(c.mdy)) << c.mdy;
    settings.date_dmy = true;
    EXPECT_EQ(format_date(c.month, c.day, c.year, c.style), std::string(c.dmy)) << c.dmy;
  }
}

// Surplus minutes carry into the hour, which then wraps to one day: 25 h 75 min is 26:15, shown as
// 2:15.
TEST_F(FormatTest, ClocksAndTimesOnBothDials) {
  struct ClockCase {
    int hour, minute;
    const char* twelve;
    const char* twenty_four;
  };
  const ClockCase clocks[] = {
      {25, 75, " 2:15am", " 2:15"}, {0, 0, "12:00am", " 0:00"},   {12, 0, "12:00pm", "12:00"},
      {23, 59, "11:59pm", "23:59"}, {-1, 30, "11:30pm", "23:30"}, {11, 120, " 1:00pm", "13:00"},
  };
  for (const ClockCase& c : clocks) {
    settings.time_24h = false;
    EXPECT_EQ(format_clock(c.hour, c.minute), std::string(c.twelve));
    settings.time_24h = true;
    EXPECT_EQ(format_clock(c.hour, c.minute), std::string(c.twenty_four));
  }
  // The loop above ends on the 24-hour dial, while the times below expect am and pm.
  settings.time_24h = false;
  // t holds hours with the minutes as two decimals, so 17.57 is 17:57. Its sign covers both parts,
  // unlike format_clock, where hour -1 with minute 30 means 23:30.
  struct TimeCase {
    double t;
    const char* expected;
  };
  const TimeCase times[] = {
      {18.30, " 6:30pm"},  // 0.30 x 100 falls just short of 30 without the guard
      {9.30, " 9:30am"},  {10.45, "10:45am"}, {0.0, "12:00am"},
      {24.0, "12:00am"},  {-1.30, "10:30pm"},  // -1 h 30 m is 22:30 of the day before
      {17.57, " 5:57pm"},
  };
  for (const TimeCase& c : times) EXPECT_EQ(format_time(c.t), std::string(c.expected)) << c.t;
}

// Input is hours.minutes, positive west of Greenwich, so the printed sign is the opposite one;
// 10.3 means 10 h 30 min. Zero prints with a plus, and 24 hours is not wrapped.
TEST_F(FormatTest, ZonesReadAsOffsetsFromGreenwich) {
  EXPECT_EQ(format_zone(5.30), std::string("-5:30"));
  EXPECT_EQ(format_zone(-5.30), std::string("+5:30"));
  EXPECT_EQ(format_zone(0.0), std::string("+0:00"));
  EXPECT_EQ(format_zone(8.0), std::string("-8:00"));
  EXPECT_EQ(format_zone(-1.0), std::string("+1:00"));
  EXPECT_EQ(format_zone(10.3), std::string("-10:30"));
  EXPECT_EQ(format_zone(-24.0), std::string("+24:00"));
}

// Longitude comes first, positive for west, then latitude, positive for north; both are
// degrees.minutes, and zero falls to W and N.
TEST_F(FormatTest, Locations) {
  EXPECT_EQ(format_location(0.0, 0.0), std::string("  0:00W  0:00N"));
  EXPECT_EQ(format_location(122.20, 47.36), std::string("122:20W 47:36N"));
  EXPECT_EQ(format_location(-2.21, -33.52), std::string("  2:21E 33:52S"));
  EXPECT_EQ(format_location(-180.0, 90.0), std::string("180:00E 90:00N"));
  // 59.5 minutes and more print as 60, with no carry into the degrees.
  EXPECT_EQ(format_location(0.595, 10.597), std::string("  0:60W 10:60N"));
}

TEST_F(FormatTest, ColouredPositionsTakeTheElementOfTheUnroundedValue) {
  settings.ansi_color = true;
  const std::string text = testsupport::printed_text([] {
    print_position_colored(29.998);  // prints as 0 Taurus, coloured as Aries (fire)
    print_position_colored(100.0);   // Cancer: water
  });
  // TearDown leaves this setting alone, so without this line colour would stay on for later tests
  // in the same process.
  settings.ansi_color = false;
  EXPECT_EQ(text, "\x1b[1;31m 0Tau00\x1b[0m\x1b[1;34m10Can00\x1b[0m");
}

}  // namespace
