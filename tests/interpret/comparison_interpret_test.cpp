// The comparison paragraphs as users meet them: one for every aspect and
// midpoint the comparison lists show, naming both people.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;

std::string compare(const char* mode, const std::vector<std::string>& extra) {
  const std::string data = std::string(ZDVN_TEST_DATA) + "/textcharts/data/";
  std::vector<std::string> words = {
      "-YQ", "0", "-R", mode, data + "comparison_first.dat", data + "comparison_second.dat"};
  words.insert(words.end(), extra.begin(), extra.end());
  testsupport::RunResult r = run_zodivane(words);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  return r.out;
}

// The first lines of the paragraphs (or the numbered rows of a list).
std::vector<std::string> starts(const std::string& text, const std::regex& start) {
  std::vector<std::string> found;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (std::regex_search(line, start)) found.push_back(line);
  }
  return found;
}

TEST(ComparisonInterpretation, OneParagraphPerListedAspectAndMidpoint) {
  const std::regex row("^ *[0-9]+: ");
  const std::regex paragraph("^[A-Z]");
  const std::vector<std::string> aspects = starts(compare("-r0", {"-a"}), row);
  const std::vector<std::string> aspect_paragraphs = starts(compare("-r0", {"-a", "-I"}), paragraph);
  ASSERT_GT(aspects.size(), 3u);
  ASSERT_EQ(aspect_paragraphs.size(), aspects.size());
  // Strongest first, as the list: the two Suns, then the two Moons.
  EXPECT_EQ(aspect_paragraphs[0].rfind("Sun Conjunct Sun: Alice's spirit", 0), 0u);
  EXPECT_EQ(aspect_paragraphs[1].rfind("Moon Opposite Moon: Alice's emotional nature", 0), 0u);
  // The interpreted grid speaks of the same aspects, in the order of the
  // objects.
  EXPECT_EQ(starts(compare("-r0", {"-g", "-I"}), paragraph).size(), aspects.size());

  const std::vector<std::string> midpoints = starts(compare("-r0", {"-m"}), row);
  const std::string midpoint_text = compare("-r0", {"-m", "-I"});
  const std::vector<std::string> midpoint_paragraphs = starts(midpoint_text, paragraph);
  ASSERT_EQ(midpoint_paragraphs.size(), midpoints.size());
  EXPECT_NE(midpoint_text.find("The merging of Alice's"), std::string::npos);
  EXPECT_NE(midpoint_text.find("with Bob's"), std::string::npos);
}

TEST(ComparisonInterpretation, SynastryPlacesTheSecondPersonInTheFirstPersonsHouses) {
  const std::string text = compare("-r", {"-I"});
  EXPECT_NE(text.find("\n\nSun in Leo, in their 2nd House: Bob's spirit"), std::string::npos) << text;
  EXPECT_NE(text.find("This affects Alice in the area of life dealing with"), std::string::npos) << text;
  EXPECT_EQ(text.find("Body  Locat."), std::string::npos);
}

}  // namespace
