// Where the progress store lives: the XDG data folder, else ~/.local/share.
#include "backends/desktop/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "test_support.h"

namespace sr::desktop {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* what;
  const char* xdgDataHome;
  const char* home;
  std::optional<std::string> expected;
};

const FolderCase kFolders[] = {
    {"the XDG data folder", "/data", "/home/ann", "/data/sevenrooms"},
    {"the XDG data folder with a trailing slash", "/data/", "/home/ann", "/data/sevenrooms"},
    {"no XDG data folder: under home", nullptr, "/home/ann", "/home/ann/.local/share/sevenrooms"},
    {"an empty XDG data folder counts as none", "", "/home/ann",
     "/home/ann/.local/share/sevenrooms"},
    {"a relative XDG data folder counts as none", "data", "/home/ann",
     "/home/ann/.local/share/sevenrooms"},
    {"neither", nullptr, nullptr, std::nullopt},
    {"a relative home and no XDG data folder", nullptr, "ann", std::nullopt},
    {"an empty home and no XDG data folder", "", "", std::nullopt},
};

TEST(DataFolder, ChoosesFromTheEnvironment) {
  for (const FolderCase& c : kFolders) {
    EXPECT_EQ(dataFolder(c.xdgDataHome, c.home), c.expected) << c.what;
  }
}

TEST(DataFolder, MakesTheFolderPrivateToTheUser) {
  test::ScratchDir dir;
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.file("data").c_str());
  std::optional<std::string> path = dataFilePath("qmtvbr83sk27.json");
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, dir.file("data/sevenrooms/qmtvbr83sk27.json"));
  EXPECT_TRUE(fs::is_directory(dir.file("data/sevenrooms")));
  EXPECT_EQ(fs::status(dir.file("data/sevenrooms")).permissions(), fs::perms::owner_all);
}

TEST(DataFolder, LeavesTheRightsOfAFolderThatExists) {
  test::ScratchDir dir;
  fs::create_directories(dir.file("sevenrooms"));
  fs::permissions(dir.file("sevenrooms"),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
  ASSERT_TRUE(dataFilePath("qmtvbr83sk27.json"));
  EXPECT_EQ(fs::status(dir.file("sevenrooms")).permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST(DataFolder, AFileWhereTheFolderShouldBeKeepsNothing) {
  test::ScratchDir dir;
  test::writeFile(dir.file("sevenrooms"), "not a folder");
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
  test::LogCapture log;
  EXPECT_FALSE(dataFilePath("qmtvbr83sk27.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("sevenrooms"), std::string::npos);
}

TEST(DataFolder, NoFolderAtAllKeepsNothing) {
  test::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  test::ScopedEnv home("HOME", nullptr);
  test::LogCapture log;
  EXPECT_FALSE(dataFilePath("qmtvbr83sk27.json"));
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace sr::desktop
