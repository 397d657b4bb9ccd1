// Output files that a reader sees whole or not at all: a regular file or a
// free name is replaced only when the file is committed, a device is written
// directly, and nothing of a temporary file is left behind.
#include "io/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

// The names in a directory, so that a temporary file left over shows.
std::vector<std::string> names_in(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  return names;
}

void write_text(OutputFile& file, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), file.get());
  std::fflush(file.get());
}

TEST(OutputFile, ReplacesAFileOnlyWhenCommitted) {
  struct Case {
    const char* what;
    bool existed;
    bool commit;
    const char* after;  // the file's text at the end; null when absent
  };
  const Case cases[] = {
      {"an old file committed", true, true, "new text\n"},
      {"an old file abandoned", true, false, "old text\n"},
      {"a new name committed", false, true, "new text\n"},
      {"a new name abandoned", false, false, nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string name = dir.file("chart.dat");
    if (c.existed) dir.write("chart.dat", "old text\n");
    {
      OutputFile file;
      ASSERT_TRUE(file.open(name.c_str(), "w")) << c.what;
      write_text(file, "new text\n");
      // While the file is being written a reader finds what was there.
      EXPECT_EQ(fs::exists(name), c.existed) << c.what;
      if (c.existed) {
        EXPECT_EQ(dir.read("chart.dat"), "old text\n") << c.what;
      }
      if (c.commit) {
        EXPECT_TRUE(file.commit()) << c.what;
      } else {
        file.abandon();
      }
    }
    EXPECT_EQ(fs::exists(name), c.after != nullptr) << c.what;
    if (c.after != nullptr) {
      EXPECT_EQ(dir.read("chart.dat"), c.after) << c.what;
    }
    EXPECT_EQ(names_in(dir).size(), c.after != nullptr ? 1u : 0u) << c.what;
  }
}

TEST(OutputFile, AFileNeitherCommittedNorAbandonedIsAbandoned) {
  TempDir dir;
  dir.write("out.txt", "old\n");
  {
    OutputFile file;
    ASSERT_TRUE(file.open(dir.file("out.txt").c_str(), "w"));
    write_text(file, "half a display");
  }
  EXPECT_EQ(dir.read("out.txt"), "old\n");
  EXPECT_EQ(names_in(dir).size(), 1u);
}

TEST(OutputFile, KeepsAccessRightsLinksAndOtherNames) {
  TempDir dir;
  const fs::perms rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  dir.write("plain.dat", "old\n");
  fs::permissions(dir.file("plain.dat"), rights);
  // A symbolic link and a second name are written through, so that both
  // names keep showing the one file.
  dir.write("real.dat", "old\n");
  fs::create_symlink("real.dat", dir.file("link.dat"));
  dir.write("first.dat", "old\n");
  fs::create_hard_link(dir.file("first.dat"), dir.file("second.dat"));
  for (const char* name : {"plain.dat", "link.dat", "first.dat"}) {
    OutputFile file;
    ASSERT_TRUE(file.open(dir.file(name).c_str(), "w")) << name;
    write_text(file, "new\n");
    EXPECT_TRUE(file.commit()) << name;
  }
  EXPECT_EQ(fs::status(dir.file("plain.dat")).permissions() & fs::perms::all, rights);
  EXPECT_TRUE(fs::is_symlink(dir.file("link.dat")));
  for (const char* name : {"plain.dat", "real.dat", "link.dat", "first.dat", "second.dat"})
    EXPECT_EQ(dir.read(name), "new\n") << name;
  EXPECT_EQ(names_in(dir).size(), 5u);
}

// A file the user protected against writing stays as it is, as an fopen
// of it would: the rename must not put a new file in its place.
TEST(OutputFile, AFileTheUserMayNotWriteIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
  TempDir dir;
  dir.write("kept.dat", "old\n");
  fs::permissions(dir.file("kept.dat"), fs::perms::owner_read | fs::perms::group_read);
  OutputFile file;
  EXPECT_FALSE(file.open(dir.file("kept.dat").c_str(), "w"));
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(dir.read("kept.dat"), "old\n");
  EXPECT_EQ(names_in(dir).size(), 1u);
}

// Root writing a user's file leaves it the user's: the new file takes the
// old one's owner and group, and its rights after them (a change of owner
// clears the set-id bits).
TEST(OutputFile, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  TempDir dir;
  dir.write("user.dat", "old\n");
  const uid_t other_user = 65534;
  const gid_t other_group = 65534;
  ASSERT_EQ(::chown(dir.file("user.dat").c_str(), other_user, other_group), 0);
  ::chmod(dir.file("user.dat").c_str(), 0640);
  OutputFile file;
  ASSERT_TRUE(file.open(dir.file("user.dat").c_str(), "w"));
  write_text(file, "new\n");
  EXPECT_TRUE(file.commit());
  struct stat after {};
  ASSERT_EQ(::stat(dir.file("user.dat").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, other_user);
  EXPECT_EQ(after.st_gid, other_group);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.read("user.dat"), "new\n");
  EXPECT_EQ(names_in(dir).size(), 1u);
}

TEST(OutputFile, DevicesAreWrittenDirectlyAndTheirErrorsReported) {
  if (!fs::exists("/dev/full") || !fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/full or /dev/null here";
  OutputFile null_device;
  ASSERT_TRUE(null_device.open("/dev/null", "w"));
  write_text(null_device, "gone\n");
  EXPECT_TRUE(null_device.commit());
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  OutputFile full_device;
  ASSERT_TRUE(full_device.open("/dev/full", "wb"));
  std::fwrite("x", 1, 1, full_device.get());
  EXPECT_FALSE(full_device.commit());
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(OutputFile, NamesThatCanNotBeCreated) {
  TempDir dir;
  fs::create_directory(dir.file("folder"));
  for (const std::string& name : {dir.file("no/such/dir.dat"), dir.file("folder"), std::string()}) {
    OutputFile file;
    EXPECT_FALSE(file.open(name.c_str(), "w")) << name;
    EXPECT_FALSE(file) << name;
    EXPECT_FALSE(file.commit()) << name;
  }
  EXPECT_TRUE(fs::is_directory(dir.file("folder")));
  EXPECT_EQ(names_in(dir).size(), 1u);
}

}  // namespace
