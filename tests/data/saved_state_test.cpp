// Every global a header of src/ declares must be saved and put back by the
// tests' SavedChartState, or one test leaks its changes into the next. The
// globals are found by reading the headers' extern declarations; constant
// tables are left out, since nothing can change them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// Whether a declaration declares more than one name: a comma outside the
// angle brackets of a template.
bool declares_several(const std::string& declaration) {
  int depth = 0;
  for (char ch : declaration) {
    depth += ch == '<' ? 1 : ch == '>' ? -1 : 0;
    if (ch == ',' && depth == 0) return true;
  }
  return false;
}

// Where the pointer of a declaration's type begins: its last "*" outside
// the angle brackets of a template; npos for no pointer.
std::size_t last_outer_star(const std::string& type) {
  int depth = 0;
  std::size_t star = std::string::npos;
  for (std::size_t i = 0; i < type.size(); ++i) {
    depth += type[i] == '<' ? 1 : type[i] == '>' ? -1 : 0;
    if (type[i] == '*' && depth == 0) star = i;
  }
  return star;
}

struct Globals {
  std::vector<std::string> changeable;  // names of the globals that can change
  std::vector<std::string> several;     // declarations of more than one name
};

// The globals that the extern declarations in text make, leaving out those
// that are constants themselves: "extern const char* name;" is a changeable
// pointer, "extern const std::array<...> NAME;" a constant.
Globals globals_declared(const std::string& text) {
  static const std::regex declaration(
      R"((?:^|\n)[ \t]*extern[ \t]+([^;"]*?)\b(\w+)[ \t]*(?:\[[^\]]*\])?[ \t]*;)");
  static const std::regex constant_type(R"(^(const|constexpr)\b)");
  static const std::regex constant_pointer(R"(^\*\s*const\b)");
  Globals globals;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator();
       ++it) {
    const std::string type = (*it)[1];
    if (declares_several(type)) globals.several.push_back(it->str());
    const std::size_t star = last_outer_star(type);
    const bool constant = star == std::string::npos ? std::regex_search(type, constant_type)
                                                    : std::regex_search(type.substr(star), constant_pointer);
    if (!constant) globals.changeable.push_back((*it)[2]);
  }
  return globals;
}

TEST(SavedState, TellsChangeableGlobalsFromConstants) {
  const std::string header =
      "extern const char* program_path;\n"
      "extern const std::array<int, 3> TABLE;\n"
      "extern const std::array<const char*, 3> TEXTS;\n"
      "extern std::array<const char*, 3> texts;\n"
      "extern const char* const NAMES[4];\n"
      "extern std::array<double, OBJECT_COUNT> forced_positions;  // a comment\n"
      "  extern std::unique_ptr<AspectGrid> aspect_grid;\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);\n"
      "extern int turtle_x, turtle_y;\n";
  const Globals globals = globals_declared(header);
  EXPECT_EQ(globals.changeable, (std::vector<std::string>{"program_path", "texts", "forced_positions",
                                                          "aspect_grid", "turtle_y"}));
  // The scan names only the last of several names in one declaration.
  EXPECT_EQ(globals.several, std::vector<std::string>{"\nextern int turtle_x, turtle_y;"});
}

TEST(SavedState, ListsEveryGlobalOfTheSources) {
  const std::filesystem::path source = std::filesystem::path(ZDVN_TEST_DATA) / ".." / "src";
  const std::string saved = testsupport::read_file(ZDVN_TEST_DATA "/support/saved_chart_state.h");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = testsupport::read_file(entry.path().string());
    const Globals globals = globals_declared(text);
    // One global a declaration, so that none hides behind a comma.
    EXPECT_TRUE(globals.several.empty()) << entry.path() << " declares several globals at once";
    for (const std::string& name : globals.changeable) {
      ++found;
      EXPECT_TRUE(std::regex_search(saved, std::regex("::" + name + "\\b")))
          << name << " (" << entry.path().filename().string()
          << ") is not saved and restored by tests/support/saved_chart_state.h";
    }
  }
  EXPECT_GT(found, 50);
}

}  // namespace
