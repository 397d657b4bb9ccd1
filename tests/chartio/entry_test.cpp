// Chart entry as users meet it: the questions on standard input, the
// special chart names and the chart files, good and bad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::RunResult;

// Working folder of the file tests. Naming files relative to it lets the expected warnings hold a
// bare name such as 'nothere.dat', wherever the tests are built.
const std::string DATA = std::string(ZDVN_TEST_DATA) + "/chartio/data/";

// The banner and the questions below are compared byte for byte, padding and trailing spaces
// included, so a change of wording in the program needs the same change here.
const char* const BANNER =
    "** Zodivane version 5.40 (See '-Hc' switch for copyrights and credits.) **\n"
    "   Invoke as 'zodivane -H' for list of command line options.\n";
const char* const MONTH = "Enter month for chart (e.g. '8' 'Aug') > ";
const char* const DAY = "Enter day   for chart (e.g. '1' '31')  > ";
const char* const YEAR = "Enter year  for chart (e.g. '1995')    > ";
const char* const TIME = "Enter time  for chart (e.g. '18:30' '6:30pm')   > ";
const char* const DAYLIGHT = "Enter if Daylight time in effect (e.g. 'y' '1') > ";
const char* const ZONE = "Enter time zone (e.g. '5' 'ET' for Eastern)     > ";
const char* const LONGITUDE = "Enter Longitude of place (e.g. '122W20') > ";
const char* const LATITUDE = "Enter Latitude  of place (e.g. '47N36')  > ";
const char* const NAME = "Enter name or title for chart  > ";
const char* const PLACE = "Enter name of city or location > ";

// The input goes in as one block, one answer to a line. It is not echoed into the captured output,
// so questions follow one another there without line breaks, and the tests build what they expect
// by joining the question strings.
RunResult run_with_input(const std::vector<std::string>& words, const std::string& input) {
  RunOptions options;
  options.input = input;
  return run_zodivane(words, options);
}

RunResult run_in_data(const std::vector<std::string>& words) {
  RunOptions options;
  options.cwd = DATA;
  return run_zodivane(words, options);
}

TEST(InteractiveEntry, AsksEveryQuestionAndRepeatsAfterBadAnswers) {
  // Twelve answers for ten questions: "13" is refused as a month and "xyz" as a zone, and each
  // costs one more line. The month is then given as a name and the time in the 12-hour form, to
  // show that they mean the same as 8 and 18:30 below.
  RunResult typed =
      run_with_input({}, "13\naug\n1\n1995\n6:30pm\nn\nxyz\n5\n122W20\n47N36\nJane Doe\nSeattle, WA\n");
  RunResult given = run_zodivane(
      {"-qb", "8", "1", "1995", "18:30", "0", "5", "122W20", "47N36", "-zi", "Jane Doe", "Seattle, WA"});
  ASSERT_EQ(given.status, 0);
  std::string questions = std::string(BANNER) + MONTH + MONTH + DAY + YEAR + TIME + DAYLIGHT + ZONE + ZONE +
                          LONGITUDE + LATITUDE + NAME + PLACE + "\n";
  // The newline that ends the questions parts them from the listing, which must equal that of the
  // chart given by switches.
  EXPECT_EQ(typed.out, questions + given.out);
  // A zone that can't be read is reported as the value 10000, which lies outside any zone's range.
  EXPECT_EQ(typed.err,
            "Value 13 out of range from 1 to 12.\n"
            "Value 10000 out of range from -24 to 24.\n");
  EXPECT_EQ(typed.status, 0);
}

TEST(InteractiveEntry, WarnsOfFirstCenturyYearsAndFiftyMinuteZones) {
  // Both oddities only warn: the input holds no spare answers, so asking again would shift the
  // ones that follow. Zones are hours and minutes as H.MM, so 5.5 means 5:50, not five and a half
  // hours. The two empty lines leave name and place blank.
  RunResult r = run_with_input({}, "8\n1\n95\n18:30\nn\n5.5\n122W20\n47N36\n\n\n");
  EXPECT_EQ(r.err,
            "Assuming first century A.D. is really meant instead of 1995.\n"
            "Assuming unusual zone of 50 minutes after the hour instead of 30.\n");
  // The year and the zone stay as typed.
  EXPECT_NE(r.out.find("Aug  1, 95  6:30pm (ST -5:50 GMT)"), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0);
}

TEST(InteractiveEntry, AsksAgainForA29FebruaryOfACommonYear) {
  // The first 29 passes because the year isn't known yet. Once 2001 is typed the day is asked
  // again, not the year, and the next 29 is refused at once; 28 then stands. That gives the order
  // day, year, day, day below.
  RunResult r = run_with_input({}, "2\n29\n2001\n29\n28\n12:00\nn\n5\n122W20\n47N36\n\n\n");
  std::string questions = std::string(BANNER) + MONTH + DAY + YEAR + DAY + DAY + TIME + DAYLIGHT + ZONE +
                          LONGITUDE + LATITUDE + NAME + PLACE + "\n";
  EXPECT_EQ(r.out.substr(0, questions.size()), questions);
  // The first warning tells why the day is asked again, the second refuses
  // the 29th typed once more.
  EXPECT_EQ(r.err, "Value 29 out of range from 1 to 28.\nValue 29 out of range from 1 to 28.\n");
  EXPECT_NE(r.out.find("Wed Feb 28, 2001 12:00pm"), std::string::npos) << r.out;
  // In a leap year the 29th stands.
  RunResult leap = run_with_input({}, "2\n29\n2000\n12:00\nn\n5\n122W20\n47N36\n\n\n");
  EXPECT_EQ(leap.err, "");
  EXPECT_NE(leap.out.find("Tue Feb 29, 2000 12:00pm"), std::string::npos) << leap.out;
}

TEST(InteractiveEntry, OldStyleSkipsDaylightNameAndPlace) {
  // Seven answers for seven questions: if one more were asked, the input would run out and the
  // status would be 2 instead of 0.
  RunResult r = run_with_input({"-Yo"}, "8\n1\n1995\n18:30\n5\n122W20\n47N36\n");
  std::string questions =
      std::string(BANNER) + MONTH + DAY + YEAR + TIME + ZONE + LONGITUDE + LATITUDE + "\n";
  EXPECT_EQ(r.out.substr(0, questions.size()), questions);
  EXPECT_EQ(r.status, 0);
}

TEST(InteractiveEntry, EndOfInputLeavesWithStatus2) {
  // The input ends before the first answer, after the day, and at the very last question, where
  // only the place is lacking. Even then no chart is cast.
  for (const char* input : {"", "8\n1\n", "8\n1\n1995\n18:30\nn\n5\n122W20\n47N36\nJane\n"}) {
    RunResult r = run_with_input({}, input);
    EXPECT_EQ(r.status, 2) << input;
    const std::string tail = "\nZodivane 5.40 exited.\n";
    // Without this check a shorter output would make the unsigned subtraction below wrap round,
    // and substr would throw.
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_EQ(r.out.find("Body"), std::string::npos);
  }
}

TEST(InteractiveEntry, QuestionsStayOnTheConsoleWhileTheChartGoesToTheRedirectFile) {
  testsupport::TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.input = "8\n1\n1995\n18:30\nn\n5\n122W20\n47N36\nJane\nSeattle\n";
  RunResult r = run_zodivane({"-os", "out.txt"}, options);
  EXPECT_EQ(r.status, 0);
  // The whole output is compared, not just its start, so a listing that leaked to the console
  // would fail here.
  EXPECT_EQ(r.out, std::string(BANNER) + MONTH + DAY + YEAR + TIME + DAYLIGHT + ZONE + LONGITUDE + LATITUDE +
                       NAME + PLACE + "\n");
  // Searching backwards from position 0 can match only at the start, so this asks whether the file
  // begins with the chart's header.
  EXPECT_EQ(dir.read("out.txt").rfind("Zodivane 5.40 chart for Jane\n", 0), 0u) << dir.read("out.txt");
}

TEST(InteractiveEntry, TypedNamesOutliveTheAnswerBuffer) {
  // Asked for while the command line's words are kept uncopied: the name and
  // place must still be copies of the answers.
  RunResult r =
      run_with_input({"-i", "tty", "-v"}, "8\n1\n1995\n18:30\nn\n5\n122W20\n47N36\nJane\nSeattle\n");
  EXPECT_NE(r.out.find("chart for Jane\nTue Aug  1, 1995  6:30pm (ST -5:00 GMT) Seattle 122:20W"),
            std::string::npos)
      << r.out;
}

TEST(SpecialChartNames, NulKeepsTheChartAndSetTakesTheLastAction) {
  // Without name and place the header fits on one line, so the first line is all that is compared.
  // If there were no newline, npos + 1 would give 0 and the comparison would fail on an empty
  // string.
  RunResult nul = run_zodivane({"-i", "nul"});
  EXPECT_EQ(nul.out.substr(0, nul.out.find('\n') + 1),
            "Zodivane 5.40 chart for Sat Jan  1, 2000 12:00pm (ST -8:00 GMT) 122:20W 47:36N\n");
  RunResult set = run_zodivane({"-i", "set"});
  EXPECT_EQ(set.out.substr(0, set.out.find('\n') + 1),
            "Zodivane 5.40 chart for Mon Dec 21, 1998  5:57pm (ST -8:00 GMT) 122:20W 47:36N\n");
}

TEST(ChartFiles, OldStyleChartInfoReadsLikeTheSameChartGiven) {
  RunResult file = run_in_data({"-i", "old_info.dat"});
  // The data file and the sample chart must describe the same moment and place; a change to one
  // needs the same change to the other.
  RunResult given = run_zodivane(testsupport::with_sample_chart());
  EXPECT_EQ(file.err, "");
  EXPECT_EQ(file.out, given.out);
}

TEST(ChartFiles, BadFilesAreRefusedWithTheirWarning) {
  struct Case {
    const char* file;
    const char* err;
  };
  // The number in brackets is a character code: 35 is '#', 0 a NUL byte, and -1 marks the end of
  // an empty file. Files that pass as old style are then refused for their values, with one
  // warning for a bad month, day or minute and for a missing line alike.
  const Case cases[] = {
      {"hash_first.dat", "The chart info file is not in any valid format (character 35).\n"},
      {"empty.dat", "The chart info file is not in any valid format (character -1).\n"},
      {"binary.dat", "The chart info file is not in any valid format (character 0).\n"},
      {"old_info_month13.dat", "Values in old style chart info file are out of range.\n"},
      {"old_info_truncated.dat", "Values in old style chart info file are out of range.\n"},
      {"old_info_feb29.dat", "Values in old style chart info file are out of range.\n"},
      {"old_info_bad_minutes.dat", "Values in old style chart info file are out of range.\n"},
  };
  for (const Case& c : cases) {
    // The action is skipped and the refusal is a failure of the run.
    RunResult r = run_in_data({"-i", c.file});
    EXPECT_EQ(r.err, c.err) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_EQ(r.status, 1) << c.file;
  }
  // In the prompt loop only the cycle ends: the next line is asked for.
  RunOptions loop;
  loop.cwd = DATA;
  loop.input = "-i hash_first.dat\n.\n";
  RunResult looped = run_zodivane({"-Q0"}, loop);
  EXPECT_EQ(looped.err, "The chart info file is not in any valid format (character 35).\n");
  // Status 2 comes from leaving the loop with "."; the refused file alone would have given 1, as
  // above.
  EXPECT_EQ(looped.status, 2);
  // Each prompt shows one '>': the first takes the "-i" line, the second the ".". A loop that
  // stopped at the refusal would show just one.
  EXPECT_EQ(std::count(looped.out.begin(), looped.out.end(), '>'), 2) << looped.out;
  RunResult missing = run_in_data({"-i", "nothere.dat"});
  EXPECT_EQ(missing.err, "Zodivane: File 'nothere.dat' not found.\n");
  EXPECT_EQ(missing.status, 1);
  RunResult failing = run_in_data({"-i", "command_fails.dat"});
  EXPECT_EQ(failing.out, "");
  EXPECT_EQ(failing.status, 1);
}

TEST(ChartFiles, DamagedPositionFilesReadAsFarAsTheyGo) {
  // Unlike chart info files, these are not refused when cut short or garbled: the run succeeds and
  // lists a chart. The header has no date because the file gives positions, not a moment.
  for (const char* file : {"old_positions_truncated.dat", "old_positions_binary.dat"}) {
    RunResult r = run_in_data({"-i", file});
    EXPECT_EQ(r.status, 0) << file;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "Zodivane 5.40 chart (No time or space)\n") << file;
  }
  // The Sun, the one whole entry of the truncated file, is in place.
  RunResult r = run_in_data({"-i", "old_positions_truncated.dat"});
  EXPECT_NE(r.out.find("Sun :  9Leo14"), std::string::npos) << r.out;
}

TEST(ChartFiles, OversizedFilesStayInBoundedMemory) {
  testsupport::TempDir dir;
  // The month is a number of 200001 digits and is refused like month 13.
  dir.write("huge_info.dat", "8" + std::string(200000, '9') + "\n1\n1995\n18.30\n5\n122.2\n47.36\n");
  // The leading 'S' gets the noise past the check that refuses unknown formats, so it is read as
  // positions.
  std::string noise = "S";
  // 7919 is odd, so every 256 steps run through all byte values once, NUL and newline included,
  // and the noise is the same on each run. The largest product, about 2.4 billion, still fits in
  // 32 unsigned bits.
  for (unsigned i = 0; i < 300000; ++i) noise += static_cast<char>((i * 7919u) % 256u);
  dir.write("huge_positions.dat", noise);
  RunOptions options;
  options.cwd = dir.path();
  RunResult info = run_zodivane({"-i", "huge_info.dat"}, options);
  EXPECT_EQ(info.err, "Values in old style chart info file are out of range.\n");
  EXPECT_EQ(info.status, 1);
  RunResult positions = run_zodivane({"-i", "huge_positions.dat"}, options);
  EXPECT_EQ(positions.status, 0);
}

}  // namespace
