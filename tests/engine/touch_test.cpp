// Touch: press versus tap, bubbling, mouseEnabled / mouseChildren, visibility, the lock.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace sr {
namespace {

// Sends pointer input at stage coordinates into a small tree of views and compares the lines its
// handlers write to the shared log. SetUp gives each of the four views a Press and a Tap handler,
// so the log shows which views an event reached and in what order. Tests change flags, handlers or
// positions first, then touch, then read the log.
class TouchTest : public ::testing::Test, public testing::EngineFixture {
 public:
  // root > group (at 100,100) > button (box at 0,0 in group) ; other (box at 300,300)
  void SetUp() override {
    symbol({.name = "group", .children = {{"button", "box"}}});
    symbol({.name = "root",
            .children = {{"group", "group", 1, 1, 100, 100}, {"other", "box", 1, 1, 300, 300}}});
    root = &stage.setRoot("root", "root");
    group = root->child("group");
    button = group->child("button");
    other = root->child("other");
    for (View* v : {static_cast<View*>(root), group, button, other}) {
      v->on(TouchKind::Press, [this](View& s) { log.push_back("press " + s.name()); });
      v->on(TouchKind::Tap, [this](View& s) { log.push_back("tap " + s.name()); });
    }
  }
  // Borrowed from the tree and fetched again by each SetUp; button must not be used once it has
  // been removed from group.
  View *root, *group, *button, *other;
};

TEST_F(TouchTest, TapBubblesDeepestFirstAfterThePress) {
  // 150 - 100 = 50 on both axes, a point inside the button's box.
  tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"press button", "press group", "press root",
                                           "tap button", "tap group", "tap root"}));
}

TEST_F(TouchTest, DownOnOneViewAndUpOnAnotherIsNoTap) {
  stage.pointerDown(150, 150);
  // The up lands on other (350 - 300 = 50). The press lines were already logged at the down, so
  // only the tap is missing.
  stage.pointerUp(350, 350);
  EXPECT_EQ(log, (std::vector<std::string>{"press button", "press group", "press root"}));
}

TEST_F(TouchTest, NothingUnderTheFingerIsNoEvent) {
  // Root has handlers too, yet hears nothing: a point outside both boxes does not hit root itself.
  tapAt(700, 20);
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, MouseChildrenOffMakesTheParentTheTarget) {
  // The button's box still counts as the area of group, so the touch starts there and bubbles on
  // to root.
  group->mouseChildren = false;
  tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"press group", "press root", "tap group", "tap root"}));
}

TEST_F(TouchTest, HiddenOrDisabledViewsAreNotTargets) {
  struct Case {
    const char* what;
    std::function<void(TouchTest&)> setUp;
  };
  const Case cases[] = {
      {"button hidden", [](TouchTest& t) { t.button->visible = false; }},
      {"group hidden", [](TouchTest& t) { t.group->visible = false; }},
      {"button not enabled", [](TouchTest& t) { t.button->mouseEnabled = false; }},
      {"group children off and group disabled",
       [](TouchTest& t) {
         // With its children off, group would be the target itself, so it has to be disabled as
         // well before nothing is hit.
         t.group->mouseChildren = false;
         t.group->mouseEnabled = false;
       }},
  };
  for (const Case& c : cases) {
    // A new tree for each case, or the flags set by the case before would hide the button here
    // too.
    SetUp();
    log.clear();
    c.setUp(*this);
    tapAt(150, 150);
    EXPECT_TRUE(log.empty()) << c.what;
  }
}

TEST_F(TouchTest, TheInputLockStopsPressAndTapUntilLifted) {
  stage.setInputLocked(true);
  tapAt(150, 150);
  EXPECT_TRUE(log.empty());
  stage.pointerDown(150, 150);
  stage.setInputLocked(false);
  stage.pointerUp(150, 150);  // the press was not taken, so this is no tap
  EXPECT_TRUE(log.empty());
  tapAt(350, 350);
  EXPECT_EQ(log, (std::vector<std::string>{"press other", "press root", "tap other", "tap root"}));
}

TEST_F(TouchTest, OneHandlerPerKindAndRegisteringAgainChangesNothing) {
  // SetUp has already registered a Press handler on button; that one stays and this one is
  // dropped.
  button->on(TouchKind::Press, [this](View&) { log.push_back("second"); });
  tapAt(150, 150);
  EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "press button"), 1);
}

TEST_F(TouchTest, AHandlerMayRemoveItsOwnViewWhileTheEventBubbles) {
  // Without this, the on below would be ignored, as a kind keeps its first handler.
  button->off(TouchKind::Press);
  button->on(TouchKind::Press, [this](View& v) {
    log.push_back("removing");
    // Has to be the last use of v, which may not outlive its removal. No tap lines follow either,
    // since the pressed view is gone by the time of the up.
    v.parent()->removeChild(v);
  });
  tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"removing", "press group", "press root"}));
  EXPECT_EQ(group->child("button"), nullptr);
}

TEST_F(TouchTest, ReachablePointFindsAnUncoveredPartOnly) {
  double x = 0, y = 0;
  ASSERT_TRUE(stage.reachablePoint(*button, x, y));
  EXPECT_EQ(stage.hitTest(x, y), button);
  // Cover the whole button with a view stacked above it.
  View& cover = root->addChild("box", "cover");
  // Cover sits directly under root, so it needs the 100,100 that button gets from group.
  cover.x = 100;
  cover.y = 100;
  EXPECT_FALSE(stage.reachablePoint(*button, x, y));
  // Half covered: a point on the free half is found.
  cover.x = 150;
  // Cover now starts at x = 150, which leaves the strip from 100 to 150 free.
  ASSERT_TRUE(stage.reachablePoint(*button, x, y));
  EXPECT_LT(x, 150);
}

TEST_F(TouchTest, ScaledViewsHitInTheirOwnCoordinates) {
  group->scaleX = 2;
  group->scaleY = 2;
  tapAt(250, 250);  // (250-100)/2 = 75 inside the box
  // The deepest view logs first, so the front line names the view that was hit.
  EXPECT_EQ(log.front(), "press button");
}

}  // namespace
}  // namespace sr
