/*
 * Checks where open_data_file looks for a file, what it does when there is none, and how
 * run_command_file refuses a bad file. Each lookup goes through search(), whose child process sets
 * up directory and environment and prints the outcome. The files written by the fixture tests
 * contain a word naming their place, so the printed text tells which place won.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/child_process.h"
#include "frame/cmdfile.h"
#include "io/files.h"
#include "support/run_program.h"

namespace {

// Opens name in a child with the data-file variables set as given (empty
// values mean unset) and prints the first line of what it found.
childtest::ChildResult search(const std::string& cwd, const std::string& name, int mode,
                              const std::string& versioned, const std::string& program,
                              const std::string& short_name, const char* home) {
  // chdir and the environment calls alter the whole process, and mode 1 ends it when no file is
  // found; in a child neither touches the other tests.
  return childtest::run_in_child([=] {
    if (chdir(cwd.c_str()) != 0) _exit(99);
    unsetenv("ZDVN5.40");
    unsetenv("ZODIVANE");
    unsetenv("ZDVN");
    if (!versioned.empty()) setenv("ZDVN5.40", versioned.c_str(), 1);
    if (!program.empty()) setenv("ZODIVANE", program.c_str(), 1);
    if (!short_name.empty()) setenv("ZDVN", short_name.c_str(), 1);
    if (home != nullptr)
      setenv("HOME", home, 1);
    else
      unsetenv("HOME");
    std::FILE* file = open_data_file(name.c_str(), mode);
    if (file == nullptr) {
      std::printf("none");
      return;
    }
    char buffer[64] = {};
    if (std::fgets(buffer, sizeof buffer, file) == nullptr) buffer[0] = '\0';
    std::printf("%s", buffer);
    std::fclose(file);
  });
}

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"cwd", "v", "p", "s", "home", "home/zodivane", "empty"}) {
      ASSERT_EQ(std::system(("mkdir -p " + root_.file(dir)).c_str()), 0);
    }
  }
  void put(const std::string& dir, const std::string& content) { root_.write(dir + "/chart.dat", content); }
  std::string at(const std::string& dir) { return root_.file(dir); }
  testsupport::TempDir root_;
};

// Files are added from the lowest priority up while the earlier ones stay, so each new answer
// proves that the new place comes first. The order is the current directory, ZDVN5.40, ZODIVANE,
// ZDVN, then zodivane under HOME.
TEST_F(FileSearch, OrderOfThePlacesSearched) {
  const std::string home = at("home");
  put("home/zodivane", "home");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", "", "", home.c_str()).out, "home");
  put("s", "short");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", "", at("s"), home.c_str()).out, "short");
  put("p", "program");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", at("p"), at("s"), home.c_str()).out, "program");
  put("v", "versioned");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, at("v"), at("p"), at("s"), home.c_str()).out, "versioned");
  // A directory named by a variable holds no file of that name: go on.
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, at("empty"), at("empty"), at("p"), home.c_str()).out,
            "program");
  // A directory of the file's name is no file: the search goes past it.
  ASSERT_EQ(std::system(("mkdir -p " + at("cwd") + "/chart.dat").c_str()), 0);
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, at("v"), at("p"), at("s"), home.c_str()).out, "versioned");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 2, "", "", "", nullptr).out, "none");
  const auto refused = search(at("cwd"), "chart.dat", 1, "", "", "", nullptr);
  EXPECT_EQ(refused.err, "Zodivane: File 'chart.dat' not found.\n");
  // The directory has to go first, as no file can be written under its name while it exists.
  ASSERT_EQ(std::system(("rmdir " + at("cwd") + "/chart.dat").c_str()), 0);
  put("cwd", "current");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, at("v"), at("p"), at("s"), home.c_str()).out, "current");
}

TEST_F(FileSearch, HomeIsUsedOnlyWhenSet) {
  put("home/zodivane", "home");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", "", "", nullptr).out, "none");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", "", "", "").out, "none");
  // "~" is expanded, never looked up as a directory of that name.
  ASSERT_EQ(std::system(("mkdir -p " + at("cwd") + "/~/zodivane").c_str()), 0);
  root_.write("cwd/~/zodivane/chart.dat", "tilde");
  EXPECT_EQ(search(at("cwd"), "chart.dat", 0, "", "", "", nullptr).out, "none");
}

TEST_F(FileSearch, NotFound) {
  // At 5000 characters the name and the directories exceed the usual Linux limits of 255 for a
  // name and 4096 for a path, so the joined paths cannot be opened; modes 0 and 2 must then return
  // null without a message.
  const std::string long_name(5000, 'n');
  const std::string long_dir = "/" + std::string(5000, 'd');
  for (int mode : {0, 2}) {
    const auto result = search(at("cwd"), long_name, mode, long_dir, long_dir, long_dir, long_dir.c_str());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "none");
    EXPECT_EQ(result.err, "");
  }
  // Mode 1 does not return when nothing is found: it prints the message and ends the process with
  // status 1.
  const auto result = search(at("cwd"), "missing.dat", 1, "", "", "", nullptr);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Zodivane: File 'missing.dat' not found.\n");
}

TEST(CommandFile, RefusesAFileThatDoesNotBeginWithTheMark) {
  testsupport::TempDir dir;
  dir.write("plain.txt", "-v\n");
  dir.write("empty.txt", "");
  // Three refusals print 0 each, giving "000". The first two also report the character they read,
  // 45 for '-' and -1 for the end of an empty file; the absent file adds no message.
  const auto result = childtest::run_in_child([&] {
    std::printf("%d", run_command_file(dir.file("plain.txt").c_str(), nullptr));
    std::FILE* file = std::fopen(dir.file("empty.txt").c_str(), "r");
    std::printf("%d", run_command_file("empty.txt", file));
    // A stream handed in stays the caller's to close after a refusal.
    std::fclose(file);
    std::printf("%d", run_command_file(dir.file("absent.txt").c_str(), nullptr));
  });
  EXPECT_EQ(result.out, "000");
  EXPECT_EQ(result.err, "The command file '" + dir.file("plain.txt") +
                            "' is not in any valid format (character 45).\n"
                            "The command file 'empty.txt' is not in any valid format (character -1).\n");
}

}  // namespace
