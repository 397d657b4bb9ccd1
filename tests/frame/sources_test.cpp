// One switch line means the same wherever it comes from: the command line, a
// line typed at the prompt, a command file or a macro. The chart the listing
// shows after it must not depend on the source, and names and places taken
// from a typed line, a file line or a macro text must outlive the buffer
// they were read into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;
using testsupport::RunOptions;
using testsupport::TempDir;
using Words = std::vector<std::string>;

struct LineCase {
  Words words;         // the line as words (quotes only where a word holds blanks)
  std::string header;  // the listing's first two lines
};

// The line as it is typed or written into a file or a macro.
std::string as_text(const Words& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word.find(' ') != std::string::npos ? '"' + word + '"' : word;
  }
  return text;
}

// The first two lines of the listing in out.
std::string listing_header(const std::string& out, std::size_t from = 0) {
  const std::size_t start = out.find("Zodivane 5.40 chart for", from);
  if (start == std::string::npos) return "(no listing)";
  const std::size_t first = out.find('\n', start);
  const std::size_t second = first == std::string::npos ? first : out.find('\n', first + 1);
  return out.substr(start, second == std::string::npos ? std::string::npos : second - start + 1);
}

const LineCase LINE_CASES[] = {
    {{"-zi", "Jane Doe", "Ann Arbor, MI", "-qa", "8", "1", "1995", "18:30", "5", "83W45", "42N17"},
     "Zodivane 5.40 chart for Jane Doe\n"
     "Tue Aug  1, 1995  6:30pm (ST -5:00 GMT) Ann Arbor, MI  83:45W 42:17N\n"},
    {{"-qm", "Feb", "2001", "-zd", "28", "-zt", "6:30pm", "-z0", "-zl", "2E21", "48N52", "-zi", "Paris",
      "here"},
     "Zodivane 5.40 chart for Paris\n"
     "Wed Feb 28, 2001  6:30pm (DT -8:00 GMT) here   2:21E 48:52N\n"},
    {{"-z", "EST", "-qd", "7", "4", "1976", "-zy", "44BC", "-zi", "A", "B"},
     "Zodivane 5.40 chart for A\n"
     "Tue Jul  4, -43 12:00pm (ST -5:00 GMT) B 122:20W 47:36N\n"},
    {{"-qb", "12", "31", "1999", "23:59", "No", "-5:30", "0W00", "0N00", "-zi", "Midnight", "Null Island",
      "-+", "1"},
     "Zodivane 5.40 chart for Midnight\n"
     "Sat Jan  1, 2000 11:59pm (ST +5:30 GMT) Null Island   0:00W  0:00N\n"},
};

TEST(SwitchSources, OneLineMeansTheSameFromEverySource) {
  for (const LineCase& c : LINE_CASES) {
    const std::string line = as_text(c.words);
    TempDir dir;
    // The command file's line is followed by another, so that the buffer
    // that held it is overwritten before the chart is shown.
    dir.write("chart.dat", "@0102\n" + line + "\n-YQ 0 ; the last line\n");
    dir.write("keep.dat", "@0102\n");

    Words command_line = {"-YQ", "0"};
    command_line.insert(command_line.end(), c.words.begin(), c.words.end());
    const auto from_command_line = run_zodivane(command_line);
    EXPECT_EQ(listing_header(from_command_line.out), c.header) << line;
    EXPECT_EQ(from_command_line.err, "") << line;
    EXPECT_EQ(from_command_line.status, 0) << line;

    // Typed: the chart is shown again in a second cycle, after the next
    // typed line has taken the place of the first in the line buffer.
    RunOptions typed;
    typed.input = line + "\n-i " + dir.file("keep.dat") + "\n.\n";
    const auto from_prompt = run_zodivane({"-Q0", "-YQ", "0"}, typed);
    EXPECT_EQ(listing_header(from_prompt.out), c.header) << line;
    const std::size_t second_cycle =
        from_prompt.out.find("Input command line", from_prompt.out.find("chart for"));
    EXPECT_EQ(listing_header(from_prompt.out, second_cycle), c.header) << line;
    EXPECT_EQ(from_prompt.err, "") << line;
    EXPECT_EQ(from_prompt.status, 2) << line;

    const auto from_file = run_zodivane({"-i", dir.file("chart.dat")});
    EXPECT_EQ(listing_header(from_file.out), c.header) << line;
    EXPECT_EQ(from_file.err, "") << line;
    EXPECT_EQ(from_file.status, 0) << line;

    // The macro is defined and run on the command line; a second macro
    // replaces the working copy of the first before the action.
    const auto from_macro =
        run_zodivane({"-YQ", "0", "-M0", "1", line, "-M0", "2", "-YQ 0 -YQ 0", "-M", "1", "-M", "2"});
    EXPECT_EQ(listing_header(from_macro.out), c.header) << line;
    EXPECT_EQ(from_macro.err, "") << line;
    EXPECT_EQ(from_macro.status, 0) << line;
  }
}

}  // namespace
