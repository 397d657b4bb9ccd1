// The help lists and credits as users meet them: their order, their heads
// and colours, the box of the credits, and the help-only cycle of the action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings.h"
#include "help/lists.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/sample_chart.h"
#include "support/saved_chart_state.h"

namespace {

using testsupport::printed_text;
using testsupport::run_zodivane;
using Words = std::vector<std::string>;

// Splits at newlines and keeps blank lines as empty strings, so callers can test the line before a
// heading. Text after the last newline is dropped: "a\n\nb" gives "a" and "". Output whose last
// line has no newline must have one added by the caller.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  // The search for the next newline is also the loop's condition, so the loop ends as soon as none
  // is left; an empty text gives an empty vector.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// The entry names of a help list, in order: the text between the leading
// blank and the first colon of every entry line.
std::vector<std::string> entry_names(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : lines_of(text)) {
    // A section heading starts in the first column and a continuation line with several blanks, so
    // only lines with exactly one leading blank count as entries. The size test comes first
    // because it guards the look at line[1].
    if (line.size() < 2 || line[0] != ' ' || line[1] == ' ') continue;
    // The count is the colon's position less the leading blank: in " -v: Display" the colon is at
    // 3, so two characters, "-v", are taken. With no colon, npos - 1 is still longer than the line
    // and substr stops at its end, which makes the whole line the name.
    names.push_back(line.substr(1, line.find(':') - 1));
  }
  return names;
}

// Runs the program as a separate process and gives back its standard output. The checks on the
// error stream and exit status are non-fatal, so a failing run is reported and its text still goes
// to the caller's own comparisons.
std::string help_output(const Words& words) {
  Words all = {"-YQ", "0"};
  all.insert(all.end(), words.begin(), words.end());
  testsupport::RunResult r = run_zodivane(all);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  return r.out;
}

TEST(HelpLists, SwitchHelpHasEveryEntryInItsSection) {
  const std::string help = help_output({"-H"});
  // Compared as a whole vector, so order, number and repeats all count: "-g0" stands twice because
  // two entries print that name. A new switch has to be added here at the place where the help
  // prints it.
  const Words expected = {
      "-H", "-Hc", "-HC", "-HO", "-HA", "-HF", "-HS", "-HI", "-He", "-Q", "-Q0", "-M <1-48>",
      "-M0 <1-48> <string>", "-Y",
      // determine the type of chart
      "-v", "-v0", "-w [<rows>]", "-w0 [..]", "-g", "-g0", "-g0", "-ga", "-gp", "-a", "-a0", "-a[0]a",
      "-a[0]p", "-m", "-m0", "-ma", "-Z", "-Z0", "-Zd", "-S", "-l", "-l0", "-j", "-j0", "-L [<step>]",
      "-L0 [..]", "-K", "-Ky", "-d [<step>]", "-dm", "-dy", "-dY <years>", "-dp <month> <year>",
      "-dpy <year>", "-dpY <year> <years>", "-dp[y]n", "-D", "-E", "-Ey", "-EY <years>", "-e",
      "-t <month> <year>", "-tp <month> <year>", "-tr <month> <year>", "-t[p]y", "-t[p]Y",
      "-T <month> <day> <year>", "-Tp <month> <day> <year>", "-P [<parts>]", "-P0 [<parts>]", "-P[z,n,f]",
      "-I [<columns>]",
      // how the chart parameters are obtained
      "-z [<zone>]", "-z0 [<offset>]", "-zl <long> <lat>", "-zt <time>", "-zd <date>", "-zm <month>",
      "-zy <year>", "-zi <name> <place>", "-N <place>", "-q <month> <date> <year> <time>",
      "-qd <month> <date> <year>", "-qm <month> <year>", "-qy <year>",
      "-qa <month> <date> <year> <time> <zone> <long> <lat>",
      "-qb <month> <date> <year> <time> <daylight> <zone> <long> <lat>", "-qj <day>", "-i <file>",
      "-i[2,3,4] <file>", "-o <file> [..]", "-o0 <file> [..]", "-os <file>, > <file>",
      // what information is used
      "-R [<obj1> [<obj2> ..]]", "-R0 [<obj1> ..]", "-R1 [<obj1> ..]", "-R[C,u,U]", "-RT[0,1,C,u,U] [..]",
      "-RA [<asp1> ..]", "-C", "-u", "-U", "-U[z,l,n,b]", "-A <0-18>", "-Ao <aspect> <orb>",
      "-Am <planet> <orb>", "-Ad <planet> <orb>", "-Aa <aspect> <angle>",
      // how a chart is computed
      "-b", "-b0", "-c <value>", "-s [..]", "-sr", "-s[z,h,d]", "-h [<objnum>]", "-p <month> <day> <year>",
      "-p0 <month> <day> <year>", "-pd <days>", "-x <value>", "-1 [<objnum>]", "-2 [<objnum>]", "-3", "-f",
      "-G", "-J", "-9", "-F <objnum> <sign> <deg>", "-+ [<days>]", "-- [<days>]", "-+[m,y] [<value>]",
      // relationship and comparison charts
      "-r <file1> <file2>", "-rc <file1> <file2>", "-rm <file1> <file2>",
      "-r[c,m]0 <file1> <file2> <ratio1> <ratio2>", "-rd <file1> <file2>", "-r0 <file1> <file2>",
      "-rp[0] <file1> <file2>", "-rt <file1> <file2>", "-r[3,4]",
      // graphics
      "-k", "-k0", "-X", "-Xb[n,c,v,a,b]", "-Xo <file>", "-Xm", "-Xr", "-Xw <hor> [<ver>]",
      "-Xs <100,200,300,400>", "-Xi", "-Xt", "-Xu", "-Xl", "-Xj", "-X1 <object>", "-X2 <object>", "-XW",
      "-XW0", "-XG [<degrees>]", "-XP", "-XF"};
  EXPECT_EQ(entry_names(help), expected);

  const std::vector<std::string> lines = lines_of(help);
  EXPECT_EQ(lines[0], "Zodivane (version 5.40) command switches:");
  const Words sections = {"Switches which determine the type of chart to display:",
                          "Switches which affect how the chart parameters are obtained:",
                          "Switches which affect what information is used in a chart:",
                          "Switches which affect how a chart is computed:",
                          "Switches for relationship and comparison charts:",
                          "Switches to access graphics options:"};
  Words found;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] != ' ') {
      found.push_back(lines[i]);
      // Each section heading must be set off by an empty line, which lines_of keeps as an empty
      // string.
      EXPECT_EQ(lines[i - 1], "") << lines[i];
    }
  }
  EXPECT_EQ(found, sections);
  // The lines the users are told word for word.
  for (const char* line : {" -He: Display all info tables together (-Hc-H-Y-HX-HC-HO-HA-HF-HS-HI).",
                           " -v: Display list of object positions (chosen by default).",
                           " -v0: Like -v but express velocities relative to average speed.",
                           " -e: Print all charts together (i.e. -v-w-g0-a-m-Z-S-l-K-j0-L0-d-D-E).",
                           " -t[p]y: <year>: Compute transits/progressions for entire year.",
                           " -pd <days>: Set no. of days to progress / day (default 365.25).",
                           "     (0 = Placidus, 1 = Koch, 2 = Equal, 3 = Campanus,",
                           "     4 = Meridian, 5 = Regiomontanus, 6 = Porphyry, 7 = Morinus,",
                           "     8 = Topocentric, 9 = Alcabitius, 10 = Equal (MC),",
                           "     11 = Neo-Porphyry, 12 = Whole, 13 = Vedic, 14 = None.)"}) {
    // The added newline means the help line must end where the expected text ends. These are full
    // lines, including continuation lines, which entry_names reduces to a name or skips.
    EXPECT_NE(help.find(std::string(line) + "\n"), std::string::npos) << line;
  }
}

TEST(HelpLists, ObscureAndKeyListsHaveEveryEntry) {
  const std::string obscure = help_output({"-Y"});
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(obscure.rfind("Zodivane (version 5.40) obscure command switches:\n", 0), 0u);
  const Words expected = {
      "-Y", "-Yn", "-Yd", "-Yt", "-YC", "-Y8", "-YQ <rows>", "-Yo", "-Yc", "-Yz <min>", "-Yl <1-36>",
      "-YP <-1,0,1>", "-Yb <days>",
      // no colon on its line: the whole line is its name
      "-YE <obj> <semi-major axis> <eccentricity (3)> <inclination (3)>",
      "-YR <obj1> <obj2> <flag1>..<flag2>", "-YRT <obj1> <obj2> <flag1>..<flag2>", "-YR0 <flag1> <flag2>",
      "-YRZ <rise> <zenith> <set> <nadir>", "-YAo <asp1> <asp2> <orb1>..<orb2>",
      "-YAm <obj1> <obj2> <orb1>..<orb2>", "-YAd <obj1> <obj2> <orb1>..<orb2>",
      "-YAa <asp1> <asp2> <ang1>..<ang2>", "-Yj <obj1> <obj2> <inf1>..<inf2>",
      "-YjC <cusp1> <cusp2> <inf1>..<inf2>", "-YjA <asp1> <asp2> <inf1>..<inf2>",
      "-YjT <obj1> <obj2> <inf1>..<inf2>", "-Yj0 <inf1> <inf2> <inf3> <inf4>", "-YJ <obj> <sign> <cosign>",
      "-YJ0 <obj> <sign>", "-YI <obj> <string>", "-YIa <sign> <string>", "-YIv <sign> <string>",
      "-YIC <house> <string>", "-YIA <asp> <string>", "-YIA0 <asp> <string>", "-YkC <fir> <ear> <air> <wat>",
      "-YkA <asp1> <asp2> <col1>..<col2>", "-Yk0 <1..7> <1..7> <col1>..<col2>",
      "-Yk <0..8> <0..8> <col1>..<col2>", "-YXG <0-2><0-2><0-2><0-3>", "-YXg <cells>", "-YXf <val>",
      "-YXp <-1,0,1>", "-YXp0 <hor> <ver>", "-0[o,i,q,X]", "-;"};
  EXPECT_EQ(entry_names(obscure), expected);
  // Continuation lines are left out by entry_names, so they are looked for directly; the newlines
  // on both sides make it a whole-line match.
  EXPECT_NE(obscure.find("\n     in ruling sign, exalted sign, ruling house, exalted house.\n"),
            std::string::npos);
  EXPECT_NE(obscure.find("\n     for Capricorn, Uranus, Pluto, and Lilith.\n"), std::string::npos);

  // The key list comes with "-He" only.
  const std::string all = help_output({"-He"});
  const std::size_t keys = all.find("\n\nZodivane graphics screen key press options (version 5.40):\n");
  // Fatal because the position goes into the arithmetic below: npos + 2 would wrap round to 1 and
  // cut out a wrong piece of text.
  ASSERT_NE(keys, std::string::npos);
  // The list runs from its title, two characters past the match, up to the next blank line. With
  // the match at 100 and the next pair of newlines at 500, the text starts at 102 and is 500 - 100
  // - 2 = 398 characters long.
  const std::string key_list = all.substr(keys + 2, all.find("\n\n", keys + 2) - keys - 2);
  std::vector<std::string> pressed;
  // The cut above took the newline off the last entry, and lines_of would drop that entry without
  // the one added here.
  for (const std::string& line : lines_of(key_list + "\n")) {
    // " Press " is 7 characters long, so the key names start at 7 and run to " to ". In " Press
    // 'p' to ..." that is found at 10, which leaves 3 characters, "'p'".
    if (line.rfind(" Press ", 0) == 0) pressed.push_back(line.substr(7, line.find(" to ") - 7));
  }
  const Words keys_expected = {"'H' or '?'",
                               "'p'",
                               "'x'",
                               "'m'",
                               "'i'",
                               "'t'",
                               "'b'",
                               "'l'",
                               "'j'",
                               "'v'",
                               "'R', 'C', 'u', 'U'",
                               "'c'",
                               "'s', 'h', 'f', 'g', 'z', 'y'",
                               "'O' and 'o'",
                               "'B'",
                               "'Q'",
                               "'<' and '>'",
                               "'[' and ']'",
                               "'+' and '-'",
                               "'N'",
                               "'!'-'('",
                               "'r'",
                               "'1'-'9'",
                               "'V','A','Z','S','M','K','J','L','E','W','G','P'",
                               "'Y'",
                               "'0'",
                               "'F'",
                               "'space'",
                               "'del'",
                               "'enter'",
                               "'q'"};
  EXPECT_EQ(pressed, keys_expected);
  // The comparison above sees only the key names, so one entry is also checked in full.
  EXPECT_NE(key_list.find("\n Press 'H' or '?' to display this list of key options.\n"), std::string::npos);
}

TEST(HelpLists, LinesFitAndShowTheSwitchCharacterAsMinus) {
  // The help texts are written with '_' where a switch character belongs, and printing turns it
  // into '-'. An underscore meant literally in a help text would therefore fail here as well.
  EXPECT_EQ(help_output({"-He"}).find('_'), std::string::npos);
  // The width limit applies to the two switch lists only; the credits box, which "-He" also
  // prints, is 76 characters wide.
  for (const std::string& text : {help_output({"-H"}), help_output({"-Y"})}) {
    for (const std::string& line : lines_of(text)) EXPECT_LE(line.size(), 71u) << line;
  }
}

TEST(HelpLists, HeadsTakeTheColourOfTheirKind) {
  // The settings are global to the test process, so this object is set up before ansi_color is
  // changed.
  testsupport::SavedChartState saved;
  settings.ansi_color = true;
  // Both greens use colour 32 and differ in the first number, 1 for bright and 0 for normal; "0m"
  // ends the colour.
  const std::string red = "\x1b[1;31m", green = "\x1b[1;32m", dark_green = "\x1b[0;32m", plain = "\x1b[0m";
  struct HeadCase {
    const char* line;
    std::string shown;
  };
  // A continuation line is also split at its colon, but its head gets the plain code. Key entries
  // are split before "to" instead: the colon in "to toggle: yes" must not move the end of the
  // green.
  const std::vector<HeadCase> cases = {
      {"Zodivane (version 5.40) command switches:",
       red + "Zodivane (version 5.40) command switches:" + plain},
      {"\nSwitches to access graphics options:", red + "\nSwitches to access graphics options:" + plain},
      // One-letter switches, with or without arguments, have a green head.
      {" _v: Like _v.", green + " -v:" + plain + " Like -v."},
      {" _w [<rows>]: Wheel.", green + " -w [<rows>]:" + plain + " Wheel."},
      {" _;: Comment.", green + " -;:" + plain + " Comment."},
      {" _v0: Like _v.", dark_green + " -v0:" + plain + " Like -v."},
      {" _P[z,n,f]: Parts.", dark_green + " -P[z,n,f]:" + plain + " Parts."},
      // A line without a colon is head to its end.
      {" _YE <obj> <axis>", dark_green + " -YE <obj> <axis>" + plain},
      {"     continued: here", plain + "     continued:" + plain + " here"},
      // Key entries: green up to and including the blank before "to".
      {" Press 'H' or '?' to display.", green + " Press 'H' or '?' " + plain + "to display."},
      {" Press 't' to toggle: yes", green + " Press 't' " + plain + "to toggle: yes"},
  };
  for (const HeadCase& c : cases) {
    // The newline is expected after the last colour code, so no colour runs on into the next line.
    EXPECT_EQ(printed_text([&] { print_help_line(c.line); }), c.shown + "\n") << c.line;
  }
}

TEST(HelpLists, RealEntriesTakeTheirHeadColours) {
  testsupport::SavedChartState saved;
  settings.ansi_color = true;
  // Calls the two lists inside the test's own process, where the ansi_color set above takes
  // effect; help_output would start another process that knows nothing of it.
  const std::string help = printed_text(show_switch_help) + printed_text(show_obscure_help);
  const std::string green = "\x1b[1;32m", dark_green = "\x1b[0;32m", plain = "\x1b[0m";
  for (const std::string& head :
       {green + " -w [<rows>]:" + plain, green + " -;:" + plain, dark_green + " -P[z,n,f]:" + plain,
        green + " -v:" + plain, dark_green + " -v0:" + plain,
        dark_green + " -YE <obj> <semi-major axis> <eccentricity (3)> <inclination (3)>" + plain + "\n"}) {
    // The newline in front ties each head to the start of a line. The "-YE" head carries one at
    // its end too, since without a colon its colour must last to the end of the line.
    EXPECT_NE(help.find("\n" + head), std::string::npos) << head;
  }
}

TEST(HelpLists, BoxedLinesAreCentredInTheFrame) {
  testsupport::SavedChartState saved;
  const std::string dashes(74, '-');
  // With a null text the second argument picks the rule to draw: -1 the top, 0 a separator, 1 the
  // bottom. In plain characters top and bottom look the same.
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, -1); }), "+" + dashes + "+\n");
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, 0); }), "|" + dashes + "|\n");
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, 1); }), "+" + dashes + "+\n");
  // An odd length puts the extra blank on the left.
  EXPECT_EQ(printed_text([] { print_boxed_line("Thirteen char", 7); }),
            "|" + std::string(31, ' ') + "Thirteen char" + std::string(30, ' ') + "|\n");
  // An empty text is not a null one: it gives a row of 74 blanks between the sides, not a rule.
  EXPECT_EQ(printed_text([] { print_boxed_line("", 7); }), "|" + std::string(74, ' ') + "|\n");
  // Too long a text is printed whole, wider than the frame.
  const std::string wide(80, 'x');
  // An 80-character text leaves 74 - 80 = -6 blanks to share out, which must come to no padding at
  // all; with both sides the line is 82 characters long.
  EXPECT_EQ(printed_text([&] { print_boxed_line(wide.c_str(), 7); }), "|" + wide + "|\n");

  settings.ansi_chars = 1;
  const std::string line(74, '\xc4');
  // Here the top, separator and bottom have different end characters, so a mix-up of -1 and 1,
  // which plain characters would hide, shows.
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, -1); }), "\xda" + line + "\xbf\n");
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, 0); }), "\xc3" + line + "\xb4\n");
  EXPECT_EQ(printed_text([] { print_boxed_line(nullptr, 1); }), "\xc0" + line + "\xd9\n");
  EXPECT_EQ(printed_text([] { print_boxed_line("ab", 7); }),
            "\xb3" + std::string(36, ' ') + "ab" + std::string(36, ' ') + "\xb3\n");
}

TEST(HelpLists, CreditsBoxHasItsBlocks) {
  const std::vector<std::string> lines = lines_of(help_output({"-Hc"}));
  // Border, 3 lines, separator, 6 + 8 lines, separator, 2 lines, border.
  ASSERT_EQ(lines.size(), 23u);
  for (std::size_t i : {0u, 22u}) EXPECT_EQ(lines[i], "+" + std::string(74, '-') + "+");
  for (std::size_t i : {4u, 19u}) EXPECT_EQ(lines[i], "|" + std::string(74, '-') + "|");
  // 74 characters and two sides. A credit line too long for the frame would be printed whole and
  // fail here.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 76u) << line;
  EXPECT_EQ(lines[1],
            "|" + std::string(24, ' ') + "** Zodivane version 5.40 **" + std::string(23, ' ') + "|");

  // The colour of each text line, block by block: program, credit and
  // contact; sources; terms; thanks.
  testsupport::SavedChartState saved;
  settings.ansi_color = true;
  const std::vector<std::string> shown = lines_of(printed_text(show_credits));
  std::vector<std::string> colors;
  for (const std::string& line : shown) {
    // Borders start with '+' and separators with "|-", so what stays is the 3 + 14 + 2 = 19 text
    // lines. The colour code must come after the left side, or the line would not start with '|'.
    if (line.rfind("|", 0) != 0 || line[1] == '-') continue;
    const std::size_t escape = line.find('\x1b');
    // Takes what stands between the escape's "[" and its 'm'. With the escape at 25 and the 'm' at
    // 31, the text starts at 27 and is 31 - 25 - 2 = 4 characters long, as in "1;37". Only the
    // first code of a line is read, so the reset after the text does not count.
    colors.push_back(line.substr(escape + 2, line.find('m', escape) - escape - 2));
  }
  const std::vector<std::string> expected = {"1;37", "0;37", "1;36", "1;32", "1;32", "1;32", "1;33",
                                             "1;35", "1;35", "0;37", "0;37", "0;37", "0;37", "0;37",
                                             "0;37", "0;37", "0;37", "1;34", "1;34"};
  EXPECT_EQ(colors, expected);
}

TEST(HelpLists, HelpOnlyCycleAsksForNoChart) {
  // No chart data: the help and nothing else, without a question.
  const std::string help = help_output({"-H"});
  EXPECT_EQ(help.find("Zodivane 5.40 chart"), std::string::npos);
  // The program's prompt uses this word, so its absence shows that nothing was asked. The switch
  // help itself must therefore stay free of a capitalised "Enter".
  EXPECT_EQ(help.find("Enter"), std::string::npos);
  // Unknown sub-letters are the switch help too.
  EXPECT_EQ(help_output({"-Hq"}), help);
  // With a chart, the chart follows after a blank line.
  const std::string chart = run_zodivane(testsupport::with_unpaged_sample_chart({"-v"})).out;
  // No chart type is given with "-H" here, so the default listing, "-v", must follow the help;
  // that is why the chart above is made with "-v".
  const std::string both = run_zodivane(testsupport::with_unpaged_sample_chart({"-H"})).out;
  EXPECT_EQ(both, help + "\n\n" + chart);
}

TEST(HelpLists, HelpOnlyCyclesInThePromptLoop) {
  // The tables come from their model; the prompt is the loop's own text.
  const auto table = [](const char* name) {
    return testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/help/data/" + name);
  };
  const std::string prompt =
      "** Zodivane version 5.40 (See '-Hc' switch for copyrights and credits.) **\n"
      "Enter all parameter options below. (Enter '-H' for help. Enter '.' to exit.)\n"
      "Input command line > \n";
  const std::string chart = run_zodivane(testsupport::with_unpaged_sample_chart({})).out;
  testsupport::RunOptions options;
  // A help-only line asks for no chart; the next cycle has forgotten the
  // help it selected and shows the chart alone.
  std::string chart_line;
  for (const std::string& word : testsupport::SAMPLE_CHART) chart_line += word + " ";
  // Three lines of input for three prompts: a help-only line, the sample chart's words joined into
  // one line, and the "." that leaves the loop.
  options.input = "-HC\n" + chart_line + "\n.\n";
  // "-HO" on the command line is the first cycle and needs no input; "-Q" then keeps the program
  // prompting for more. So the objects table comes before the first prompt in the expected output.
  testsupport::RunResult r = run_zodivane({"-YQ", "0", "-Q", "-HO"}, options);
  EXPECT_EQ(r.out, table("objects.txt") + "\n\n" + prompt + table("signs.txt") + "\n\n" + prompt + chart +
                       "\n\n" + prompt + "\nZodivane 5.40 exited.\n");
  EXPECT_EQ(r.err, "");
  // Leaving the loop with "." ends with status 2, unlike the 0 that help_output expects of a
  // single run.
  EXPECT_EQ(r.status, 2);
}

TEST(HelpLists, EverythingComesInItsFixedOrder) {
  const std::string all = help_output({"-He"});
  std::string joined;
  // The separator goes between lists only, so none is put before the first. The program runs once
  // for each list, and the pieces must add up to the start of the "-He" output.
  for (const char* one : {"-Hc", "-H", "-Y"}) joined += (joined.empty() ? "" : "\n\n") + help_output({one});
  const std::size_t keys = all.find("\n\nZodivane graphics screen key press options");
  ASSERT_NE(keys, std::string::npos);
  EXPECT_EQ(all.substr(0, keys), joined);
  std::string tables;
  // Each table has its separator in front, the first one too, because the tables follow the key
  // list and the text cut out at signs begins with those newlines.
  for (const char* one : {"-HC", "-HO", "-HA", "-HF", "-HS", "-HI"}) tables += "\n\n" + help_output({one});
  const std::size_t signs = all.find("\n\nZodivane signs and houses:\n");
  ASSERT_NE(signs, std::string::npos);
  // The key list stands between the two compared parts. Its content is not compared here, only its
  // place after the switch lists and before the tables.
  EXPECT_GT(signs, keys);
  // Compares through to the end of the output, so nothing may follow the last table.
  EXPECT_EQ(all.substr(signs), tables);
}

}  // namespace
