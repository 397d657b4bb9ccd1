#include <gtest/gtest.h>

#include "graphics/calendar_dispositor.h"

namespace {

TEST(DispositorLevels, CyclesStandOnTheFirstLevelAndChainsBelowThem) {
  struct Case {
    const char* what;
    PlanetInts dispositor;
    PlanetInts level;
  };
  const Case cases[] = {
      {"every planet in its own sign", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // The Sun rules all the others.
      {"one final dispositor", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      // 10 -> 9 -> ... -> 3 -> 2 <-> 1: the pair on the first level, the chain under it.
      {"one chain ending in a cycle of two",
       {0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Pointers to later planets: the levels are found over several passes.
      {"a chain resolved backwards", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"a cycle of three and a branch", {0, 2, 3, 1, 1, 4, 5, 6, 6, 6, 9}, {0, 1, 1, 1, 2, 3, 4, 5, 5, 5, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(dispositor_levels(c.dispositor), c.level) << c.what;
}

}  // namespace
