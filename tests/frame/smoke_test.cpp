/*
 * Runs the program once with no words and expects status 0.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"

TEST(Smoke, ProgramStartsAndEnds) {
  auto result = testsupport::run_zodivane({});
  EXPECT_EQ(result.status, 0);
}
