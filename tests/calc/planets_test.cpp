#include <gtest/gtest.h>

#include "calc/orbital_elements.h"

namespace {

TEST(OrbitalElements, RecordOfEachObject) {
  struct Case {
    int object;
    int record;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, -1}, {3, 1}, {10, 8}, {11, 9}, {15, 13},
                        {16, -1}, {32, -1}, {33, 14}, {40, 21}, {41, -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(orbital_element_record(c.object), c.record) << c.object;
}

TEST(OrbitalElements, TableInUseStartsAsInitialAndTermCountsMatch) {
  EXPECT_EQ(orbital_elements, INITIAL_ORBITAL_ELEMENTS);
  // Jupiter 11 terms in two blocks; the others n, n, n - 1.
  const int counts[PERTURBED_PLANETS] = {11, 5, 4, 4, 4};
  for (int p = 0; p < PERTURBED_PLANETS; ++p) {
    const PlanetPerturbations& planet = PLANET_PERTURBATIONS[p];
    EXPECT_EQ(planet.block_count, p == 0 ? 2 : 3);
    EXPECT_EQ(planet.blocks[0].term_count, counts[p]);
    EXPECT_EQ(planet.blocks[1].term_count, counts[p]);
    if (p > 0) {
      EXPECT_EQ(planet.blocks[2].term_count, counts[p] - 1);
    }
  }
}

}  // namespace
