/*
 * Checks how typed text becomes numbers, and what the program says and does when input does not
 * fit. The parsing tests are tables run in this process, where the kind passed with a text decides
 * how it is read. Error reports and questions run in child processes, because they may end the
 * program and their output is compared stream by stream. Tests in this process that change a
 * global such as object_names affect later ones unless they put it back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "data/run_state.h"
#include "data/settings.h"
#include "support/child_process.h"
#include "io/input.h"
#include "io/messages.h"
#include "io/parse.h"
#include "io/strings.h"

namespace {

// The kind belongs to the case because the same text reads differently under each: "Mar" is 3 as a
// month, 5 as an object and 0 as a sign, where 0 means that no name matched.
struct NamedCase {
  const char* text;
  int kind;
  int expected;
};

// Names are read by their first three letters, each kind in its own list;
// everything else reads as its leading integer.
constexpr NamedCase NAMED_CASES[] = {
    {"sep", KIND_MONTH, 9},
    {"Se", KIND_MONTH, 0},  // two letters are never a name
    {"12", KIND_MONTH, 12},
    {"  DECEMBER \t", KIND_MONTH, 12},
    {"Mar", KIND_MONTH, 3},
    {"Mar", KIND_OBJECT, 5},
    {"Mar", KIND_SIGN, 0},
    {"sep", KIND_DAY, 0},
    {"31", KIND_DAY, 31},
    {"pLUTO", KIND_OBJECT, 10},
    {"ascendant", KIND_OBJECT, 21},
    {"S.Node", KIND_OBJECT, 17},
    {"Lilith", KIND_OBJECT, 17},
    {"east point", KIND_OBJECT, 20},
    {"sirius", KIND_OBJECT, 56},
    {"88", KIND_OBJECT, 88},  // out of the table's range: the callers check
    {"Qui", KIND_ASPECT, 10},
    {"bqn", KIND_ASPECT, 11},
    {"BQN", KIND_ASPECT, 11},
    {"ssx", KIND_ASPECT, 7},
    {"con", KIND_ASPECT, 1},
    {"reg", KIND_SYSTEM, 5},
    {"Placidus", KIND_SYSTEM, 0},
    {"equal", KIND_SYSTEM, 2},  // the first of "Equal" and "Equal (MC)"
    {"whole", KIND_SYSTEM, 12},
    {"null", KIND_SYSTEM, 14},
    {"leo", KIND_SIGN, 5},
    {"PISCES", KIND_SIGN, 12},
    {"dkgreen", KIND_COLOR, 2},
    {"DKGREEN", KIND_COLOR, 2},
    {"ltgray", KIND_COLOR, 7},
    {"red", KIND_COLOR, 9},
    {"white", KIND_COLOR, 15},
    {"500 BC", KIND_YEAR, -499},
    {"2000", KIND_YEAR, 2000},
    {"44BC", KIND_YEAR, -43},
    {"44 B.C.", KIND_YEAR, -43},
    {"44b", KIND_YEAR, -43},
    {"1 bc", KIND_YEAR, 0},
    {"-10", KIND_YEAR, -10},
    {"44BC", KIND_NUMBER, 44},  // the era suffix belongs to years only
    {"abc", KIND_MONTH, 0},
    {"", KIND_MONTH, 0},
    {"+5", KIND_DAY, 5},
    {"-7x", KIND_DAY, -7},
    {"99999999999999", KIND_DAY, 999999999},  // held within nine digits
    {"-99999999999999", KIND_DAY, -999999999},
    {"-99999999999999 BC", KIND_YEAR, 1000000000},
};

TEST(ParseNamedInt, TableOfCases) {
  // A year before the era becomes 1 minus its number, so "500 BC" is -499 and "1 bc" is 0, while a
  // plain "-10" stays -10. Limiting to nine digits comes first: the last case is held at
  // -999999999, and 1 minus that is 1000000000.
  for (const NamedCase& c : NAMED_CASES) {
    EXPECT_EQ(parse_named_int(c.text, c.kind), c.expected) << '"' << c.text << "\" kind " << c.kind;
  }
}

TEST(ParseNamedInt, FindsObject17ByBothNames) {
  // The table is shared by the whole process, so its entry is put back at the end. The checks
  // between are EXPECT and not ASSERT, which would return on failure and skip that step.
  const char* const saved = object_names[17];
  object_names[17] = "S.Node";
  EXPECT_EQ(parse_named_int("Lilith", KIND_OBJECT), 17);
  EXPECT_EQ(parse_named_int("s.node", KIND_OBJECT), 17);
  object_names[17] = saved;
}

// Times, zones and coordinates keep minutes in the two decimal places, so 18.30 is half past six
// in the evening and not 18.3 hours. West is positive for longitudes and zones, and south is
// negative for latitudes. Text that gives no number yields NO_VALUE, though a lone "-" reads as 0.
struct RealCase {
  const char* text;
  int kind;
  double expected;
};

// The kind also settles what a letter means: the "e" of "2e20" is east in a longitude, giving
// -2.20, but an exponent in the plain number "1.5e2", giving 150.
constexpr RealCase REAL_CASES[] = {
    {"6:30pm", KIND_TIME, 18.30},
    {"12:15am", KIND_TIME, 0.15},
    {"noon", KIND_TIME, 12.0},
    {"Midnight", KIND_TIME, 0.0},
    {"12pm", KIND_TIME, 12.0},
    {"11am", KIND_TIME, 11.0},
    {"6.30 P.M.", KIND_TIME, 18.30},
    {"18:30", KIND_TIME, 18.30},
    {"est", KIND_ZONE, 5.0},
    {"CET", KIND_ZONE, -1.0},
    {"lmt", KIND_ZONE, 24.0},
    {"nzt", KIND_ZONE, -11.3},
    {"5:30", KIND_ZONE, 5.30},
    {"x", KIND_ZONE, NO_VALUE},
    {"0W00", KIND_LONGITUDE, 0.0},
    {"2e20", KIND_LONGITUDE, -2.20},
    {"122W20", KIND_LONGITUDE, 122.20},
    {"33S52", KIND_LATITUDE, -33.52},
    {"47N36", KIND_LATITUDE, 47.36},
    {"-47.36", KIND_LATITUDE, -47.36},
    {"W20", KIND_LONGITUDE, 0.20},
    {"yes", KIND_DAYLIGHT, 1.0},
    {"Daylight", KIND_DAYLIGHT, 1.0},
    {"no", KIND_DAYLIGHT, 0.0},
    {"false", KIND_DAYLIGHT, 0.0},
    {"1", KIND_DAYLIGHT, 1.0},
    {"1.5e2", KIND_NUMBER, 150.0},
    {".5", KIND_NUMBER, 0.5},
    {"-", KIND_NUMBER, 0.0},
    {"+inf", KIND_NUMBER, 0.0},  // only plain decimal numbers are read
    {"0x10", KIND_NUMBER, 0.0},
    {"inf", KIND_NUMBER, NO_VALUE},
    {"nan", KIND_NUMBER, NO_VALUE},
    {"1e999", KIND_NUMBER, NO_VALUE},  // beyond a double: no number at all
    {"", KIND_NUMBER, NO_VALUE},
    {"   ", KIND_TIME, NO_VALUE},
    {"abc", KIND_NUMBER, NO_VALUE},
};

TEST(ParseRealValue, TableOfCases) {
  for (const RealCase& c : REAL_CASES) {
    // Values such as 18.30 have no exact binary form and may come out of an addition, so they are
    // compared within a tolerance.
    EXPECT_NEAR(parse_real_value(c.text, c.kind), c.expected, 1e-9) << '"' << c.text << "\" kind " << c.kind;
  }
}

TEST(ParseValues, LongTextsAreReadWhole) {
  // The suffix stands more than 10000 characters into the text; if the text were cut before it,
  // the year would read as 44 instead of -43.
  const std::string long_year = std::string(5000, ' ') + "44" + std::string(5000, ' ') + "BC";
  EXPECT_EQ(parse_named_int(long_year.c_str(), KIND_YEAR), -43);
  const std::string long_number = "1." + std::string(10000, '5');
  EXPECT_NEAR(parse_real_value(long_number.c_str(), KIND_NUMBER), 1.5555555555, 1e-9);
}

TEST(ProgramBaseName, TableOfCases) {
  const std::pair<const char*, const char*> cases[] = {
      {"dir/prog.x", "prog"},
      {"prog", "prog"},
      {"/usr/local/bin/zodivane", "zodivane"},
      {".hidden", ".hidden"},
      {"a/b.c.d", "b.c"},
      {"dir.x/prog", "prog"},
      {"", ""},
      {"dir/", ""},
      {"dir\\prog.exe", "dir\\prog"},
  };
  // Everything up to the last slash goes first and then the last extension, so "a/b.c.d" leaves
  // "b.c" and the dot in "dir.x/prog" does not count. A leading dot is part of the name, and a
  // backslash is no separator.
  for (const auto& [path, base] : cases) EXPECT_STREQ(program_base_name(path), base) << path;
}

TEST(PersistString, KeepsWordsOrCopiesAndIsNeverNull) {
  char word[] = "Chart name";
  args_persist = true;
  // While args_persist is set the caller's own pointer comes back, so the words must outlive every
  // use of it.
  EXPECT_EQ(persist_string(word), word);
  args_persist = false;
  const char* kept = persist_string(word);
  EXPECT_NE(kept, word);
  // The new text takes 10 bytes with its terminator and fits the 11 of the array. The kept copy
  // must not change with it.
  std::strcpy(word, "overwrite");
  EXPECT_STREQ(kept, "Chart name");
  ASSERT_NE(persist_string(nullptr), nullptr);
  EXPECT_STREQ(persist_string(nullptr), "");
}

// The messages of the switch errors; outside the prompt loop each ends the
// program with status 1.
TEST(ErrorReports, MessagesAndStatus) {
  struct ReportCase {
    // The call is wrapped so that it runs only inside the child; made here it would end the test
    // program.
    std::function<void()> report;
    const char* expected;
  };
  const ReportCase cases[] = {
      {[] { report_too_few("qa"); }, "Zodivane: Too few options to switch -qa\n"},
      {[] { report_out_of_range(12, "w"); }, "Zodivane: Value 12 passed to switch -w out of range.\n\n"},
      {[] { report_not_allowed("X"); }, "Zodivane: The switch -X is not allowed now.\n\n"},
      {[] { report_unknown_switch("=Nonsense"); }, "Zodivane: Unknown switch '=Nonsense'\n"},
      {[] { report_error("File out.txt can not be created."); },
       "Zodivane: File out.txt can not be created.\n"},
  };
  for (const ReportCase& c : cases) {
    const auto result = childtest::run_in_child(c.report);
    EXPECT_EQ(result.status, 1) << c.expected;
    EXPECT_EQ(result.err, c.expected);
    EXPECT_EQ(result.out, "");
  }
}

TEST(ErrorReports, ReturnInsideThePromptLoopAndWithExitsDisabled) {
  for (int no_exit = 0; no_exit <= 1; ++no_exit) {
    const auto result = childtest::run_in_child([no_exit] {
      // Each round sets just one of the two switches, to show that either alone makes a report
      // return to its caller.
      settings.prompt_loop = no_exit == 0;
      settings.no_exit = no_exit == 1;
      report_unknown_switch("n");
      std::printf("returned");
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "Zodivane: Unknown switch 'n'\n");
    EXPECT_EQ(result.out, "returned");
  }
}

TEST(ErrorReports, WarningsCarryOn) {
  const auto result = childtest::run_in_child([] {
    // Position -1 selects the "not found" message, and 4096 is reported as a failed seek. Both
    // return, so the lines after them run.
    report_ephemeris_error("LRZ5_18", -1);
    report_ephemeris_error("LRZ5_18", 4096);
    // A size that cannot be met gives a message and a null pointer without ending the program, so
    // callers have to check the result.
    void* block = allocate_memory(-1, "grid");
    std::printf("%s", block == nullptr ? "none" : "block");
    std::free(allocate_memory(16, "grid"));
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "Ephemeris file LRZ5_18 not found.\n\n"
            "Seek error in file LRZ5_18 at position 4096.\n\n"
            "Zodivane: Not enough memory for grid (-1 bytes).\n");
  EXPECT_EQ(result.out, "none");
}

TEST(ReadInputLine, CutsLineEndsAndOverlongLines) {
  const std::string long_line(300, 'x');
  const auto result = childtest::run_in_child(
      [] {
        // No size is passed to read_input_line, so a buffer for it needs the full INPUT_LINE_SIZE.
        char buffer[INPUT_LINE_SIZE];
        read_input_line("First", buffer);
        std::printf("[%s]\n", buffer);
        read_input_line("Second", buffer);
        std::printf("[%zu]\n", std::strlen(buffer));
        read_input_line("Third", buffer);
        std::printf("[%s]\n", buffer);
      },
      "abc\r\n" + long_line + "\nlast");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "First > [abc]\nSecond > [254]\nThird > [last]\n");
}

TEST(ReadInputLine, EndOfInputLeavesWithStatus2EvenWithExitsDisabled) {
  for (int no_exit = 0; no_exit <= 1; ++no_exit) {
    const auto result = childtest::run_in_child([no_exit] {
      // Unlike "q" at the scrolling prompt, the end of input leaves even with exits disabled,
      // since no further answer can come.
      settings.no_exit = no_exit == 1;
      char buffer[INPUT_LINE_SIZE];
      read_input_line("Input command line", buffer);
      std::printf("returned");
    });
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "Input command line > \nZodivane 5.40 exited.\n");
    EXPECT_EQ(result.err, "");
  }
}

TEST(AskValues, RepeatTheQuestionUntilTheAnswerFits) {
  const auto result = childtest::run_in_child(
      [] {
        // "13" is out of range and "foo" reads as 0, so the month is asked three times before
        // "sep" gives 9. "25" fails for the zone and "pst" gives 8. The questions go to standard
        // output and the complaints to the error stream.
        const int month = ask_int("Month", 1, 12, KIND_MONTH);
        const double zone = ask_real("Zone", -24.0, 24.0, KIND_ZONE);
        std::printf("\n%d %.2f\n", month, zone);
      },
      "13\nfoo\nsep\n25\npst\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Month > Month > Month > Zone > Zone > \n9 8.00\n");
  EXPECT_EQ(result.err,
            "Value 13 out of range from 1 to 12.\n"
            "Value 0 out of range from 1 to 12.\n"
            "Value 25 out of range from -24 to 24.\n");
}

}  // namespace
