// The player's choice of fit: kept over a restart, handed to the window, and a setting of the
// wrong type read as the default. Full screen: the window's state, its every change reported
// once, whoever made it.
#include "backends/desktop/desktop_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "backends/native/file_store.h"
#include "platform/memory_store.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

TEST(DesktopDisplay, TheChoiceIsKeptAndHandedToTheWindow) {
  test::ScratchDir dir;
  std::vector<bool> applied;
  auto apply = [&](bool on) { applied.push_back(on); };
  {
    DesktopDisplay display(std::make_unique<FileStore>(dir.file("display.json")), {apply});
    EXPECT_FALSE(display.keepsProportions());
    display.keepProportions(true);
    EXPECT_TRUE(display.keepsProportions());
  }
  DesktopDisplay again(std::make_unique<FileStore>(dir.file("display.json")), {apply});
  EXPECT_TRUE(again.keepsProportions());
  EXPECT_EQ(applied, (std::vector<bool>{false, true, true}));
}

TEST(DesktopDisplay, ASettingOfAnotherTypeIsTheDefault) {
  auto settings = std::make_unique<MemoryStore>();
  settings->put("keepProportions", std::string("yes"));
  DesktopDisplay display(std::move(settings), {});
  EXPECT_FALSE(display.keepsProportions());
}

// A window whose full screen the display switches, or that a key or the window manager
// switches behind its back; it may refuse.
struct FakeWindow {
  bool full = false;
  bool refuses = false;
  WindowDisplay control() {
    return {{}, [this] { return full; }, [this](bool on) { full = refuses ? full : on; }};
  }
};

TEST(DesktopDisplay, EachChangeOfFullScreenIsReportedOnce) {
  FakeWindow window;
  DesktopDisplay display(std::make_unique<MemoryStore>(), window.control());
  int changes = 0;
  display.onFullScreenChange([&] { ++changes; });
  display.setFullScreen(true);
  EXPECT_TRUE(display.fullScreen());
  EXPECT_EQ(changes, 1);
  display.windowChanged();  // the resize that follows
  display.setFullScreen(true);
  EXPECT_EQ(changes, 1);
  window.full = false;  // F11, or the window manager
  display.windowChanged();
  EXPECT_FALSE(display.fullScreen());
  EXPECT_EQ(changes, 2);
  window.refuses = true;
  display.setFullScreen(true);
  EXPECT_FALSE(display.fullScreen());
  EXPECT_EQ(changes, 2);
}

TEST(DesktopDisplay, FullScreenIsTheWindowsStateNotAKeptSetting) {
  test::ScratchDir dir;
  FakeWindow window;
  DesktopDisplay(std::make_unique<FileStore>(dir.file("display.json")), window.control())
      .setFullScreen(true);
  FakeWindow next;
  DesktopDisplay again(std::make_unique<FileStore>(dir.file("display.json")), next.control());
  EXPECT_FALSE(again.fullScreen());
  EXPECT_FALSE(next.full);
}

}  // namespace
}  // namespace sr::desktop
