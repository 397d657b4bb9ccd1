// The outline data of the maps: the coast regions follow their source
// shorelines and close where they should, and the constellation paths
// divide the sky, every boundary shared by two constellations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/constellations.h"
#include "graphics/map_tables.h"
#include "graphics/maps.h"

namespace {

// A place on the map in whole degrees. x is not reduced to one turn, so points a multiple of 360
// apart are the same longitude; same_place compares with that in mind.
struct Point {
  int x;  // degrees west
  int y;  // degrees north
};

// Every point a coast region's trace reaches, its start first.
std::vector<Point> region_points(const WorldRegion& region) {
  // The start text gives the first point and each path step adds one, so the result is never empty
  // and front() and back() are valid for the callers. A path that can't be read is reported
  // without ending the test.
  int west = 0, north = 0;
  std::vector<MapStep> steps;
  EXPECT_TRUE(coast_start(region.start, west, north)) << region.name;
  EXPECT_TRUE(coast_steps(region.path, steps)) << region.name;
  std::vector<Point> points{{west, north}};
  // A step right is a step east, a step down one south.
  for (const MapStep& step : steps) points.push_back({points.back().x - step.dx, points.back().y - step.dy});
  return points;
}

// Table names begin with a colour digit, which + 1 skips: "5EUROPE" is found as "EUROPE". An
// unknown name is reported as a failure, and 0 keeps the caller's index valid.
int region_index(const std::string& name) {
  for (int i = 0; i < WORLD_REGION_COUNT; ++i)
    if (name == WORLD_REGIONS[static_cast<std::size_t>(i)].name + 1) return i;
  ADD_FAILURE() << "no region " << name;
  return 0;
}

// Longitudes match when they differ by whole turns, such as -170 and 190. Latitudes must be equal.
bool same_place(Point a, Point b) {
  return ((a.x - b.x) % 360 + 360) % 360 == 0 && a.y == b.y;
}

TEST(MapTables, CoastRegionsComeInTheirOrderWithTheirColours) {
  const char* expected[] = {
      "5EUROPE",
      "5ENGLAND",
      "5IRELAND",
      "5ICELAND",
      "5SVALBARD",
      "5MIDDLE EAST",
      "5SARDINIA",
      "5CRETE",
      "5CYPRUS",
      "0CASPAIN SEA",
      "0ARAL SEA",
      "6ASIA S",
      "6JAPAN",
      "6TAIWAN",
      "6SRI LANKA",
      "2PHILIPPINES",
      "6SIBERIA",
      "6RUSSIA",
      "6SAKHALIN",
      "6WRANGEL I.",
      "6SIBERIAN I.",
      "6SEVERNAYA",
      "6ZEMLYA",
      "6NOVAYA",
      "4NORTH AMERICA S",
      "0SALT LAKE",
      "4HAWAII",
      "4CUBA",
      "4HAITI",
      "4JAMAICA",
      "4PUERTO RICO",
      "4NASSAU",
      "4CANADA",
      "0GREAT LAKES",
      "0SLAVE LAKE",
      "0BEAR LAKE",
      "0LAKE WINNIPEG",
      "4BAFFIN I.",
      "4VICTORIA I.",
      "4ALASKA",
      "4GREENLAND",
      "3SOUTH AMERICA",
      "3FALKLAND ISLANDS",
      "3GALAPAGOS I.",
      "1AFRICA",
      "1MADAGASCAR",
      "0LAKE VICTORIA",
      "0LAKE CHAD",
      "2AUSTRALIA",
      "2NEW ZEALAND N",
      "2NEW ZEALAND S",
      "2TASMANIA",
      "2FIJI",
      "2NEW GUINEA",
      "2BORNEO",
      "2SUMATRA",
      "2JAVA",
      "2CELEBES",
      "7ANTARCTICA W",
      "7ANTARCTICA E",
  };
  ASSERT_EQ(WORLD_REGION_COUNT, 60);
  int steps = 0;
  for (int i = 0; i < WORLD_REGION_COUNT; ++i) {
    const WorldRegion& region = WORLD_REGIONS[static_cast<std::size_t>(i)];
    EXPECT_STREQ(region.name, expected[i]);
    EXPECT_GT(std::string(region.path).size(), 0u) << region.name;
    // Each character of a path is one step, so the lengths must add up to the declared total.
    steps += static_cast<int>(std::string(region.path).size());
  }
  EXPECT_EQ(steps, WORLD_REGION_STEPS);
  // One more entry with an empty name follows the last region and marks the end of the table.
  EXPECT_STREQ(WORLD_REGIONS[WORLD_REGION_COUNT].name, "");
}

TEST(MapTables, IslandsCloseAndCoastsContinueIntoTheNextRegion) {
  // A continent's coast is cut into consecutive regions; each starts where
  // the one before ends, and the last ends where the first starts.
  const std::vector<std::vector<std::string>> coasts = {
      {"EUROPE", "MIDDLE EAST", "ASIA S", "SIBERIA", "RUSSIA"},
      {"NORTH AMERICA S", "CANADA", "ALASKA"},
      {"ANTARCTICA W", "ANTARCTICA E"},
  };
  std::set<int> in_coast;
  for (const auto& coast : coasts) {
    for (std::size_t i = 0; i < coast.size(); ++i) {
      // The remainder leads from the last region of a coast back to its first, so the chain is
      // checked as a closed ring.
      int here = region_index(coast[i]), next = region_index(coast[(i + 1) % coast.size()]);
      in_coast.insert(here);
      std::vector<Point> a = region_points(WORLD_REGIONS[static_cast<std::size_t>(here)]);
      std::vector<Point> b = region_points(WORLD_REGIONS[static_cast<std::size_t>(next)]);
      EXPECT_TRUE(same_place(a.back(), b.front()))
          << coast[i] << " ends apart from " << coast[(i + 1) % coast.size()];
      // A piece that closed on itself would be an island and not part of a longer coast.
      EXPECT_FALSE(same_place(a.back(), a.front())) << coast[i];
    }
  }
  for (int i = 0; i < WORLD_REGION_COUNT; ++i) {
    // The chains take 5 + 3 + 2 = 10 regions. The other 50 must each close on their own.
    if (in_coast.count(i) != 0) continue;
    std::vector<Point> points = region_points(WORLD_REGIONS[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(same_place(points.back(), points.front())) << WORLD_REGIONS[static_cast<std::size_t>(i)].name;
  }
}

TEST(MapTables, NoCoastStepsStraightBackExceptAnIslandThatIsALine) {
  // A step back along the one before traces no shore, only a one-degree
  // spike. Only an island too small for anything else (Crete, Cyprus) is
  // such a line: taking its steps back off leaves nothing.
  for (int i = 0; i < WORLD_REGION_COUNT; ++i) {
    const WorldRegion& region = WORLD_REGIONS[static_cast<std::size_t>(i)];
    std::vector<MapStep> steps;
    ASSERT_TRUE(coast_steps(region.path, steps));
    // kept works as a stack: a step opposite to the top one removes it. R R L L empties the stack
    // and passes as a line. R D U R leaves R R with one step taken back, a spike, and fails.
    std::vector<MapStep> kept;
    int backs = 0;
    for (const MapStep& step : steps) {
      if (!kept.empty() && kept.back().dx == -step.dx && kept.back().dy == -step.dy) {
        kept.pop_back();
        ++backs;
      } else {
        kept.push_back(step);
      }
    }
    if (!kept.empty()) {
      EXPECT_EQ(backs, 0) << region.name << ": " << region.path;
    }
  }
}

// Distance in map degrees from (x, y) to the segment a-b, longitudes taken
// the short way round.
double segment_distance(double x, double y, double ax, double ay, double bx, double by) {
  // Shifts a longitude by whole turns to within 180 degrees of another: -179 seen from 179 becomes
  // 181. bx is shifted towards the already moved ax, so the segment does not run the long way
  // round the globe.
  auto near = [](double value, double to) { return to + std::remainder(value - to, 360.0); };
  ax = near(ax, x);
  bx = near(bx, ax);
  double dx = bx - ax, dy = by - ay;
  // t is where the perpendicular from the point meets the line, 0 at a and 1 at b. A segment
  // without length uses t = 0, which avoids dividing by zero, and the clamp below measures to the
  // nearer end when the foot lies outside.
  double t = (dx == 0.0 && dy == 0.0) ? 0.0 : ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

TEST(MapTables, TracedCoastsStayWithinADegreeAndAHalfOfTheirShoreline) {
  std::ifstream source(ZDVN_TEST_DATA "/graphics/data/coast_source.txt");
  ASSERT_TRUE(source) << "coast_source.txt";
  std::map<std::string, std::vector<std::pair<double, double>>> outlines;
  std::string line;
  while (std::getline(source, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t tab = line.find('\t');
    std::istringstream numbers(line.substr(tab + 1));
    // The key is the text before the tab with its colour digit, as in region.name. Lines with the
    // same name add to one outline.
    auto& outline = outlines[line.substr(0, tab)];
    double x = 0, y = 0;
    while (numbers >> x >> y) outline.push_back({x, y});
  }
  ASSERT_EQ(outlines.size(), 60u);
  double worst = 0.0;
  for (int i = 0; i < WORLD_REGION_COUNT; ++i) {
    const WorldRegion& region = WORLD_REGIONS[static_cast<std::size_t>(i)];
    const auto& outline = outlines[region.name];
    // Indexing the map creates an empty outline for a name the source lacks, and this check
    // catches it. Two points are the least that make a segment.
    ASSERT_GE(outline.size(), 2u) << region.name;
    for (const Point& p : region_points(region)) {
      double best = 1e9;
      for (std::size_t k = 0; k + 1 < outline.size(); ++k)
        best = std::fmin(best, segment_distance(p.x, p.y, outline[k].first, outline[k].second,
                                                outline[k + 1].first, outline[k + 1].second));
      // This looser limit names the single point at fault. A point 1.2 degrees off passes here but
      // still fails the limit of 1.0 on the worst distance below.
      EXPECT_LE(best, 1.5) << region.name << " at " << p.x << "W " << p.y << "N";
      worst = std::fmax(worst, best);
    }
  }
  // The tracer moves on only once the shore is 0.65 degrees away on an axis.
  EXPECT_LE(worst, 1.0);
}

TEST(MapTables, ConstellationsDivideTheSkyAlongSharedBoundaries) {
  // Unit edges of the map lattice, each with the constellations whose
  // outline runs along it an odd number of times.
  std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, std::set<int>> owners;
  for (int c = 1; c <= CONSTELLATION_COUNT; ++c) {
    const char* entry = CONSTELLATIONS[static_cast<std::size_t>(c)];
    int lx = 0, ly = 0, x = 0, y = 0;
    std::vector<MapStep> steps;
    ASSERT_TRUE(constellation_start(entry, lx, ly, x, y))
        << constellation_abbrevs[static_cast<std::size_t>(c)];
    // The start takes the first nine characters of an entry, as in "660913-25", and the path
    // follows.
    ASSERT_TRUE(constellation_steps(entry + 9, x, y, steps))
        << constellation_abbrevs[static_cast<std::size_t>(c)];
    EXPECT_TRUE(lx >= 1 && lx <= 9 && ly >= 1 && ly <= 9);
    // The start may come out as 360, for hour 0 and degree 0. Columns are kept in 0 to 359 so that
    // an edge has the same key whichever constellation traces it.
    x = (x % 360 + 360) % 360;
    int part_x = x, part_y = y, parts = 0;
    std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> mine;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const MapStep& step = steps[i];
      int nx = (x + step.dx + 360) % 360, ny = y + step.dy;
      if (step.drawn) {
        std::pair<int, int> from{x, y}, to{nx, ny};
        // The two ends are put in order, so an edge counts as the same one in either direction.
        ++mine[{std::min(from, to), std::max(from, to)}];
      } else if (i > 0 && steps[i - 1].drawn) {
        EXPECT_TRUE(x == part_x && y == part_y)
            << "a part of " << constellation_abbrevs[static_cast<std::size_t>(c)] << " stays open";
        ++parts;
      }
      if (!step.drawn) part_x = nx, part_y = ny;
      x = nx, y = ny;
    }
    EXPECT_TRUE(x == part_x && y == part_y)
        << constellation_abbrevs[static_cast<std::size_t>(c)] << " stays open";
    EXPECT_EQ(parts, c == 76 ? 1 : 0) << "Serpens alone comes in two parts";
    // An edge run along twice, out and back, bounds nothing, so only odd counts make the
    // constellation an owner.
    for (const auto& [edge, count] : mine)
      if (count % 2 == 1) owners[edge].insert(c);
  }
  std::set<int> everyone;
  for (const auto& [edge, who] : owners) {
    // One owner would mean a gap beside the edge, and three or more an overlap.
    EXPECT_EQ(who.size(), 2u) << "edge at " << edge.first.first << "," << edge.first.second;
    everyone.insert(who.begin(), who.end());
  }
  EXPECT_EQ(everyone.size(), static_cast<std::size_t>(CONSTELLATION_COUNT));
}

TEST(MapTables, PathsReadAsTheirCommandsSay) {
  struct Case {
    const char* path;
    int x, y;
    std::vector<MapStep> steps;
  };
  const Case cases[] = {
      {"d2", 10, 20, {{0, 1, true}, {0, 1, true}}},
      {"l0r", 10, 20, {{1, 0, true}}},
      // L and R run to the next multiple of 15, D and U to the next of 10.
      {"L", 17, 20, {{-1, 0, true}, {-1, 0, true}}},
      {"R", 28, 20, {{1, 0, true}, {1, 0, true}}},
      {"D", 10, 18, {{0, 1, true}, {0, 1, true}}},
      {"U", 10, 22, {{0, -1, true}, {0, -1, true}}},
      // From column 0, L runs on from column 359 down to 345.
      {"L", 0, 20, std::vector<MapStep>(15, {-1, 0, true})},
      {"bu2d", 10, 20, {{0, -1, false}, {0, -1, false}, {0, 1, true}}},
  };
  for (const Case& c : cases) {
    std::vector<MapStep> steps;
    ASSERT_TRUE(constellation_steps(c.path, c.x, c.y, steps)) << c.path;
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(steps.size(), c.steps.size()) << c.path;
    for (std::size_t i = 0; i < steps.size(); ++i)
      EXPECT_TRUE(steps[i].dx == c.steps[i].dx && steps[i].dy == c.steps[i].dy &&
                  steps[i].drawn == c.steps[i].drawn)
          << c.path << " step " << i;
  }
  std::vector<MapStep> steps;
  // One unknown letter makes the whole path fail, even after valid steps.
  EXPECT_FALSE(constellation_steps("d2x", 0, 0, steps));
  EXPECT_FALSE(coast_steps("RRX", steps));
  int lx, ly, x, y;
  EXPECT_TRUE(constellation_start("660913-25d2", lx, ly, x, y));
  EXPECT_EQ(x, 212);  // 360 - (15 x 9 + 13)
  EXPECT_EQ(y, 115);  // 90 + 25
  // Five characters are too few for a start, which needs nine.
  EXPECT_FALSE(constellation_start("66091", lx, ly, x, y));
  int west, north;
  EXPECT_TRUE(coast_start("-031+70", west, north));
  EXPECT_EQ(west, -31);
  EXPECT_EQ(north, 70);
  // The longitude needs its sign and three digits. "+08" has only two, so the text is refused.
  EXPECT_FALSE(coast_start("+08+55", west, north));
}

}  // namespace
