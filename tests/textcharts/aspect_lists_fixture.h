// A small stage for the aspect displays: hand-made positions, every object
// restricted except those a test shows, and the text the display prints.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/saved_chart_state.h"

class AspectDisplayTest : public ::testing::Test {
 public:
  // Shows object at longitude (degrees) moving with velocity (radians/day).
  static void place(int object, double longitude, double velocity = 1.0) {
    object_restricted[object] = false;
    position_sets[SET_CURRENT].longitude[object] = longitude;
    position_sets[SET_CURRENT].velocity[object] = velocity;
  }

 protected:
  void SetUp() override {
    object_restricted.fill(true);
    PositionSet& p = position_sets[SET_CURRENT];
    p.longitude.fill(0.0);
    p.latitude.fill(0.0);
    p.velocity.fill(1.0);
    p.house.fill(1);
    for (int k = 1; k <= 12; k++) p.cusp[k] = 30.0 * (k - 1);
  }
  // saved_ puts the global records back after this, when the test goes.
  void TearDown() override { free_aspect_grid(); }

 private:
  testsupport::SavedChartState saved_;
};

using testsupport::printed_text;

// One line of a position file: object code, degrees within the sign, sign,
// minutes, latitude degrees and minutes, velocity in degrees per day.
struct GivenPosition {
  const char* object;
  int degrees;
  const char* sign;
  double minutes;
  int latitude_degrees = 0;
  double latitude_minutes = 0.0;
  double velocity = 1.0;
};

// The text of a position file that gives the chart these positions.
inline std::string position_file(std::initializer_list<GivenPosition> positions) {
  std::string text = "@0203  ; Zodivane chart positions.\n-zi \"\" \"\"\n";
  for (const GivenPosition& p : positions) {
    char line[160];
    std::snprintf(line, sizeof line, "-YF %s %d %s %.9f %d %.9f %.9f 1.0\n", p.object, p.degrees, p.sign,
                  p.minutes, p.latitude_degrees, p.latitude_minutes, p.velocity);
    text += line;
  }
  return text;
}

// Runs the program on a chart of the given positions with these switches,
// and input as the answers typed at its prompts.
inline testsupport::RunResult run_chart(std::initializer_list<GivenPosition> positions,
                                        const std::vector<std::string>& switches,
                                        const std::string& input = "") {
  testsupport::TempDir dir;
  dir.write("chart.pos", position_file(positions));
  std::vector<std::string> words = {"-i", dir.file("chart.pos"), "-YQ", "0"};
  words.insert(words.end(), switches.begin(), switches.end());
  testsupport::RunOptions options;
  options.input = input;
  return testsupport::run_zodivane(words, options);
}

// The part of a run's output after its first scrolling pause.
inline std::string after_first_pause(const std::string& out) {
  const std::string pause = "Press return to continue scrolling > ";
  size_t at = out.find(pause);
  return at == std::string::npos ? std::string() : out.substr(at + pause.size());
}

// The displays of three charts that the display tests set up by hand and the
// program tests read from position files.

// Sun at 3 Cancer squares Venus, Mars (retrograde) and Saturn (stationary),
// all at 0 Aries, by 3 degrees; Jupiter at 1 Gemini 30 sextiles the three.
// Six aspects tie in power; the list with its summary.
inline const std::string TIES_ASPECT_LIST =
    "  1:     Sun (Can) Squ (Ari) Venus      - orb: +3:00' - power: 10.00\n"
    "  2:     Sun (Can) Squ [Ari] Mars       - orb: +3:00' - power: 10.00\n"
    "  3:   Venus (Ari) Con [Ari] Mars       - orb: +0:00' - power: 10.00\n"
    "  4:     Sun (Can) Squ <Ari> Saturn     - orb: +3:00' - power: 10.00\n"
    "  5:   Venus (Ari) Con <Ari> Saturn     - orb: +0:00' - power: 10.00\n"
    "  6:    Mars [Ari] Con <Ari> Saturn     - orb: +0:00' - power: 10.00\n"
    "  7:   Venus (Ari) Sex (Gem) Jupiter    - orb: +1:30' - power:  4.50\n"
    "  8:    Mars [Ari] Sex (Gem) Jupiter    - orb: +1:30' - power:  4.50\n"
    "  9: Jupiter (Gem) Sex <Ari> Saturn     - orb: +1:30' - power:  4.50\n"
    "\n"
    "Sum power: 73.50 - Average power: 8.17\n"
    "Con:  3   Opp:  0   Squ:  3   Tri:  0   Sex:  3\n"
    "Sun:  3   Ven:  4   Mar:  4   Jup:  3   Sat:  4\n";

// Mars at 10 Cancer 15 squares both ends of the opposition of the Sun at
// 10 Aries 30 and the Moon at 10 Libra; the grid.
inline const std::string T_SQUARE_GRID =
    "Sun|Can|Tau\n"
    "10 |10 |25 \n"
    "Ari|15'|22'\n"
    "---|---|---\n"
    "Opp|Moo|Leo\n"
    "- 0|10 |25 \n"
    "30'|Lib|07'\n"
    "---|---|---\n"
    "Squ|Squ|Mar\n"
    "- 0|- 0|10 \n"
    "15'|15'|Can\n";

// The Sun at 0 Aries, the Moon at 20 Aries and Mars at 10 Cancer 30, with
// square and trine orbs of 30 degrees that overlap: the midpoints with one
// line for each aspect a midpoint makes within its orb.
inline const std::string MIDPOINT_ASPECTS_LIST =
    "   1: 10Ari00     Sun (Ari) & (Ari) Moon      -  20:00' degree span.\n"
    "      Midpoint 10Ari00 makes Tri to Mars      - orb: -29:30'\n"
    "      Midpoint 10Ari00 makes Squ to Mars      - orb: +0:30'\n"
    "   2: 20Tau15     Sun (Ari) & (Can) Mars      - 100:30' degree span.\n"
    "   3:  0Gem15    Moon (Ari) & (Can) Mars      -  80:30' degree span.\n"
    "      Midpoint  0Gem15 makes Sex to Sun       - orb: +0:15'\n"
    "      Midpoint  0Gem15 makes Squ to Sun       - orb: -29:45'\n";
