// Openables: instant, animated and forgetful.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

// One hotspot for each form, each pairing an Openable with a PickupSpot behind it. Hotspot 1 opens
// at once and records flag 1, hotspot 2 opens at once and records nothing, and hotspot 3 plays
// from frame 2 to 8 and records flag 22. The animated one holds the input lock between its lock
// and release frames, 3 and 7.
class OpenableTest : public RoomTest {
 protected:
  void SetUp() override {
    use(RoomRows{
        .room = 1,
        .hotspots = {{.number = 1,
                      .area = {100, 100, 80, 80},
                      .zoom = {.frames = 2,
                               .children = {at("mc1", 1, 1), at("pt2", 2, 2)},
                               .blocks = {Openable{.flag = 1},
                                          PickupSpot{.child = "pt2", .item = 1, .retires = 1}}}},
                     {.number = 2,
                      .area = {200, 100, 80, 80},
                      .zoom = {.frames = 2,
                               .children = {at("mc1", 1, 1), at("pt2", 2, 2)},
                               .blocks = {Openable{.form = OpenForm::Forgetful},
                                          PickupSpot{.child = "pt2", .item = 11, .retires = 2}}}},
                     {.number = 3,
                      .area = {300, 100, 80, 80},
                      .zoom = {.frames = 8,
                               .children = {at("mc2", 1, 1), at("pt1", 8, 8)},
                               .blocks = {Openable{.child = "mc2",
                                                   .flag = 22,
                                                   .form = OpenForm::Animated,
                                                   .open = 2,
                                                   .done = 8,
                                                   .lock = 3,
                                                   .release = 7,
                                                   .result = 8},
                                          PickupSpot{.item = 32, .retires = 3}}}}}});
    enter(1);
  }
};

TEST_F(OpenableTest, AnInstantOpenableOpensOnceAndForAll) {
  ASSERT_TRUE(tapHotspot(1));
  ASSERT_TRUE(tapOn(part(1, "mc1")));
  // An opened flag reads 0 in openArr. It is what brings the second visit straight to frame 2.
  EXPECT_EQ(num(state().openArr, 1), 0);
  EXPECT_EQ(zoom(1).currentFrame(), 2);
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(1));
  EXPECT_EQ(zoom(1).currentFrame(), 2);
  EXPECT_TRUE(part(1, "pt2").visible);
}

TEST_F(OpenableTest, AForgetfulOpenableIsClosedAgainWhileItsItemStaysTaken) {
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  EXPECT_EQ(zoom(2).currentFrame(), 2);
  ASSERT_TRUE(tapOn(part(2, "pt2")));
  settle();
  ASSERT_TRUE(tapBack());
  // The whole list is compared with an untouched one of 26 entries, so a flag written under any
  // number would show.
  EXPECT_EQ(state().openArr, countingList(26)) << "nothing recorded";
  // Retired now; the content still opens closed when it is shown again.
  state().TopCount = 2;
  // Taking item 11 retired hotspot 2, and a saved zoom view reopens only for a listed hotspot. The
  // number is therefore put back by hand; it lands at the end of the list, which does not matter
  // for the lookup.
  state().MArr1.push_back(2LL);
  reenter(1);
  EXPECT_EQ(zoom(2).currentFrame(), 1);
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  // Opening is forgotten but taking is not: the view is on its open frame again and the item is
  // still hidden.
  EXPECT_FALSE(part(2, "pt2").visible);
}

TEST_F(OpenableTest, AnAnimatedOpenableLocksFromItsFirstAnimationFrame) {
  ASSERT_TRUE(tapHotspot(3));
  ASSERT_TRUE(tapOn(part(3, "mc2")));
  // The flag is written on the tap, before the animation has run, so it does not depend on the
  // animation reaching its end.
  EXPECT_EQ(num(state().openArr, 22), 0);
  EXPECT_TRUE(zoom(3).playing());
  settle();
  EXPECT_EQ(zoom(3).currentFrame(), 8);
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(zoom(3).currentFrame(), 8) << "the done frame, no animation";
  EXPECT_FALSE(zoom(3).playing());
}

TEST_F(OpenableTest, TheAnimatedOpenableHoldsTheLockUntilItsReleaseCue) {
  ASSERT_TRUE(tapHotspot(3));
  ASSERT_TRUE(tapOn(part(3, "mc2")));
  while (zoom(3).currentFrame() < 3) advanceMs(10);
  // The loop above stops on the lock cue, frame 3, and the lock must hold by then.
  EXPECT_TRUE(locked());
  while (zoom(3).currentFrame() < 7) advanceMs(10);
  // Frame 7 releases the lock while the view is still one frame short of its end at 8, so input
  // returns before the animation is over.
  EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace sr::testing
