// Timelines: frame entry order, child lifetime, cues that jump, play and stop.
#include "engine/view.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "test_support.h"

namespace sr {
namespace {

using testing::EngineFixture;

class TimelineTest : public ::testing::Test, public EngineFixture {
 protected:
  // "screen": 3 frames; "kid" lives on frames 1-2, "late" on frame 3.
  void SetUp() override {
    symbol({.name = "kid", .frames = 2, .construct = [this](View& v) {
              log.push_back("construct " + v.name());
              v.setCue(1, [this](View& k) { log.push_back("cue1 " + k.name()); });
            }});
    symbol({.name = "screen",
            .frames = 3,
            .labels = {{"start", 1}, {"end", 3}},
            .children = {{"kid", "kid", 1, 2}, {"late", "kid", 3, 3}}});
  }
};

TEST_F(TimelineTest, FrameEntryRunsDiscardConstructCueThenChildCues) {
  View& root = stage.setRoot("screen", "root");
  log.clear();
  root.setCue(3, [this](View& v) {
    // The new child exists already, the old one is gone, and the child's cue has not run.
    log.push_back(std::string("cue3 kid:") + (v.child("kid") ? "yes" : "no") +
                  " late:" + (v.child("late") ? "yes" : "no"));
  });
  root.gotoAndStop("end");
  EXPECT_EQ(log, (std::vector<std::string>{"construct late", "cue3 kid:no late:yes", "cue1 late"}));
}

TEST_F(TimelineTest, ChildDiesWithItsHandlersAndTweensAndReentryBuildsItAfresh) {
  View& root = stage.setRoot("screen", "root");
  View* kid = root.child("kid");
  ASSERT_NE(kid, nullptr);
  ViewRef kidRef = kid->ref();
  kid->on(TouchKind::Press, [this](View&) { log.push_back("pressed"); });
  bool tweenDone = false;
  stage.tweens().to(*kid, Prop::X, 50, 1.0, [&] { tweenDone = true; });
  kid->x = 7;

  root.gotoAndStop(3);
  EXPECT_FALSE(kidRef);
  EXPECT_EQ(stage.tweens().active(), 0u);
  advanceMs(2000);
  EXPECT_FALSE(tweenDone);

  log.clear();
  root.gotoAndStop(1);
  View* again = root.child("kid");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->x, 0);  // afresh, placement values
  EXPECT_FALSE(again->hasHandler(TouchKind::Press));
  EXPECT_EQ(log, (std::vector<std::string>{"construct kid", "cue1 kid"}));
}

TEST_F(TimelineTest, ChildrenKeepTheirPlacementOrderAboveCodeAddedOnes) {
  symbol({.name = "stack",
          .frames = 2,
          .children = {{"a", "box", 1, 2}, {"b", "box", 2, 2}, {"c", "box", 1, 2}}});
  View& root = stage.setRoot("stack", "root");
  root.addChild("box", "added");
  root.gotoAndStop(2);
  std::vector<std::string> order;
  for (const auto& c : root.children()) order.push_back(c->name());
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "added"}));
}

TEST_F(TimelineTest, CueThatChangesFrameAbandonsTheEntryUnderWay) {
  symbol({.name = "jumper",
          .frames = 3,
          .children = {{"kid", "kid", 2, 2}, {"late", "kid", 3, 3}},
          .construct = [this](View& v) {
            v.setCue(2, [this](View& self) {
              log.push_back("cue2");
              self.gotoAndStop(3);
              log.push_back("after jump");
            });
            v.setCue(3, [this](View&) { log.push_back("cue3"); });
          }});
  View& root = stage.setRoot("jumper", "root");
  log.clear();
  root.gotoAndStop(2);
  // Frame 2's child was built, then discarded by the jump before its cue could run.
  EXPECT_EQ(log, (std::vector<std::string>{"construct kid", "cue2", "construct late", "cue3",
                                           "cue1 late", "after jump"}));
  EXPECT_EQ(root.currentFrame(), 3);
  EXPECT_EQ(root.child("kid"), nullptr);
}

TEST_F(TimelineTest, ChildKeptAcrossAJumpStillEntersItsFirstFrameOnce) {
  // A cue on frame 1 that skips to a later frame, as content does that starts at its done
  // frame: the child placed on both frames is built once and set up once, after the jump.
  symbol({.name = "skipper",
          .frames = 3,
          .children = {{"kid", "kid", 1, 3}},
          .construct = [this](View& v) {
            v.setCue(1, [this](View& self) {
              log.push_back("cue1 skipper");
              self.gotoAndStop(3);
            });
            v.setCue(3, [this](View&) { log.push_back("cue3 skipper"); });
          }});
  symbol({.name = "holder", .children = {{"skipper", "skipper"}}});
  log.clear();
  View& root = stage.setRoot("holder", "root");
  EXPECT_EQ(
      log, (std::vector<std::string>{"construct kid", "cue1 skipper", "cue3 skipper", "cue1 kid"}));
  EXPECT_EQ(root.child("skipper")->currentFrame(), 3);
  log.clear();
  root.child("skipper")->gotoAndStop(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimelineTest, PlayingAdvancesOneFramePerTickAndStopsAtTheEndUnlessLooping) {
  symbol({.name = "anim", .frames = 4});
  symbol({.name = "spin", .frames = 3, .loop = true});
  symbol({.name = "both", .children = {{"anim", "anim"}, {"spin", "spin"}}});
  View& root = stage.setRoot("both", "root");
  View& anim = *root.child("anim");
  View& spin = *root.child("spin");
  anim.play();
  spin.play();
  ticks(1);
  EXPECT_EQ(anim.currentFrame(), 2);
  ticks(5);
  EXPECT_EQ(anim.currentFrame(), 4);
  EXPECT_FALSE(anim.playing());
  EXPECT_EQ(spin.currentFrame(), 6 % 3 + 1);
  EXPECT_TRUE(spin.playing());
  EXPECT_FALSE(stage.anyPlaying());  // a loop never settles, so it does not count
  EXPECT_TRUE(stage.animating());    // but it changes the picture every tick
  spin.stop();
  EXPECT_FALSE(stage.animating());
}

TEST_F(TimelineTest, CueStopsAPlayingViewAndGotoToTheSameFrameDoesNotReenter) {
  int cue2 = 0;
  symbol({.name = "anim", .frames = 5, .autoplay = true, .construct = [&](View& v) {
            v.setCue(2, [&](View& self) {
              ++cue2;
              self.stop();
            });
          }});
  View& root = stage.setRoot("anim", "root");
  EXPECT_TRUE(root.playing());
  advanceMs(1000);
  EXPECT_EQ(root.currentFrame(), 2);
  root.gotoAndStop(2);
  EXPECT_EQ(cue2, 1);
  root.gotoAndPlay(1);
  advanceMs(1000);
  EXPECT_EQ(cue2, 2);
}

TEST_F(TimelineTest, AFrameBeyondTheEndIsTheLastFrameAndIsNotEnteredTwice) {
  int cue3 = 0;
  View& root = stage.setRoot("screen", "root");
  root.setCue(3, [&](View&) { ++cue3; });
  root.gotoAndStop(3);
  root.gotoAndStop(7);
  root.gotoAndPlay(99);
  EXPECT_EQ(root.currentFrame(), 3);
  EXPECT_EQ(cue3, 1);
  root.gotoAndStop(-2);
  EXPECT_EQ(root.currentFrame(), 1);
}

TEST(ViewFind, PathsNameSomeAncestorsInOrder) {
  EngineFixture f;
  f.symbol({.name = "inner", .children = {{"mc1", "box"}}});
  f.symbol({.name = "middle", .children = {{"closeup", "inner"}, {"mc1", "box"}}});
  f.symbol({.name = "top", .children = {{"panel", "middle"}}});
  View& root = f.stage.setRoot("top", "root");
  EXPECT_EQ(root.findAll("mc1").size(), 2u);
  ASSERT_EQ(root.findAll("closeup/mc1").size(), 1u);
  EXPECT_EQ(root.find("closeup/mc1")->parent()->name(), "closeup");
  EXPECT_EQ(root.findAll("panel/mc1").size(), 2u);
  EXPECT_EQ(root.findAll("root/panel/closeup/mc1").size(), 1u);
  EXPECT_TRUE(root.findAll("closeup/panel/mc1").empty());
  EXPECT_TRUE(root.findAll("nothing").empty());
}

// Code that relies on a placement or a behaviour gets null and a line in the debug log when it
// is missing (a renamed placement), never a view it could dereference blindly.
TEST_F(TimelineTest, AnExpectedChildOrBehaviourThatIsMissingIsLoggedAndNull) {
  View& root = stage.setRoot("screen", "root");
  test::LogCapture log;
  EXPECT_EQ(root.expectChild("kid"), root.child("kid"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(root.expectChild("renamed"), nullptr);
  EXPECT_EQ(root.child("kid")->expectBehaviour<Behaviour>(), nullptr);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("root"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("child renamed"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("root/kid"), std::string::npos) << log.lines[1];
}

}  // namespace
}  // namespace sr

namespace sr {
namespace {

// A lid that rises over frames 2..6 and a key that turns and fades over 4..8, as data.
TEST(Keyframes, APlacedChildTakesItsPoseAtTheEndsAndInTheMiddleOfItsRange) {
  testing::EngineFixture f;
  f.symbol(
      {.name = "scene",
       .frames = 10,
       .children = {{.name = "lid",
                     .symbol = "box",
                     .from = 1,
                     .to = 10,
                     .keyframes = {{2, {.x = 100, .y = 200}}, {6, {.x = 100, .y = 120}}}},
                    {.name = "key",
                     .symbol = "box",
                     .from = 4,
                     .to = 8,
                     .keyframes = {{4, {.x = 50, .rotation = 0, .scaleX = 1, .alpha = 1}},
                                   {8, {.x = 90, .rotation = 90, .scaleX = 2, .alpha = 0}}}}}});
  View& root = f.stage.setRoot("scene", "root");
  View* lid = root.child("lid");
  ASSERT_TRUE(lid);
  EXPECT_EQ(lid->y, 200);  // before the first keyframe: its pose
  struct Expect {
    int frame;
    double lidY, keyX, keyRotation, keyScale, keyAlpha;
  } table[] = {
      {4, 160, 50, 0, 1, 1},       // the key's first frame; the lid half way
      {6, 120, 70, 45, 1.5, 0.5},  // the lid's last keyframe; the key in the middle
      {8, 120, 90, 90, 2, 0},      // the key's last frame; the lid stays at its end
  };
  for (const Expect& e : table) {
    root.gotoAndStop(e.frame);
    View* key = root.child("key");
    ASSERT_TRUE(key) << e.frame;
    EXPECT_DOUBLE_EQ(lid->y, e.lidY) << e.frame;
    EXPECT_DOUBLE_EQ(key->x, e.keyX) << e.frame;
    EXPECT_DOUBLE_EQ(key->rotation, e.keyRotation) << e.frame;
    EXPECT_DOUBLE_EQ(key->scaleX, e.keyScale) << e.frame;
    EXPECT_DOUBLE_EQ(key->alpha, e.keyAlpha) << e.frame;
  }
  root.gotoAndStop(9);
  EXPECT_FALSE(root.child("key"));
}

// A rotated child is touched where it is drawn: a box turned a quarter about its origin.
TEST(Keyframes, ARotatedChildIsHitWhereItIsDrawn) {
  testing::EngineFixture f;
  f.symbol({.name = "scene",
            .children = {{.name = "arm",
                          .symbol = "box",
                          .keyframes = {{1, {.x = 200, .y = 200, .rotation = 90}}}}}});
  View& root = f.stage.setRoot("scene", "root");
  View* arm = root.child("arm");
  ASSERT_TRUE(arm);
  double x = 10, y = 0;
  arm->localToGlobal(x, y);
  EXPECT_NEAR(x, 200, 1e-9);
  EXPECT_NEAR(y, 210, 1e-9);
  arm->globalToLocal(x, y);
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  // Turned a quarter clockwise, the box lies left of its origin, not right of it.
  EXPECT_EQ(f.stage.hitTest(150, 210), arm);
  EXPECT_EQ(f.stage.hitTest(250, 210), nullptr);
}

}  // namespace
}  // namespace sr
