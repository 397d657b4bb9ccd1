// Every object shown and orbs, angles and weights edited to extremes: the
// grid, lists and wheel stay within their cells and their memory.
#include <cmath>
#include <cctype>
#include <sstream>
#include <string>

#include "textcharts/aspect_lists.h"
#include "textcharts/aspect_lists_fixture.h"
#include "textcharts/grid.h"
#include "textcharts/wheel.h"

namespace {

bool printable(const std::string& line) {
  for (unsigned char ch : line)
    if (ch < 32 || ch > 126) return false;
  return true;
}

// An orb as the lists print it: a sign character, degrees, ":" and minutes.
bool is_orb(const std::string& orb) {
  if (orb.size() < 6 || std::string("+-as").find(orb[0]) == std::string::npos) return false;
  size_t colon = orb.find(':');
  if (colon == std::string::npos || colon < 2 || orb.size() != colon + 4 || orb.back() != '\'') return false;
  for (size_t i = 1; i < orb.size() - 1; i++)
    if (i != colon && !std::isdigit(static_cast<unsigned char>(orb[i]))) return false;
  return orb[colon + 1] <= '5';
}

class GridExtremesTest : public AspectDisplayTest {
 protected:
  void SetUp() override {
    AspectDisplayTest::SetUp();
    saved_angles_ = aspect_angles;
    saved_additions_ = object_orb_additions;
    saved_max_orbs_ = object_max_orbs;
    PositionSet& p = position_sets[SET_CURRENT];
    for (int o = 0; o < OBJECT_COUNT; o++) {
      place(o, std::fmod(o * 47.3, 360.0), o % 3 == 0 ? -0.01 * o : 0.01 * o);
      p.latitude[o] = (o % 7) - 3.0;
      p.house[o] = static_cast<std::uint8_t>(o % 12 + 1);
    }
    for (int k = 1; k <= 12; k++) p.cusp[k] = 30.0 * (k - 1) + 7.0;
    settings.aspect_count = 18;
    settings.aspect_summary = settings.midpoint_summary = settings.midpoint_aspects = true;
  }
  void TearDown() override {
    aspect_angles = saved_angles_;
    object_orb_additions = saved_additions_;
    object_max_orbs = saved_max_orbs_;
    AspectDisplayTest::TearDown();
  }

  // Runs every display and checks the shape of what they print.
  // With orbs of a full circle every object aspects every midpoint in every
  // way: millions of lines, so the aspects to midpoints are left out there.
  void check_displays() {
    settings.midpoint_aspects = !(aspect_orbs[1] >= 360.0);
    ASSERT_TRUE(build_aspect_grid(false));
    std::istringstream grid(printed_text(print_aspect_grid));
    int rows = 0;
    for (std::string line; std::getline(grid, line); rows++) ASSERT_EQ(line.size(), 4u * 87 - 1) << line;
    EXPECT_EQ(rows, 87 * 4 - 1);

    std::istringstream list(printed_text(print_aspect_list));
    int aspects = 0;
    for (std::string line; std::getline(list, line) && !line.empty(); aspects++) {
      if (line == "No aspects in list.") break;
      ASSERT_TRUE(printable(line)) << line;
      // count, the aspect line of 34 characters, the orb and the power
      size_t start = line.find(": ") + 2;
      ASSERT_EQ(line.find(" - orb: "), start + 34) << line;
      ASSERT_TRUE(is_orb(line.substr(start + 42, line.find(" - power:") - start - 42))) << line;
      ASSERT_EQ(line.size(), line.find(" - power:") + 15) << line;
    }

    std::istringstream midpoints(printed_text(print_midpoint_list));
    int count = 0;
    for (std::string line; std::getline(midpoints, line) && !line.empty(); count++) {
      ASSERT_TRUE(printable(line)) << line;
      if (line.rfind("      Midpoint ", 0) == 0) {
        ASSERT_EQ(line.find(" makes "), 22u) << line;
        ASSERT_EQ(line.find("- orb: "), 46u) << line;
        ASSERT_TRUE(is_orb(line.substr(53))) << line;
      } else {
        size_t start = line.find(": ") + 2;
        ASSERT_EQ(line.find("' degree span."), start + 40 + 8) << line;
      }
    }
    EXPECT_GE(count, 87 * 86 / 2);  // every pair but those of the Earth, the centre

    std::istringstream wheel(printed_text(print_wheel));
    for (std::string line; std::getline(wheel, line);) ASSERT_EQ(line.size(), 61u) << line;

    printed_text(print_configurations);
  }

 private:
  std::array<double, ASPECT_COUNT + 1> saved_angles_;
  std::array<double, BASE_OBJECT_COUNT> saved_additions_, saved_max_orbs_;
};

TEST_F(GridExtremesTest, DefaultTables) {
  check_displays();
}

TEST_F(GridExtremesTest, OrbsAndAnglesAtTheirLimits) {
  for (double orb : {-360.0, 0.0, 360.0}) {
    aspect_orbs.fill(orb);
    // An aspect with no orb is never looked for, so its angle is never read:
    // one angle is enough for those.
    for (double angle : {-360.0, 0.0, 360.0}) {
      if (orb <= 0.0 && angle != 360.0) continue;
      aspect_angles.fill(angle);
      SCOPED_TRACE(std::to_string(orb) + " " + std::to_string(angle));
      check_displays();
    }
  }
}

TEST_F(GridExtremesTest, WeightsAndAdditionsPastAnyPower) {
  // Hand-edited tables take any real: the orbs stay within a cell and
  // powers past the list's starting value are simply not listed.
  aspect_orbs.fill(1e9);
  aspect_angles.fill(-1e9);
  object_orb_additions.fill(1e9);
  object_max_orbs.fill(1e9);
  check_displays();
  aspect_angles.fill(0.0);
  object_orb_additions.fill(-1e9);
  check_displays();
}

}  // namespace
