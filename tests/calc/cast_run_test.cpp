// Casting as users meet it: the built program, its listing and its warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;

std::vector<std::string> chart_at(const std::string& latitude) {
  return {"-qa", "8", "1", "1995", "18:30", "5", "122W20", latitude, "-v"};
}

TEST(CastRun, PolarLatitudesWarnOnlyForPlacidusAndKoch) {
  const std::string placidus = "The Placidus system of houses is not defined at extreme latitudes.\n";
  const std::string koch = "The Koch system of houses is not defined at extreme latitudes.\n";
  struct Case {
    const char* latitude;
    const char* system;
    std::string warning;
  } cases[] = {
      {"70N36", "0", placidus}, {"70S36", "0", placidus}, {"70N36", "1", koch},
      {"70N36", "3", ""},       {"66N33", "0", ""},       {"90N00", "12", ""},
  };
  for (const Case& c : cases) {
    auto words = chart_at(c.latitude);
    words.insert(words.end(), {"-c", c.system});
    auto result = run_zodivane(words);
    EXPECT_EQ(result.status, 0) << c.latitude << " " << c.system;
    EXPECT_EQ(result.err, c.warning) << c.latitude << " " << c.system;
    EXPECT_NE(result.out.find("House cusp 12:"), std::string::npos);
  }
}

TEST(CastRun, EverySystemAtThePolesListsNumbers) {
  // Every object, a huge harmonic and flipped houses at both poles: the
  // listing prints, and no "nan" or "inf" reaches it.
  for (const char* latitude : {"90N00", "90S00"}) {
    for (int system = 0; system < 15; ++system) {
      auto words = chart_at(latitude);
      words.insert(words.end(), {"-c", std::to_string(system), "-R1", "-U", "-u", "-x", "30000"});
      if (system % 3 == 0) words.push_back("-f");
      auto result = run_zodivane(words);
      EXPECT_EQ(result.status, 0) << latitude << " " << system;
      EXPECT_EQ(result.out.find("nan"), std::string::npos) << latitude << " " << system;
      EXPECT_EQ(result.out.find("inf"), std::string::npos) << latitude << " " << system;
      EXPECT_NE(result.out.find("House cusp 12:"), std::string::npos) << latitude << " " << system;
    }
  }
}

TEST(CastRun, ProgressionsAtAbsurdRatesListNumbers) {
  // A rate of 1e-300 days a year once sent the moment past any number,
  // and the reduction of the mean anomalies never ended.
  const std::vector<std::vector<std::string>> progressions = {
      {"-pd", "1e-300", "-p", "8", "1", "2020"},
      {"-p0", "8", "1", "2020", "-pd", "1e-300"},
      {"-p0", "8", "1", "2020", "-p0d", "1e-300"},
  };
  for (const auto& progression : progressions) {
    auto words = chart_at("47N36");
    words.insert(words.end(), progression.begin(), progression.end());
    auto result = run_zodivane(words);
    EXPECT_EQ(result.status, 0) << progression[1];
    EXPECT_EQ(result.out.find("nan"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("inf"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("House cusp 12:"), std::string::npos) << result.out;
  }
}

TEST(CastRun, LocalMeanTimeTakesTheZoneOfTheLongitude) {
  auto result = run_zodivane({"-qa", "8", "1", "1995", "18:30", "LMT", "122W20", "47N36", "-v"});
  EXPECT_EQ(result.status, 0);
  // 122 deg 20 min west is 8 h 09 min 20 s behind Greenwich.
  EXPECT_EQ(
      result.out.rfind("Zodivane 5.40 chart for Tue Aug  1, 1995  6:30pm (ST -8:09 GMT) 122:20W 47:36N\n", 0),
      0u)
      << result.out;
}

}  // namespace
