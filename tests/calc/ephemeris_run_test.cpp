// "_b" as a user meets it: the listing from the delivered ephemeris files,
// found with no setting, and the warnings where no file covers the date.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;

TEST(EphemerisRun, ListsFromTheDeliveredFiles) {
  const auto result = run_zodivane({"-b", "-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The reference's apparent positions for 1995 August 1, 23:30 UT, to the
  // nearest minute: Chiron 24Vir52.9, Ceres 15Vir27.5, Pluto 27Sco49.7, the
  // mean apogee 23Gem29.6.
  for (const char* cell : {"Chir: 24Vir53", "Cere: 15Vir28", "Plut: 27Sco50", "Lili: 23Gem30"}) {
    EXPECT_NE(result.out.find(cell), std::string::npos) << cell << "\n" << result.out;
  }
}

TEST(EphemerisRun, WarnsForEveryBodyWithoutAFile) {
  const auto result = run_zodivane({"-b", "-qa", "8", "1", "3500", "18:30", "5", "122W20", "47N36"});
  EXPECT_EQ(result.status, 0);
  std::string expected;
  for (int i = 0; i < 5; ++i) expected += "Ephemeris file LRZ5_29 not found.\n\n";
  expected += "Ephemeris file CHI_29 not found.\n\n";
  for (int i = 0; i < 4; ++i) expected += "Ephemeris file CPJV_29 not found.\n\n";
  EXPECT_EQ(result.err, expected);
  EXPECT_NE(result.out.find("Jupi:"), std::string::npos);
}

}  // namespace
