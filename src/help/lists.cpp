/*
 * Prints the program's help: the switch and key lists, a boxed credits page, and whichever
 * reference displays the settings ask for. The lists are constant tables of lines; a list function
 * prints its header, then sends each line through the line printer, which finds where the head
 * ends, colours the head and shows "_" as "-". The credits go through a separate box printer whose
 * rows hand the frame colour on to one another, so they must run from top edge to bottom edge. The
 * dispatcher at the end prints the selected displays in a fixed order and shares text_printed with
 * the rest of the program, which decides both the spacing and the result.
 */
#include "help/lists.h"

#include <array>
#include <string>

#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "help/reference.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "io/strings.h"

namespace {

// The help texts keep every switch with "_" as its switch character; the
// user sees them with "-", the way they are usually typed. A line is a list
// header (no leading blank), a section heading (a newline first, a colon
// last), an entry (one blank, the switch, a colon, the description) or a
// continuation (five blanks or more). No line is longer than 71 characters.

// Entries of the switch help before its sections; the "_He" entry follows
// them, built from HE_ENTRY_FORMAT.
constexpr std::array SWITCH_HELP_START = {
    " _H: Display this help list of command switches.",
    " _Hc: Display program credits and terms of use.",
    " _HC: Display names of zodiac signs and houses.",
    " _HO: Display available planets and other celestial objects.",
    " _HA: Display available aspects, their angles, and present orbs.",
    " _HF: Display names of the astronomical constellations.",
    " _HS: Display information about the planets of the solar system.",
    " _HI: Display meanings of signs, houses, planets, and aspects.",
};

// Kept out of the tables because it has to be filled in before printing: show_switch_help puts
// "_HF" and "_HI" into the two gaps, giving "(_Hc_H_Y_HX_HC_HO_HA_HF_HS_HI)". The finished line
// has 70 characters, so one more three-character switch would take it past the limit of 71.
constexpr const char* HE_ENTRY_FORMAT =
    " _He: Display all info tables together (_Hc_H_Y_HX_HC_HO_HA%s_HS%s).";

// The array's size is deduced from the lines, so an entry can be added without changing a count.
// Mind the comma after each one: without it the compiler joins two neighbouring literals into a
// single entry and reports nothing. The newline that opens a section heading does two jobs,
// leaving a blank line above it and making head_color treat it as a heading.
constexpr std::array SWITCH_HELP_BODY = {
    " _Q: Prompt for more command switches after display finished.",
    " _Q0: Like _Q but prompt for additional switches on startup.",
    " _M <1-48>: Run a command switch macro definition.",
    " _M0 <1-48> <string>: Define a command switch macro.",
    " _Y: Display help list of less commonly used command switches.",
    "\nSwitches which determine the type of chart to display:",
    " _v: Display list of object positions (chosen by default).",
    " _v0: Like _v but express velocities relative to average speed.",
    " _w [<rows>]: Display chart in a text house wheel format.",
    " _w0 [..]: Like _w but reverse order of objects in houses 4..9.",
    " _g: Display aspect and midpoint grid among planets.",
    " _g0: Like _g but flag aspect configurations (e.g. Yods) too.",
    " _g0: For comparison charts, show midpoints instead of aspects.",
    " _ga: Like _g but indicate applying instead of difference orbs.",
    " _gp: Like _g but generate parallel and contraparallel aspects.",
    " _a: Display list of all aspects ordered by influence.",
    " _a0: Like _a but display a summary of the aspects too.",
    " _a[0]a: Like _a but indicate applying and separating orbs.",
    " _a[0]p: Like _a but do parallel and contraparallel aspects.",
    " _m: Display all object midpoints in sorted zodiac order.",
    " _m0: Like _m but display a summary of the midpoints too.",
    " _ma: Like _m but show aspects from midpoints to planets as well.",
    " _Z: Display planet locations with respect to the local horizon.",
    " _Z0: Like _Z but express coordinates relative to polar center.",
    " _Zd: Search day for object local rising and setting times.",
    " _S: Display x,y,z coordinate positions of planets in space.",
    " _l: Display Gauquelin sectors for each planet in chart.",
    " _l0: Like _l but approximate sectors using Placidus cusps.",
    " _j: Display astrological influences of each object in chart.",
    " _j0: Like _j but include influences of each zodiac sign as well.",
    " _L [<step>]: Display astro-graph locations of planetary angles.",
    " _L0 [..]: Like _L but display list of latitude crossings too.",
    " _K: Display a calendar for the month of the chart.",
    " _Ky: Like _K but display a calendar for the entire year.",
    " _d [<step>]: Print all aspects and changes occurring in a day.",
    " _dm: Like _d but print all aspects for the entire month.",
    " _dy: Like _d but print all aspects for the entire year.",
    " _dY <years>: Like _d but search within a number of years.",
    " _dp <month> <year>: Print aspects within progressed chart.",
    " _dpy <year>: Like _dp but search for aspects within entire year.",
    " _dpY <year> <years>: Like _dp but search within number of years.",
    " _dp[y]n: Current month or year: no clock here, 'n' is ignored.",
    " _D: Like _d but display aspects by influence instead of time.",
    " _E: Display planetary ephemeris for the month of the chart.",
    " _Ey: Display planetary ephemeris for the entire year.",
    " _EY <years>: Display planetary ephemeris for a number of years.",
    " _e: Print all charts together (i.e. _v_w_g0_a_m_Z_S_l_K_j0_L0_d_D_E).",
    " _t <month> <year>: Compute all transits to natal planets in month.",
    " _tp <month> <year>: Compute progressions to natal in month.",
    " _tr <month> <year>: Compute all returns in month for chart.",
    " _t[p]y: <year>: Compute transits/progressions for entire year.",
    " _t[p]Y: <year> <years>: Compute transits for a number of years.",
    " _T <month> <day> <year>: Display transits ordered by influence.",
    " _Tp <month> <day> <year>: Print progressions instead of transits.",
    " _P [<parts>]: Display list of Arabic parts and their positions.",
    " _P0 [<parts>]: Like _P but display formulas with terms reversed.",
    " _P[z,n,f]: Like _P but order parts by position, name, or formula.",
    " _I [<columns>]: Print interpretation of selected charts.",
    "\nSwitches which affect how the chart parameters are obtained:",
    " _z [<zone>]: Set the time zone; without one, move it 1 hour east.",
    " _z0 [<offset>]: Set daylight offset; without one, toggle it.",
    " _zl <long> <lat>: Change the default longitude and latitude.",
    " _zt <time>: Set only the time of current chart.",
    " _zd <date>: Set only the day of current chart.",
    " _zm <month>: Set only the month of current chart.",
    " _zy <year>: Set only the year of current chart.",
    " _zi <name> <place>: Set name and place strings of current chart.",
    " _N <place>: Set place, zone and daylight of chart from the atlas.",
    " _q <month> <date> <year> <time>: Compute chart with defaults.",
    " _qd <month> <date> <year>: Compute chart for noon on date.",
    " _qm <month> <year>: Compute chart for first of month.",
    " _qy <year>: Compute chart for first day of year.",
    " _qa <month> <date> <year> <time> <zone> <long> <lat>:",
    "     Compute chart automatically given specified data.",
    " _qb <month> <date> <year> <time> <daylight> <zone> <long> <lat>:",
    "     Like _qa but takes additional parameter for daylight offset.",
    " _qj <day>: Compute chart for time of specified Julian day.",
    " _i <file>: Compute chart based on info in file.",
    " _i[2,3,4] <file>: Load chart info into chart slots 2, 3, or 4.",
    " _o <file> [..]: Write parameters of current chart to file.",
    " _o0 <file> [..]: Like _o but output planet/house positions.",
    " _os <file>, > <file>: Redirect output of text charts to file.",
    "\nSwitches which affect what information is used in a chart:",
    " _R [<obj1> [<obj2> ..]]: Restrict specific bodies from displays.",
    " _R0 [<obj1> ..]: Like _R but restrict everything first.",
    " _R1 [<obj1> ..]: Like _R0 but unrestrict and show all objects.",
    " _R[C,u,U]: Restrict all minor cusps, all uranians, or stars.",
    " _RT[0,1,C,u,U] [..]: Restrict transiting planets in _t lists.",
    " _RA [<asp1> ..]: Restrict specific aspects from displays.",
    " _C: Include non-angular house cusps in charts.",
    " _u: Include transneptunian/uranian bodies in charts.",
    " _U: Include locations of fixed background stars in charts.",
    " _U[z,l,n,b]: Sort stars by azimuth, altitude, name, or brightness.",
    " _A <0-18>: Specify the number of aspects to use in charts.",
    " _Ao <aspect> <orb>: Specify maximum orb for an aspect.",
    " _Am <planet> <orb>: Specify maximum orb allowed to a planet.",
    " _Ad <planet> <orb>: Specify orb addition given to a planet.",
    " _Aa <aspect> <angle>: Change the actual angle of an aspect.",
    "\nSwitches which affect how a chart is computed:",
    " _b: Use ephemeris files for more accurate location computations.",
    " _b0: Like _b but display locations to the nearest second too.",
    " _c <value>: Select a different default system of houses.",
    "     (0 = Placidus, 1 = Koch, 2 = Equal, 3 = Campanus,",
    "     4 = Meridian, 5 = Regiomontanus, 6 = Porphyry, 7 = Morinus,",
    "     8 = Topocentric, 9 = Alcabitius, 10 = Equal (MC),",
    "     11 = Neo-Porphyry, 12 = Whole, 13 = Vedic, 14 = None.)",
    " _s [..]: Compute a sidereal instead of the normal tropical chart.",
    " _sr: Compute right ascension locations relative to equator.",
    " _s[z,h,d]: Display locations as in zodiac, as hours, or degrees.",
    " _h [<objnum>]: Compute positions centered on specified object.",
    " _p <month> <day> <year>: Cast 2ndary progressed chart for date.",
    " _p0 <month> <day> <year>: Cast solar arc chart for date.",
    " _pd <days>: Set no. of days to progress / day (default 365.25).",
    " _x <value>: Cast harmonic chart based on specified factor.",
    " _1 [<objnum>]: Cast chart with specified object on Ascendant.",
    " _2 [<objnum>]: Cast chart with specified object on Midheaven.",
    " _3: Display objects in their zodiac decan positions.",
    " _f: Display houses as sign positions (flip them).",
    " _G: Compute houses based on geographic location only.",
    " _J: Display wheel charts in Vedic format.",
    " _9: Display objects in their zodiac navamsa positions.",
    " _F <objnum> <sign> <deg>: Force object's position to be value.",
    " _+ [<days>]: Cast chart for specified no. of days in the future.",
    " _- [<days>]: Cast chart for specified no. of days in the past.",
    " _+[m,y] [<value>]: Like _+ but in 30-day months or 365-day years.",
    "\nSwitches for relationship and comparison charts:",
    " _r <file1> <file2>: Compute a relationship synastry chart.",
    " _rc <file1> <file2>: Compute a composite chart.",
    " _rm <file1> <file2>: Compute a time space midpoint chart.",
    " _r[c,m]0 <file1> <file2> <ratio1> <ratio2>: Weighted chart.",
    " _rd <file1> <file2>: Print time span between files' dates.",
    " _r0 <file1> <file2>: Keep the charts separate in comparison.",
    " _rp[0] <file1> <file2>: Like _r0 but do file1 progr. to file2.",
    " _rt <file1> <file2>: Like _r0 but treat file2 as transiting.",
    " _r[3,4]: Make graphics wheel chart tri-wheel or quad-wheel.",
    "\nSwitches to access graphics options:",
    " _k: Accepted with no effect: answer 'k' at the page pause for color.",
    " _k0: Like _k, accepted with no effect.",
};

// The graphics switches that close the switch help list.
constexpr std::array GRAPHICS_SWITCH_HELP = {
    " _X: Create a graphics chart (a bitmap file) instead of text.",
    " _Xb[n,c,v,a,b]: Set bitmap file output mode letter to normal,",
    "     compacted, very compact, ASCII, or Windows bitmap (.bmp).",
    " _Xo <file>: Write output bitmap to file (a PNG if it ends in .png).",
    " _Xm: Create monochrome graphic instead of color.",
    " _Xr: Create chart graphic with a white instead of black background.",
    " _Xw <hor> [<ver>]: Change the size of chart graphic.",
    " _Xs <100,200,300,400>: Change the size of map or characters by %.",
    " _Xi: Create chart graphic in slightly modified form.",
    " _Xt: Inhibit display of chart info at bottom of graphic.",
    " _Xu: Inhibit display of a border around graphic.",
    " _Xl: Inhibit labeling of object points in chart graphic.",
    " _Xj: Don't clear screen between chart updates (keep trails).",
    " _X1 <object>: Rotate wheel charts so object is at left edge.",
    " _X2 <object>: Rotate wheel charts so object is at top edge.",
    " _XW: Simply create an image of the world map.",
    " _XW0: Like _XW but do a non-rectangular Mollweide projection.",
    " _XG [<degrees>]: Display the image of the world as a globe.",
    " _XP: Like _XG but create the globe from a polar projection.",
    " _XF: Display maps as constellations on the celestial sphere.",
};

// The first line of the "_YE" entry has no colon, so head_end takes the whole line as its head and
// it prints entirely in dark green; its two continuation lines then print in the default colour.
constexpr std::array OBSCURE_HELP = {
    " _Y: Display this help list.",
    " _Yn: Compute location of true instead of mean node.",
    " _Yd: Display dates in D/M/Y instead of M/D/Y format.",
    " _Yt: Display times in 24 hour instead of am/pm format.",
    " _YC: Automatically ignore insignificant house cusp aspects.",
    " _Y8: Clip text charts at the rightmost (e.g. 80th) column.",
    " _YQ <rows>: Pause text scrolling after a page full has printed.",
    " _Yo: Output chart info and position files in old style format.",
    " _Yc: Angular cusp objects are house positions instead of angles.",
    " _Yz <min>: Store a clock offset in minutes (used by nothing).",
    " _Yl <1-36>: Toggle plus zone status of sector for sector chart.",
    " _YP <-1,0,1>: Set how Arabic parts are computed for night charts.",
    " _Yb <days>: Set number of days to span for biorhythm chart.",
    " _YE <obj> <semi-major axis> <eccentricity (3)> <inclination (3)>",
    "     <perihelion (3)> <ascending node (3)> <time offset (3)>",
    "     Change orbit of object to be the given elements.",
    " _YR <obj1> <obj2> <flag1>..<flag2>: Set restrictions for object range.",
    " _YRT <obj1> <obj2> <flag1>..<flag2>: Transit restrictions for range.",
    " _YR0 <flag1> <flag2>: Restrict or allow sign or direction changes.",
    " _YRZ <rise> <zenith> <set> <nadir>: Restrict local horizon events.",
    " _YAo <asp1> <asp2> <orb1>..<orb2>: Set aspect orbs for range.",
    " _YAm <obj1> <obj2> <orb1>..<orb2>: Set max planet orbs for range.",
    " _YAd <obj1> <obj2> <orb1>..<orb2>: Set planet orb additions.",
    " _YAa <asp1> <asp2> <ang1>..<ang2>: Set planet aspect angles.",
    " _Yj <obj1> <obj2> <inf1>..<inf2>: Set influences for object range.",
    " _YjC <cusp1> <cusp2> <inf1>..<inf2>: Set influences for cusps.",
    " _YjA <asp1> <asp2> <inf1>..<inf2>: Set influences for aspects.",
    " _YjT <obj1> <obj2> <inf1>..<inf2>: Set transit influences.",
    " _Yj0 <inf1> <inf2> <inf3> <inf4>: Set influences given to planets",
    "     in ruling sign, exalted sign, ruling house, exalted house.",
    " _YJ <obj> <sign> <cosign>: Set sign and co-sign an object rules.",
    " _YJ0 <obj> <sign>: Set zodiac sign an object is exalted in.",
    " _YI <obj> <string>: Customize interpretation for object.",
    " _YIa <sign> <string>: Customize interpretation adjective for sign.",
    " _YIv <sign> <string>: Customize interpretation verb for sign.",
    " _YIC <house> <string>: Customize interpretation for house.",
    " _YIA <asp> <string>: Customize interpretation for aspect.",
    " _YIA0 <asp> <string>: Customize aspect interpretation statement.",
    " _YkC <fir> <ear> <air> <wat>: Customize element colors.",
    " _YkA <asp1> <asp2> <col1>..<col2>: Customize aspect colors.",
    " _Yk0 <1..7> <1..7> <col1>..<col2>: Customize 'rainbow' colors.",
    " _Yk <0..8> <0..8> <col1>..<col2>: Customize 'general' colors.",
    " _YXG <0-2><0-2><0-2><0-3>: Select among different graphic glyphs",
    "     for Capricorn, Uranus, Pluto, and Lilith.",
    " _YXg <cells>: Set number of cells for graphic aspect grid.",
    " _YXf <val>: Set use of actual system fonts in graphics files.",
    " _YXp <-1,0,1>: Paper orientation: bitmaps have none, so refused.",
    " _YXp0 <hor> <ver>: Paper size: bitmaps have none, so refused.",
    " _0[o,i,q,X]: Permanently disable file output, input, exit, graphics.",
    " _;: Ignore rest of command line and treat it as a comment.",
};

// Every entry here starts with " Press", and the "P" in second place is what head_color and
// head_end test to tell a key entry from a switch entry. An entry worded differently would be
// coloured and split by the switch rules. Wrapped text is indented by seven blanks, which makes it
// a continuation.
constexpr std::array KEY_HELP = {
    " Press 'H' or '?' to display this list of key options.",
    " Press 'p' to toggle pause status on or off.",
    " Press 'x' to toggle fg/bg colors on screen.",
    " Press 'm' to toggle color/monochrome display on screen.",
    " Press 'i' to toggle status of the minor chart modification.",
    " Press 't' to toggle header info on current chart on screen.",
    " Press 'b' to toggle drawing of a border around the chart.",
    " Press 'l' to toggle labeling of object points in chart.",
    " Press 'j' to toggle keeping trails between chart updates.",
    " Press 'v' to display current chart positions on text screen.",
    " Press 'R', 'C', 'u', 'U' to toggle restriction status of minor",
    "       objects, minor house cusps, uranian planets, and stars.",
    " Press 'c' to toggle relationship comparison chart mode.",
    " Press 's', 'h', 'f', 'g', 'z', 'y' to toggle status of sidereal",
    "       zodiac, heliocentric charts, domal charts, decan charts,",
    "       Vedic format wheel charts, and navamsa charts.",
    " Press 'O' and 'o' to recall/store a previous chart from memory.",
    " Press 'B' to resize chart display to full size of screen.",
    " Press 'Q' to resize chart display to a square.",
    " Press '<' and '>' to decrease/increase the scale size of the",
    "       glyphs and the size of world map.",
    " Press '[' and ']' to decrease/increase tilt in globe display.",
    " Press '+' and '-' to add/subtract a day from current chart.",
    " Press 'N' to toggle animation status on or off. Charts will",
    "       be updated to current status and globe will rotate.",
    " Press '!'-'(' to begin updating current chart by adding times.",
    "       !: seconds, @: minutes, #: hours, $: days, %: months,",
    "       ^: years, &: years*10, *: years*100, (: years*1000.",
    " Press 'r' to reverse direction of time-lapse or animation.",
    " Press '1'-'9' to set rate of animation to 'n' degrees, etc.",
    " Press 'V','A','Z','S','M','K','J','L','E','W','G','P' to switch",
    "       to normal (_v), grid (_g), local (_Z), space (_S), sector (_l),",
    "       calendar (_K), dispositor (_j), astro-graph (_L), ephemeris",
    "       (_E), world map (_XW), globe (_XG), and polar (_XP) modes.",
    " Press 'Y' to toggle biorhythm chart comparison mode.",
    " Press '0' to toggle between _Z,_Z0 & _XW,_XW0 & _E,_Ey modes.",
    " Press 'F' to toggle between world and constellation map modes.",
    " Press 'space' to force redraw of current graphics display.",
    " Press 'del' to clear the graphics screen and not redraw.",
    " Press 'enter' to input a command line of general switches.",
    " Press 'q' to terminate graphics and the program.",
};

// Columns between the two side bars. Edges and text rows both measure by it, so the whole box is
// 74 + 2 = 76 columns wide.
constexpr int BOX_INNER_WIDTH = 74;

// Prints text with every switch character "_" shown as "-".
void print_dashed(const char* text) {
  // Works on a copy, since the tables are constant literals and keep their "_" form.
  std::string shown = text;
  for (char& ch : shown) {
    // Replaces every underscore, including those in mentions of other switches: "Like _v but"
    // becomes "Like -v but". A help line therefore can't show a real underscore.
    if (ch == '_') ch = '-';
  }
  print_text(shown.c_str());
}

// The colour of a help line's head: red for headers and section headings,
// none for continuations, green for one-letter switches and key entries,
// dark green for longer switches.
int head_color(const std::string& line) {
  // A section heading lands here because its first character is the newline, not a blank.
  if (line.empty() || line[0] != ' ') return COLOR_RED;
  // The size test comes first so that a line of one blank counts as a continuation and the tests
  // below can rely on a second character.
  if (line.size() < 2 || line[1] == ' ') return -1;
  // Position 3 is the character just after a one-letter switch. In " _v: Display" it is a colon
  // and in " _M <1-48>" a blank, so both are green; in " _Hc:" it is "c" and in " _a[0]a:" it is
  // "[", so both fall through to dark green.
  if (line[1] == 'P' || (line.size() > 3 && (line[3] == ' ' || line[3] == ':'))) return COLOR_GREEN;
  return COLOR_DK_GREEN;
}

// Where a help line's head ends: at its first colon or, on a key entry, at
// the blank before "to" if that comes first; the end of the line otherwise.
std::size_t head_end(const std::string& line) {
  // The first colon counts, even when the description holds another: " _t[p]y: <year>: Compute" is
  // cut after "y", and "<year>" prints with the description.
  std::size_t end = line.find(':');
  if (line.size() > 1 && line[1] == 'P') {
    // Searching for a blank followed by "t" is enough to find the "to", because key names stand in
    // quotes: in " Press 't' to toggle" the key's "t" follows a quote, not a blank. In " Press 'H'
    // or '?' to display" the match is at index 17, so both keys belong to the head.
    std::size_t blank = line.find(" t");
    // The npos test on end is needed because most key entries have no colon at all; the blank then
    // wins outright.
    if (blank != std::string::npos && (end == std::string::npos || blank < end)) end = blank;
  }
  // With no end mark found, the length of the line is returned rather than npos, so the caller can
  // compare it with the size and use it as a position.
  return end == std::string::npos ? line.size() : end;
}

// A template because each table is a std::array of its own length, and so of its own type.
template <typename Lines>
void print_help_lines(const Lines& lines) {
  // Lines go straight to print_help_line without passing through format_string, so a "%" in a
  // table, as in "%: months" in the key list, needs no escaping.
  for (const char* line : lines) print_help_line(line);
}

// The format must hold two %s, the first for the program's name and the second for its version;
// all three headers keep that order even where the words around them differ.
void print_help_header(const char* format) {
  // The string made by format_string lives until the end of this statement, so the pointer taken
  // from it stays valid for the whole call.
  print_help_line(format_string(format, PROGRAM_NAME, PROGRAM_VERSION).c_str());
}

}  // namespace

// Prints one line in two pieces, the coloured head and then the rest in the default colour. For "
// _v: Display list" head_end gives 3, the head becomes the four characters " -v:" in green, and
// the remainder follows uncoloured. The line must not end in a newline of its own, as one is added
// here.
void print_help_line(const char* line) {
  const std::string text = line;
  set_text_color(head_color(text));
  // The end is found on the original text, before any character is replaced. The replacement swaps
  // one character for one, so positions would be the same either way.
  std::size_t end = head_end(text);
  // The character that ends the head, a colon or a blank, keeps its colour.
  if (end < text.size()) ++end;
  print_dashed(text.substr(0, end).c_str());
  set_text_color(-1);
  // When the head took the whole line, end equals the size, substr gives an empty string, and
  // nothing more than the newline is added.
  print_dashed(text.substr(end).c_str());
  print_text("\n");
}

// Prints one row of the credits box. With a null text the row is an edge and color picks which
// one: negative for the top, zero for a divider, positive for the bottom. With a text, color is
// the colour of that text and the side bars stay red.
void print_boxed_line(const char* text, int color) {
  // Chooses between the line-drawing characters of code page 437 and plain "+", "-" and "|" for
  // output that can't show them.
  const bool cp437 = settings.ansi_chars != 0;
  if (text == nullptr) {
    // Red is set for the top edge alone. A divider, a bottom edge and the left bar of a text row
    // print in the colour already in force, which is red because each text row ends by restoring
    // it. A box begun without its top edge would start in whatever colour came before.
    if (color < 0) set_text_color(COLOR_RED);
    int left = color < 0 ? (cp437 ? 218 : '+') : color == 0 ? (cp437 ? 195 : '|') : (cp437 ? 192 : '+');
    int right = color < 0 ? (cp437 ? 191 : '+') : color == 0 ? (cp437 ? 180 : '|') : (cp437 ? 217 : '+');
    print_char(left);
    print_char_repeated(cp437 ? 196 : '-', BOX_INNER_WIDTH);
    print_char(right);
    print_text("\n");
    return;
  }
  const int bar = cp437 ? 179 : '|';
  // Counts bytes, so the centring holds for text with one byte per character.
  const int length = static_cast<int>(std::string(text).size());
  // The odd blank of an odd-length text goes on its left.
  print_char(bar);
  // For a text of 73 characters the left side gets 0 + 1 = 1 blank and the right side 0, and 1 +
  // 73 + 0 fills the 74 columns. For one of 11 it is 32 and 31. A text longer than 74 can't be cut
  // or wrapped here and pushes the right bar out of line.
  print_char_repeated(' ', (BOX_INNER_WIDTH - length) / 2 + length % 2);
  set_text_color(color);
  print_text(text);
  print_char_repeated(' ', (BOX_INNER_WIDTH - length) / 2);
  // Restored before the right bar, and left in force on purpose: the left bar or edge of the next
  // row depends on it.
  set_text_color(COLOR_RED);
  print_char(bar);
  print_text("\n");
}

// The order of calls matters: the top edge sets the frame's colour, each row passes it on, and the
// bottom edge comes last. Lines are wrapped by hand, as the box printer doesn't break them, so
// reworded text must be split again to fit 74 columns.
void show_credits() {
  print_boxed_line(nullptr, -1);
  print_boxed_line(format_string("** %s version %s **", PROGRAM_NAME, PROGRAM_VERSION).c_str(), COLOR_WHITE);
  // This text is exactly 74 characters long and gets no padding on either side, so it has no room
  // to grow.
  print_boxed_line("A command-line astrology program by the Zodivane developers, December 2026",
                   COLOR_LT_GRAY);
  print_boxed_line("(Faults and questions go to the project's issue tracker.)", COLOR_CYAN);
  print_boxed_line(nullptr, 0);
  print_boxed_line("Planets: mean orbital elements with periodic terms for the Sun, Moon,", COLOR_GREEN);
  print_boxed_line("planets, Chiron and four asteroids; analytic solar, lunar and inner", COLOR_GREEN);
  print_boxed_line("planet theory and binary ephemeris files for the finer positions.", COLOR_GREEN);
  print_boxed_line("Houses, sectors, horizon and astro-graph lines by spherical trigonometry.", COLOR_YELLOW);
  print_boxed_line("Graphic charts: stroke glyphs, a vector font, world and star maps", COLOR_MAGENTA);
  print_boxed_line("drawn into memory and written as Windows BMP files.", COLOR_MAGENTA);
  print_boxed_line("This program comes with no warranty of any kind. Its charts and", COLOR_LT_GRAY);
  print_boxed_line("interpretations are for study and recreation; no decision about health,", COLOR_LT_GRAY);
  print_boxed_line("money or law should rest on them. You may run it, copy it and give it", COLOR_LT_GRAY);
  print_boxed_line("to others free of charge, provided this box and its credits stay", COLOR_LT_GRAY);
  print_boxed_line("unchanged in every copy. A changed copy must say that it was changed,", COLOR_LT_GRAY);
  print_boxed_line("by whom and when. Selling it, alone or as part of another product,", COLOR_LT_GRAY);
  print_boxed_line("needs the written consent of its authors. Charts and files you make", COLOR_LT_GRAY);
  print_boxed_line("with it are yours.", COLOR_LT_GRAY);
  print_boxed_line(nullptr, 0);
  print_boxed_line("Thanks to everyone who cast test charts, checked the tables against", COLOR_BLUE);
  print_boxed_line("their own books and reported a fault: each report made it better.", COLOR_BLUE);
  print_boxed_line(nullptr, 1);
  // The bottom edge leaves red in force, so the default colour is put back for whatever prints
  // next.
  set_text_color(-1);
}

// Prints the full switch list as one run under a single header: the opening entries, the filled-in
// "_He" entry, the sections, and then the graphics switches.
void show_switch_help() {
  print_help_header("%s (version %s) command switches:");
  print_help_lines(SWITCH_HELP_START);
  print_help_line(format_string(HE_ENTRY_FORMAT, "_HF", "_HI").c_str());
  print_help_lines(SWITCH_HELP_BODY);
  // Carries on the "Switches to access graphics options" section that closes the body table, which
  // is why the graphics list has no header of its own.
  show_graphics_switch_help();
}

// Prints the bare entries, so a caller that wants a heading above them has to print it first.
void show_graphics_switch_help() {
  print_help_lines(GRAPHICS_SWITCH_HELP);
}

void show_obscure_help() {
  print_help_header("%s (version %s) obscure command switches:");
  print_help_lines(OBSCURE_HELP);
}

void show_key_help() {
  print_help_header("%s graphics screen key press options (version %s):");
  print_help_lines(KEY_HELP);
}

// Prints every display the settings select and returns true when text has been printed and no
// chart was given. Since text_printed is shared, output from before this call counts towards that
// result too, and with nothing selected the function just reports the state it found.
bool show_reference_displays() {
  if (settings.help_credits) {
    show_credits();
    text_printed = true;
  }
  // The rest in their fixed order, each after a blank line when something
  // printed before it.
  const std::array<bool, 9> selected = {
      settings.help_switches,       settings.help_obscure, settings.help_graphics,
      settings.help_signs,          settings.help_objects, settings.help_aspects,
      settings.help_constellations, settings.help_planets, settings.help_meanings,
  };
  // The index ties the selected array to the switch below: entry 2, help_graphics, runs case 2,
  // the key list. Adding or moving a display means changing both places, and the array's size of
  // 9, together.
  for (int display = 0; display < static_cast<int>(selected.size()); ++display) {
    if (!selected[display]) continue;
    // The gap is printed before a display rather than after it, so none trails the last one. With
    // credits and the object table selected, the credits set text_printed and the gap follows
    // them; with the object table alone and nothing printed earlier, it starts at once.
    if (text_printed) print_text("\n\n");
    switch (display) {
      case 0:
        show_switch_help();
        break;
      case 1:
        show_obscure_help();
        break;
      case 2:
        show_key_help();
        break;
      case 3:
        show_sign_table();
        break;
      case 4:
        show_object_table();
        break;
      case 5:
        show_aspect_table();
        break;
      case 6:
        show_constellation_table();
        break;
      case 7:
        show_planet_table();
        break;
      case 8:
        // The meanings take two calls, the aspects coming second, and count as one display, so no
        // gap is added between them here.
        interpret_meanings();
        interpret_aspect_meanings();
        break;
    }
    // Set inside the loop so that the next selected display sees it and prints its gap.
    text_printed = true;
  }
  return text_printed && !chart_given;
}
