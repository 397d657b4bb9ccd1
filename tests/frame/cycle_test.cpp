/*
 * Exercises the parts of a program cycle: splitting a typed line into words, ending the program,
 * clearing state between cycles, running a macro text and carrying out a whole action. Cases that
 * may exit or that fill the chart slots run in child processes, whose status and output are
 * compared. Charts move between slots: a macro begins from SLOT_MAIN, works in SLOT_CURRENT and
 * leaves its result in SLOT_MAIN.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "support/child_process.h"
#include "frame/cycle.h"
#include "interpret/phrases.h"
#include "io/console.h"
#include "io/exit.h"
#include "support/run_program.h"

namespace {

std::vector<std::string> split(std::string text) {
  std::vector<char> line(text.begin(), text.end());
  line.push_back('\0');
  // Two extra places hold the program name that comes first and the null pointer that ends the
  // list, as in argv.
  char* words[MAX_LINE_WORDS + 2];
  const int count = split_command_line(line.data(), words);
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.emplace_back(words[i]);
  EXPECT_EQ(words[count], nullptr);
  return result;
}

using Words = std::vector<std::string>;

TEST(SplitCommandLine, TableOfCases) {
  // An empty line still gives one word, the program name. In the last case, bytes such as 0xC3 are
  // negative where char is signed and must not count as control characters; its literal is split
  // because a d right after \x96 would be read as another hex digit.
  const std::pair<const char*, Words> cases[] = {
      {"", {"Zodivane"}},
      {"   \t ", {"Zodivane"}},
      {"-v", {"Zodivane", "-v"}},
      {"  -qa\t8 1  1995 ", {"Zodivane", "-qa", "8", "1", "1995"}},
      {"-zi \"John Smith\" \"Seattle, WA\"", {"Zodivane", "-zi", "John Smith", "Seattle, WA"}},
      // A quote opens a word only at its start and closes it anywhere.
      {"ab\"cd ef", {"Zodivane", "ab\"cd", "ef"}},
      {"\"ab\"cd", {"Zodivane", "ab", "cd"}},
      {"\"\" x", {"Zodivane", "", "x"}},
      {"\"open to the end", {"Zodivane", "open to the end"}},
      {"\"tab\tinside\"", {"Zodivane", "tab\tinside"}},
      // A line ends at its first control character other than the tab.
      {"-v\r\n-a", {"Zodivane", "-v"}},
      {"-v\x01-a -w", {"Zodivane", "-v"}},
      {"\xc3\x96"
       "d"
       "\xc3\xb6"
       "n",
       {"Zodivane",
        "\xc3\x96"
        "d"
        "\xc3\xb6"
        "n"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(split(line), expected) << '"' << line << '"';
}

TEST(SplitCommandLine, ThirtyWordsAtMost) {
  std::string line;
  Words expected = {"Zodivane"};
  for (int i = 1; i <= 31; ++i) {
    line += "w" + std::to_string(i) + " ";
    if (i <= 30) expected.push_back("w" + std::to_string(i));
  }
  const auto result = childtest::run_in_child([&] {
    const Words words = split(line);
    std::printf("%zu %s", words.size(), words.back().c_str());
  });
  EXPECT_EQ(result.out, "31 w30");
  EXPECT_EQ(result.err, "Too many items - rest of line ignored.\n");
  EXPECT_EQ(split(line.substr(0, line.rfind("w31"))), expected);  // 30 words: no warning needed
}

TEST(ExitProgram, StatusesAndTheExitMessage) {
  struct ExitCase {
    int code;
    bool prompt_loop;
    bool no_exit;
    bool color;
    int status;
    const char* out;
  };
  // Code -1 is an error: it ends the program with status 1, or returns in the prompt loop. Code 2
  // prints the message and exits even in the loop. With no_exit all three codes return. With
  // colour on, the reset sequence comes last, even when code 0 has no message.
  const ExitCase cases[] = {
      {0, false, false, false, 0, ""},
      {-1, false, false, false, 1, ""},
      {2, false, false, false, 2, "\nZodivane 5.40 exited.\n"},
      {2, true, false, false, 2, "\nZodivane 5.40 exited.\n"},
      {-1, true, false, false, 0, "returned"},  // an error in the loop ends the cycle only
      {0, false, true, false, 0, "returned"},
      {2, false, true, false, 0, "returned"},
      {-1, false, true, false, 0, "returned"},
      {2, false, false, true, 2, "\x1b[1;37m\nZodivane 5.40 exited.\n\x1b[0m"},
      {0, false, false, true, 0, "\x1b[0m"},
  };
  for (const ExitCase& c : cases) {
    const auto result = childtest::run_in_child([&] {
      settings.prompt_loop = c.prompt_loop;
      settings.no_exit = c.no_exit;
      settings.ansi_color = c.color;
      exit_program(c.code);
      // Reached only if exit_program came back; the child then ends with status 0, so this text
      // tells a return from an exit with code 0.
      std::printf("returned");
    });
    EXPECT_EQ(result.status, c.status) << c.code << c.prompt_loop << c.no_exit;
    EXPECT_EQ(result.out, c.out) << c.code << c.prompt_loop << c.no_exit;
  }
}

TEST(ResetCycleState, ClearsTheSelectionsAndKeepsTheRest) {
  Settings saved = settings;
  // The flags are walked as 42 neighbouring bools starting at show_listing, so both loops depend
  // on the order and number of those members in Settings.
  bool* flags = &settings.show_listing;
  for (int i = 0; i < 42; ++i) flags[i] = true;
  settings.progress = settings.interpret = true;
  settings.day_offset = 40;
  settings.relationship = -3;
  settings.wheel_rows = 7;
  settings.arabic_parts = 'z';
  settings.prompt_loop = true;
  text_printed = chart_given = progressed_search = true;
  redirect_file_name = "out.txt";
  reset_cycle_state();
  for (int i = 0; i < 42; ++i) EXPECT_FALSE(flags[i]) << i;
  EXPECT_FALSE(settings.progress);
  EXPECT_FALSE(settings.interpret);
  EXPECT_EQ(settings.day_offset, 0);
  EXPECT_EQ(settings.relationship, 0);
  EXPECT_FALSE(text_printed);
  EXPECT_FALSE(chart_given);
  EXPECT_EQ(redirect_file_name, nullptr);
  // Display parameters, the program flow and the searches' flag carry over.
  EXPECT_EQ(settings.wheel_rows, 7);
  EXPECT_EQ(settings.arabic_parts, 'z');
  EXPECT_TRUE(settings.prompt_loop);
  EXPECT_TRUE(progressed_search);
  // progressed_search lies outside Settings and survives the reset, so it is cleared separately;
  // the other globals set above were already cleared by the reset itself.
  settings = saved;
  progressed_search = false;
}

TEST(RunSwitchString, UndefinedMacroDoesNothing) {
  const ChartRecord before = chart_slots[SLOT_CURRENT];
  EXPECT_TRUE(run_switch_string(nullptr));
  EXPECT_EQ(chart_slots[SLOT_CURRENT].month, before.month);
  EXPECT_EQ(chart_slots[SLOT_MAIN].month, NO_TIME_SPACE);
}

// A macro starts from the chart of the last action and leaves its own chart
// as the main one; its text is run whole however long it is.
TEST(RunSwitchString, StartsFromTheMainChartAndKeepsItsOwn) {
  const auto result = childtest::run_in_child([] {
    settings.prompt_loop = true;  // the refused macro ends no program
    // With 7 in the current slot, a 3/21 found there afterwards must have come from the main slot.
    chart_slots[SLOT_MAIN].month = 3;
    chart_slots[SLOT_MAIN].day = 21;
    chart_slots[SLOT_CURRENT].month = 7;
    const bool plain = run_switch_string(":v");
    std::printf("%d %d/%d %d/%d|", plain, chart_slots[SLOT_CURRENT].month, chart_slots[SLOT_CURRENT].day,
                chart_slots[SLOT_MAIN].month, chart_slots[SLOT_MAIN].day);
    const std::string name(300, 'n');
    const std::string text = "-qa 8 1 1995 18:30 5 122W20 47N36 -zi \"" + name + "\" \"Seattle, WA\"";
    const bool charted = run_switch_string(text.c_str());
    std::printf("%d %d/%d %zu %s|%d", charted, chart_slots[SLOT_MAIN].month, chart_slots[SLOT_MAIN].day,
                std::strlen(chart_slots[SLOT_MAIN].name), chart_slots[SLOT_MAIN].location,
                run_switch_string("-w 12"));
  });
  // The last 0 in the output is the refused -w 12; the status stays 0 because an error inside the
  // prompt loop returns instead of exiting.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "1 3/21 3/21|1 8/1 300 Seattle, WA|0");
  EXPECT_EQ(result.err, "Zodivane: Value 12 passed to switch -w out of range.\n\n");
}

}  // namespace

namespace {

// One action on a given chart, in a child; the child reports what the action
// left behind on its error stream after a marker.
TEST(RunAction, PreparesTablesCastsAndCopiesTheChart) {
  testsupport::TempDir dir;
  const std::string redirect = dir.file("out.txt");
  const auto result = childtest::run_in_child([&] {
    ChartRecord& chart = chart_slots[SLOT_CURRENT];
    chart.month = 1;
    chart.day = 1;
    chart.year = 1995;
    chart_given = true;
    // Forty days after 1 January is 10 February (1 + 40 - 31), the date expected in both slots
    // below.
    settings.day_offset = 40;
    settings.parallels = true;
    settings.include_uranians = true;
    redirect_file_name = redirect.c_str();
    run_action();
    const ChartRecord& event = chart_slots[SLOT_EVENT];
    // Standard output must stay empty for the later check, so the report goes to the error stream,
    // with @@ setting it off from anything written there before.
    std::fprintf(stderr, "@@%s|%s|%d|%s %s|%d%d%d%d|%d%d|%d/%d/%d|%d/%d/%d|%d\n", object_names[17],
                 object_texts[17], object_rulers[17], aspect_abbrevs[1], aspect_abbrevs[2],
                 object_restricted[21], object_restricted[32], transit_restricted[21], object_restricted[41],
                 object_restricted[33], object_restricted[20], chart_slots[SLOT_MAIN].month,
                 chart_slots[SLOT_MAIN].day, chart_slots[SLOT_MAIN].year, event.month, event.day, event.year,
                 text_out == stdout);
  });
  EXPECT_EQ(result.status, 0);
  const std::size_t marker = result.err.find("@@");
  // Stops here if the marker is missing, since npos + 2 wraps round to 1 and the comparison would
  // start at a meaningless place.
  ASSERT_NE(marker, std::string::npos) << result.err;
  // Parallels turn the first two aspect abbreviations into Par and CPr. The 1111 are objects 21
  // and 32, transiting 21 and star 41, all restricted; 00 shows Cupido and East Point unrestricted
  // with include_uranians on. The final 1 says text_out is stdout again after the redirect.
  EXPECT_EQ(result.err.substr(marker + 2),
            "S.Node|karmic past, and area of experience but little growth|5|Par "
            "CPr|1111|00|2/10/1995|2/10/1995|1\n");
  // Every display went to the redirect file, which is closed after the action.
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(dir.read("out.txt").empty());
}

}  // namespace
