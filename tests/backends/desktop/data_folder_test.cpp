// Where the progress store lives: the XDG data folder, else ~/.local/share.
#include "backends/desktop/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/desktop/desktop_platform.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

namespace fs = std::filesystem;

// One row of the table: the two variables as the environment would give them, null meaning unset,
// and the path wanted, with nullopt where no folder can be chosen. `what` names the row when it
// fails.
struct FolderCase {
  const char* what;
  const char* xdgDataHome;
  const char* home;
  std::optional<std::string> expected;
};

// An absolute XDG path wins and is joined with a single slash, so "/data" and "/data/" both give
// "/data/sevenrooms". An empty or relative one falls through to home, which must itself be
// absolute: "ann" gives nullopt, not a folder under the working directory.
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
  // Nothing has made "data" yet, so the call has to create two levels, "data" and "sevenrooms"
  // inside it.
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.file("data").c_str());
  std::optional<std::string> path = dataFilePath("qmtvbr83sk27.json");
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, dir.file("data/sevenrooms/qmtvbr83sk27.json"));
  EXPECT_TRUE(fs::is_directory(dir.file("data/sevenrooms")));
  // Compared as a whole, not as a mask: owner_all is 0700, and any right for group or others fails
  // the test.
  EXPECT_EQ(fs::status(dir.file("data/sevenrooms")).permissions(), fs::perms::owner_all);
}

TEST(DataFolder, LeavesTheRightsOfAFolderThatExists) {
  test::ScratchDir dir;
  fs::create_directories(dir.file("sevenrooms"));
  // 0750 differs from the 0700 that a new folder gets, so resetting the rights of an existing
  // folder would show.
  fs::permissions(dir.file("sevenrooms"),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
  ASSERT_TRUE(dataFilePath("qmtvbr83sk27.json"));
  EXPECT_EQ(fs::status(dir.file("sevenrooms")).permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST(DataFolder, AFileWhereTheFolderShouldBeKeepsNothing) {
  test::ScratchDir dir;
  // A plain file takes the folder's name, so the folder cannot be made. The failure comes back as
  // an empty optional and one log line that names the path.
  test::writeFile(dir.file("sevenrooms"), "not a folder");
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
  test::LogCapture log;
  EXPECT_FALSE(dataFilePath("qmtvbr83sk27.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("sevenrooms"), std::string::npos);
}

TEST(DataFolder, NoFolderAtAllKeepsNothing) {
  // Both variables have to go: with HOME still set, the fallback under home would be chosen.
  test::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  test::ScopedEnv home("HOME", nullptr);
  test::LogCapture log;
  EXPECT_FALSE(dataFilePath("qmtvbr83sk27.json"));
  EXPECT_EQ(log.lines.size(), 1u);
}

// The window's progress store: kept in a usable data folder and claimed there, so a second
// window knows the game is open; where no folder can be had, saves say they were not kept.
TEST(DataFolder, TheWindowsStoreIsClaimedAndSaysWhenItKeepsNothing) {
  test::ScratchDir dir;
  test::LogCapture quiet;
  // Each call builds a whole platform under the same store name with window callbacks that do
  // nothing, so two calls act as two windows of one game.
  const auto window = [] {
    return std::make_unique<DesktopPlatform>(
        "qmtvbr83sk27", WindowControl{[] {}, [](bool) {}},
        WindowDisplay{[](bool) {}, [] { return false; }, [](bool) {}});
  };
  {
    test::ScopedEnv xdg("XDG_DATA_HOME", dir.file("data").c_str());
    auto first = window();
    EXPECT_FALSE(first->alreadyOpen());
    first->platform().store.put("lastFrame", 4LL);
    EXPECT_TRUE(first->platform().store.flush());
    // `first` is still alive here and holds the claim. The second window is a temporary that ends
    // with this statement.
    EXPECT_TRUE(window()->alreadyOpen());
  }
  // The path is absolute, so it is chosen, but no folder can be made beneath a file.
  test::writeFile(dir.file("not-a-folder"), "");
  test::ScopedEnv xdg("XDG_DATA_HOME", dir.file("not-a-folder").c_str());
  auto nowhere = window();
  EXPECT_FALSE(nowhere->alreadyOpen());
  // The put itself reports nothing; the flush is where the caller learns that the value was not
  // kept.
  nowhere->platform().store.put("lastFrame", 4LL);
  EXPECT_FALSE(nowhere->platform().store.flush());
}

}  // namespace
}  // namespace sr::desktop
