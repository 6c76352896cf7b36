// The window's lifecycle: focus, minimising and a window taller than wide as deactivate and
// activate, Escape's default action, closing.
#include "backends/desktop/desktop_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sr::desktop {
namespace {

// Every callback, the window's and the game's alike, writes to one list, so a test checks the
// order across both and also that nothing extra was called. The lifecycle starts out active: the
// first loss of focus already gives a "deactivate".
class DesktopLifecycleTest : public ::testing::Test {
 protected:
  // Declared before `app_`, whose callbacks write to it, so it is built first and destroyed last.
  std::vector<std::string> events_;
  DesktopLifecycle app_{{[this] { events_.push_back("minimise"); },
                         [this](bool on) { events_.push_back(on ? "awake" : "may sleep"); }},
                        "x86_64"};
  void SetUp() override {
    app_.onActivate([this] { events_.push_back("activate"); });
    app_.onDisplayActivate([this] { events_.push_back("display"); });
    app_.onDeactivate([this] { events_.push_back("deactivate"); });
    app_.onKeyDown([this](KeyEvent& e) { events_.push_back("key " + std::to_string(e.code)); });
  }
  using Events = std::vector<std::string>;
};

TEST_F(DesktopLifecycleTest, FocusLostAndRegained) {
  app_.focusChanged(false);
  // A repeated report changes no state and must add no second "deactivate".
  app_.focusChanged(false);
  EXPECT_FALSE(app_.active());
  app_.focusChanged(true);
  EXPECT_EQ(events_, (Events{"deactivate", "activate", "display"}));
}

TEST_F(DesktopLifecycleTest, MinimisedIsInTheBackgroundUntilRestoredAndFocused) {
  app_.minimisedChanged(true);
  app_.focusChanged(false);
  // Restoring is not enough, because focus was lost in the meantime. The window is active only
  // when it is focused, not minimised and not tall.
  app_.minimisedChanged(false);
  EXPECT_FALSE(app_.active());
  app_.focusChanged(true);
  EXPECT_TRUE(app_.active());
  EXPECT_EQ(events_, (Events{"deactivate", "activate", "display"}));
}

TEST_F(DesktopLifecycleTest, ATallWindowIsInTheBackgroundUntilWideAgain) {
  app_.portraitChanged(true);
  app_.portraitChanged(true);
  // Focus goes and returns while the window is tall. Neither adds an event; "activate" comes only
  // with the change back to wide.
  app_.focusChanged(false);
  app_.focusChanged(true);
  EXPECT_FALSE(app_.active()) << "focus does not bring a tall window back";
  app_.portraitChanged(false);
  EXPECT_TRUE(app_.active());
  EXPECT_EQ(events_, (Events{"deactivate", "activate", "display"}));
}

TEST_F(DesktopLifecycleTest, TheBackKeyMinimisesTheWindowUnlessCancelled) {
  app_.keyDown(kBackKey);
  // The key listener runs before the default action, since it may cancel it. The "deactivate"
  // comes without the test reporting the window as minimised.
  EXPECT_EQ(events_, (Events{"key 1", "minimise", "deactivate"}));
  events_.clear();
  app_.minimisedChanged(false);
  // This replaces the fixture's listener, which is why no "key 1" stands in the list below.
  app_.onKeyDown([this](KeyEvent& e) {
    events_.push_back("cancel");
    e.cancel();
  });
  app_.keyDown(kBackKey);
  EXPECT_EQ(events_, (Events{"activate", "display", "cancel"}));
}

TEST_F(DesktopLifecycleTest, OtherKeysHaveNoDefaultAction) {
  app_.keyDown('a');
  EXPECT_EQ(events_, (Events{"key 97"}));
  EXPECT_TRUE(app_.active());
}

TEST_F(DesktopLifecycleTest, ClosingDeactivatesOnceThenEnds) {
  app_.close();
  app_.close();
  // Focus that arrives after closing must not wake a game that has ended.
  app_.focusChanged(true);
  EXPECT_TRUE(app_.ended());
  EXPECT_EQ(events_, (Events{"deactivate"}));
}

TEST_F(DesktopLifecycleTest, ClosingInTheBackgroundDoesNotDeactivateAgain) {
  // Minimising has already given the one "deactivate", so closing adds none.
  app_.minimisedChanged(true);
  app_.close();
  EXPECT_EQ(events_, (Events{"deactivate"}));
}

TEST_F(DesktopLifecycleTest, QuittingEndsAtOnceWithoutDeactivating) {
  // Unlike close(), this calls no listener even though the game is active.
  app_.quit();
  EXPECT_TRUE(app_.ended());
  EXPECT_TRUE(events_.empty());
}

TEST_F(DesktopLifecycleTest, KeepsTheScreenAwakeThroughTheWindow) {
  app_.keepScreenAwake(true);
  app_.keepScreenAwake(false);
  EXPECT_EQ(events_, (Events{"awake", "may sleep"}));
  EXPECT_EQ(app_.architecture(), "x86_64");
}

}  // namespace
}  // namespace sr::desktop
