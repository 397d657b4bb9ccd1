/*
 * Checks clipping, colour escapes, page counting and the scrolling prompt of the text console. The
 * fixture tests run in this process and read back a scratch file put in place of text_out. The
 * pause and message tests run in a child process instead, because they need their own standard
 * input and both output streams, and an answer at the prompt can end the program. Both kinds work
 * on the same globals: settings, text_out, text_column and text_line_count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/settings.h"
#include "support/child_process.h"
#include "io/console.h"
#include "io/messages.h"

namespace {

// Points the text stream at a scratch file and gives the settings the
// console reads their initial values; captured() returns what was written.
class ConsoleTest : public ::testing::Test {
 protected:
  // The column and line counters are globals that keep their values between tests, so they start
  // at zero here; the settings are saved before a test can change them.
  void SetUp() override {
    saved_ = settings;
    file_ = std::tmpfile();
    text_out = file_;
    text_column = 0;
    text_line_count = 0;
  }
  // The stream goes back to stdout before the file is closed, so text_out never points at a closed
  // file.
  void TearDown() override {
    text_out = stdout;
    std::fclose(file_);
    settings = saved_;
  }
  std::string captured() {
    // Written text may still sit in the stream's buffer, and C requires a flush or a reposition
    // between writing a stream and reading it.
    std::fflush(file_);
    return childtest::slurp(file_);
  }

 private:
  Settings saved_;
  std::FILE* file_ = nullptr;
};

TEST_F(ConsoleTest, ClippingKeepsOneColumnLessThanTheScreen) {
  settings.clip_text = true;
  const std::string line(100, 'x');
  // The newline starts the column count afresh, so the second line is cut on its own: 100
  // characters become 79, one less than 80 columns.
  print_text((line + "\n" + line).c_str());
  EXPECT_EQ(captured(), std::string(79, 'x') + "\n" + std::string(79, 'x'));
  EXPECT_EQ(text_column, 100);  // dropped characters still count
}

TEST_F(ConsoleTest, ColourEscapesSurviveClippingAndTakeNoColumns) {
  settings.clip_text = true;
  settings.screen_columns = 20;
  settings.ansi_color = true;
  print_text(std::string(25, 'a').c_str());
  set_text_color(11);
  print_text("b");
  set_text_color(-1);
  print_text("\n");
  set_text_color(4);
  print_text(std::string(18, 'c').c_str());
  set_text_color(-2);
  print_text("dd");
  EXPECT_EQ(captured(), std::string(19, 'a') + "\x1b[1;33m\x1b[0m\n\x1b[0;34m" + std::string(18, 'c') + "d");
}

TEST_F(ConsoleTest, ColourRequestsEmitNothingWithColoursOff) {
  // Color -1 writes a reset when colours are on, whereas -2 writes nothing even then, as the
  // second half shows.
  for (int color : {-2, -1, 0, 7, 8, 15}) set_text_color(color);
  settings.ansi_color = true;
  set_text_color(-2);
  EXPECT_EQ(captured(), "");
}

TEST_F(ConsoleTest, ColourTable) {
  settings.ansi_color = true;
  std::string expected;
  for (int color = 0; color < 16; ++color) {
    set_text_color(color);
    // Colours 8 to 15 repeat the codes of 0 to 7 with the bright attribute: 11 gives 1 and 30 + 3,
    // so "1;33", and 4 gives "0;34".
    expected += std::string("\x1b[") + (color > 7 ? "1" : "0") + ";" + std::to_string(30 + color % 8) + "m";
  }
  EXPECT_EQ(captured(), expected);
}

TEST_F(ConsoleTest, RepeatedCharactersAndFormatting) {
  print_char_repeated('-', 0);
  print_char_repeated('-', -3);
  print_char_repeated('=', 3);
  print_char('!');
  // A text this long shows that formatted output is not cut to a small fixed buffer.
  const std::string long_text(5000, 'z');
  print_formatted("%s|%5.2f|", long_text.c_str(), 3.14159);
  EXPECT_EQ(captured(), "===!" + long_text + "| 3.14|");
}

TEST_F(ConsoleTest, RedirectedOutputNeverPauses) {
  settings.page_rows = 2;
  for (int i = 0; i < 10; ++i) print_text("line\n");
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += "line\n";
  EXPECT_EQ(captured(), expected);
  EXPECT_EQ(text_line_count, 0);  // a file is no page of the console
}

// Lines written to a redirect file were never on the screen: the console's
// page goes on counting from where it stood before the file took the output.
TEST(ConsolePause, RedirectedLinesDoNotFillThePage) {
  const auto result = childtest::run_in_child(
      [] {
        settings.page_rows = 3;
        text_line_count = 0;
        print_text("screen 1\n");
        std::FILE* file = std::tmpfile();
        text_out = file;
        for (int i = 0; i < 10; ++i) print_text("file\n");
        // This goes to the screen although text_out is the file, and it counts as the page's
        // second line. "screen 3" then fills the page and brings the prompt.
        print_to_screen("screen 2\n");
        text_out = stdout;
        std::fclose(file);
        print_text("screen 3\n");
        print_text("screen 4\n");
      },
      "\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "screen 1\nscreen 2\nscreen 3\nPress return to continue scrolling > screen 4\n");
}

TEST(ConsoleMessages, NoticesAndWarningsGoToTheErrorStream) {
  const auto result = childtest::run_in_child([] {
    print_notice("Creating graphics chart in memory.");
    print_warning("Value 13 out of range from 1 to 12.");
    // Colours come on only for the last warning, so the two messages before it add nothing to the
    // text stream.
    settings.ansi_color = true;
    print_warning("red");
    print_to_screen("screen\n");
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "Creating graphics chart in memory.\nValue 13 out of range from 1 to 12.\nred\n");
  // The colours of a message go to the text stream, not to the error stream.
  EXPECT_EQ(result.out, "\x1b[1;31m\x1b[0mscreen\n");
}

// Five lines on a three-line page, answered as given.
childtest::ChildResult page_through(const std::string& answers) {
  // Each call needs a fresh process, since an answer may change the settings or end the program.
  // The final printf bypasses the console's counting and shows which settings the answer changed.
  return childtest::run_in_child(
      [] {
        text_line_count = 0;
        settings.page_rows = 3;
        for (int i = 1; i <= 5; ++i) print_formatted("line %d %s\n", i, std::string(90, '-').c_str());
        std::printf("clip=%d rows=%d color=%d chars=%d\n", settings.clip_text, settings.page_rows,
                    settings.ansi_color, settings.ansi_chars);
      },
      answers);
}

TEST(ConsolePause, AnswersAtTheScrollingPrompt) {
  const std::string prompt = "Press return to continue scrolling > ";
  const std::string dashes(90, '-');
  const std::string clipped(72, '-');  // "line n " and 72 dashes make 79 columns
  auto line = [&](int n, const std::string& tail) { return "line " + std::to_string(n) + " " + tail + "\n"; };
  const std::string first_page = line(1, dashes) + line(2, dashes) + line(3, dashes) + prompt;

  auto result = page_through("\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, first_page + line(4, dashes) + line(5, dashes) + "clip=0 rows=3 color=0 chars=0\n");

  // Case matters here: "Q" sets the page length to 0, which ends the pausing, while "q" leaves the
  // program.
  result = page_through("Q\n");
  EXPECT_EQ(result.out, first_page + line(4, dashes) + line(5, dashes) + "clip=0 rows=0 color=0 chars=0\n");

  // "8" switches clipping on, so the lines after the prompt are cut though those before it were
  // not.
  result = page_through("8\n");
  EXPECT_EQ(result.out, first_page + line(4, clipped) + line(5, clipped) + "clip=1 rows=3 color=0 chars=0\n");

  result = page_through("k\n");
  EXPECT_EQ(result.out, first_page + line(4, dashes) + line(5, dashes) + "clip=0 rows=3 color=1 chars=1\n");

  for (const char* leave : {"q\n", ".\n", "quit now\n", ""}) {
    result = page_through(leave);
    EXPECT_EQ(result.status, 2) << leave;
    EXPECT_EQ(result.out, first_page + "\nZodivane 5.40 exited.\n") << leave;
    EXPECT_EQ(result.err, "");
  }
}

TEST(ConsolePause, ClippingSwitchedOnAtThePauseHoldsForTheRestOfTheSameText) {
  const auto result = childtest::run_in_child(
      [] {
        text_line_count = 0;
        settings.page_rows = 1;
        // All three lines go out in one print_text call, so the clip setting has to be looked up
        // again after each pause. The second line then keeps "b" and 78 dashes, 79 columns in all.
        const std::string text = "a" + std::string(90, '-') + "\nb" + std::string(90, '-') + "\nc";
        print_text(text.c_str());
        std::printf("|column=%d\n", text_column);
      },
      "8\n\n");
  const std::string prompt = "Press return to continue scrolling > ";
  EXPECT_EQ(result.out, "a" + std::string(90, '-') + "\n" + prompt + "b" + std::string(78, '-') + "\n" +
                            prompt + "c|column=1\n");
}

TEST(ConsolePause, SecondKSwitchesColoursOffAfterAReset) {
  const auto result = childtest::run_in_child(
      [] {
        text_line_count = 0;
        settings.page_rows = 1;
        // With a page of one row each newline pauses, which gives one "k" to switch colours on and
        // one to switch them off.
        print_text("a\nb\n");
        std::printf("color=%d\n", settings.ansi_color);
      },
      "k\nk\n");
  const std::string prompt = "Press return to continue scrolling > ";
  // The prompt itself is never coloured; the second "k" resets the colour
  // before it switches colours off.
  EXPECT_EQ(result.out, "a\n" + prompt + "b\n" + prompt + "\x1b[0mcolor=0\n");
}

TEST(ConsolePause, ExitsDisabledKeepPrinting) {
  const auto result = childtest::run_in_child(
      [] {
        text_line_count = 0;
        settings.no_exit = true;
        settings.page_rows = 1;
        // With exits disabled "q" merely continues, and paging stays on: the prompt comes again
        // after "b".
        print_text("a\nb\n");
      },
      "q\n\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "a\nPress return to continue scrolling > b\nPress return to continue scrolling > ");
}

}  // namespace
