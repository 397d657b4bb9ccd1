// Whole sky displays of real charts, byte for byte, as the program prints
// them: the expected texts come from data/sky_charts_model.py, which casts
// with the second implementation of the cast and follows the rows, the
// search and the sectors rule by rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct ChartCase {
  const char* name;
  std::vector<std::string> words;
};

const std::vector<std::string> SEATTLE = {"-qa", "8", "1", "1995", "18:30", "5", "122W20", "47N36"};
const std::vector<std::string> SYDNEY = {"-b0",  "-b",    "-qa", "12",     "15",
                                         "2003", "14:10", "-11", "151E12", "33S52"};
const std::vector<std::string> TROMSO = {"-c",   "2",     "-qa", "6",     "21",
                                         "2000", "12:00", "-2",  "18E57", "69N39"};

using testsupport::joined;

const ChartCase CHART_CASES[] = {
    {"seattle", joined(SEATTLE, {"-Zd", "-l"})},
    {"seattle_lines", joined(SEATTLE, {"-Z", "-L0"})},
    {"seattle_sidereal", joined(SEATTLE, {"-s", "-Zd", "-L"})},
    {"sydney_seconds", joined(SYDNEY, {"-Zd", "-l"})},
    {"sydney_lines_seconds", joined(SYDNEY, {"-Z", "-L"})},
    {"nairobi_polar", {"-qa", "3", "21", "2010", "12:00", "-3", "36E49", "1S17", "-Z0", "-L"}},
    {"tromso", joined(TROMSO, {"-Zd", "-l"})},
    {"tromso_lines", joined(TROMSO, {"-Z", "-L0"})},
    {"dateline", {"-qa", "1", "10", "2020", "22:15", "0", "180W00", "16S47", "-Zd", "-l", "-L"}},
};

class SkyCharts : public ::testing::TestWithParam<ChartCase> {};

TEST_P(SkyCharts, PrintWhatTheIndependentModelPrints) {
  auto result = testsupport::run_zodivane(joined({"-YQ", "0"}, GetParam().words));
  EXPECT_EQ(result.out, testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/textcharts/data/sky_chart_" +
                                               GetParam().name + ".txt"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Charts, SkyCharts, ::testing::ValuesIn(CHART_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
