// Room 2: the forgetful lid of hotspot 2, the two stages of hotspot 3 (the second one unfaded)
// with their chained twin, the lock that takes item 50 out of the bar, the pickups that retire
// their hotspots, the free items 15 and 16 and the clue spots, played on the room's own table.
#include "content/rooms.h"
#include "room_walk.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 2;
// The listing of a room with no hotspot retired. Vector equality also compares order, so a check
// against it fails on a missing, extra or moved hotspot.
const std::vector<long long> kAllListed{1, 2, 3, 4, 5};
const std::vector<int> kAnswers{2, 4, 3, 5};

class Room2 : public RoomWalk {
 protected:
  void SetUp() override {
    use(content::room2Content());
    enter(kRoom);
  }
};

// Visit 1 leaves the view on frame 2 with item 11 untaken, so frame 1 at the start of visit 2
// proves that the open lid is not remembered. The third visit takes the item, which is what
// retires the hotspot.
TEST_F(Room2, TheLidOfHotspot2IsClosedAgainOnEveryVisitUntilItem11IsTaken) {
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    ASSERT_TRUE(tapHotspot(2));
    EXPECT_EQ(zoom(2).currentFrame(), 1);
    EXPECT_FALSE(exists("zoom/pt2"));
    ASSERT_TRUE(tapOn(part(2, "mc1")));
    EXPECT_EQ(zoom(2).currentFrame(), 2);
    EXPECT_TRUE(reachable(part(2, "pt2")));
    ASSERT_TRUE(tapBack());
  }
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  ASSERT_TRUE(take(11));
  settle();
  EXPECT_TRUE(held(11));
  EXPECT_EQ(listed(kRoom), listedWithout(kRoom, 2));
}

TEST_F(Room2, Hotspot3OpensOnItsFirstUnfinishedStageAndItsTwinFollows) {
  // Each row gives a label, the items already used, the zoom view's frame and the twin's frame.
  // With item 2 used, for example, the view stands on 44 and the twin on 3.
  expectStageChain(kRoom, 3, "t3",
                   {{"nothing used", {}, 1, 1},
                    {"item 2 used", {2}, 44, 3},
                    {"items 2 and 12 used", {2, 12}, 65, 4}});
  EXPECT_TRUE(room("t3").child("pt2")->visible) << "item 13 not yet taken";
}

TEST_F(Room2, Item2AnimatesIntoStage2WhereItem12PlaysAtOnceWithoutAFade) {
  hold(2);
  hold(12);
  // No tapHotspot comes first, so useOn opens the view itself. The animation is also over when it
  // returns, since frame 44 and the free input are checked without a settle().
  useOn(3, 2);
  EXPECT_EQ(zoom(3).currentFrame(), 44);
  EXPECT_FALSE(held(2));
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(3));
  ASSERT_EQ(zoom(3).currentFrame(), 44) << "stage 2 waits on the next visit";

  select(12);
  // There must be no settle() between this tap and the frame check. The view stood on 44, so 45
  // shows the animation already running, and waiting would go straight to 65.
  ASSERT_TRUE(tapOn(part(3, "mc2")));
  EXPECT_TRUE(locked());
  EXPECT_EQ(zoom(3).currentFrame(), 45) << "no fade before the animation";
  EXPECT_FALSE(held(12));
  settle();
  EXPECT_EQ(zoom(3).currentFrame(), 65);
  EXPECT_FALSE(locked());
  EXPECT_EQ(listed(kRoom), kAllListed) << "active through both stages";
  ASSERT_TRUE(take(13));
  settle();
  EXPECT_EQ(listed(kRoom), listedWithout(kRoom, 3));
  reenter(kRoom);
  EXPECT_EQ(room("t3").currentFrame(), 4);
  EXPECT_FALSE(room("t3").child("pt2")->visible);
}

TEST_F(Room2, TheLockOpensOnlyAfterItem28WasUsedOnItem50AndTakesItem50OutOfTheBar) {
  for (bool item28Used : {false, true}) {
    SCOPED_TRACE(item28Used ? "item 28 used on item 50" : "item 28 not used");
    // Entering at the top of each pass starts from a fresh state, so what one case used or solved
    // cannot leak into the next.
    enter(kRoom);
    // Items held later go in front, so item 10 sits right behind item 50. Once 50 leaves, 10 has
    // to move up to the height stored in slot1.
    for (int id : {10, 50, 14}) hold(id);  // the bar: 14, 50, 10
    const double slot1 = inventory::itemIcon(game.bar(), 50)->y;
    if (item28Used) markDone(content::hit(28));
    ASSERT_TRUE(tapHotspot(4));
    ASSERT_TRUE(tapOn(part(4, "mc1")));
    EXPECT_EQ(part(4, "hint").visible, item28Used);
    dialTo(4, kAnswers);
    settle();
    EXPECT_EQ(zoom(4).currentFrame(), item28Used ? 5 : 2);
    EXPECT_EQ(held(50), !item28Used);
    if (item28Used) {
      // The icon of a used item can still be looked up, so the check is whether it can be reached,
      // not whether it is found.
      EXPECT_FALSE(reachable(*inventory::itemIcon(game.bar(), 50)));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 10)->y, slot1) << "the bar closes the gap";
      EXPECT_EQ(listed(kRoom), kAllListed) << "only the reward retires the hotspot";
      ASSERT_TRUE(take(17));
      settle();
      EXPECT_EQ(listed(kRoom), listedWithout(kRoom, 4));
    }
    EXPECT_FALSE(locked());
  }
}

TEST_F(Room2, EachPickupRetiresItsOwnHotspotAndTheTwinsShowItTaken) {
  // One row per pickup: the hotspot it lies in, then the twin, the twin's child that must vanish
  // and the frame the twin must keep.
  struct Case {
    int hotspot, item;
    const char* twin;  // "" for none
    const char* child;
    int twinFrame;
  };
  const Case cases[] = {
      {1, 10, "", "", 0},
      {3, 13, "t3", "pt2", 4},
      {4, 17, "t4", "pt1", 3},
      {5, 14, "t5", "pt2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    enter(kRoom);
    // Only hotspots 3 and 4 depend on these records, which bring their rewards into view. They are
    // set in every case to keep the loop uniform.
    for (int id : {2, 12}) markDone(content::hit(id));
    markDone(content::puzzle(2));
    ASSERT_TRUE(tapHotspot(c.hotspot));
    ASSERT_TRUE(take(c.item));
    settle();
    EXPECT_TRUE(held(c.item));
    EXPECT_EQ(listed(kRoom), listedWithout(kRoom, c.hotspot));
    ASSERT_TRUE(tapBack());
    EXPECT_FALSE(tapHotspot(c.hotspot));
    // The test reads the first character, so the empty name of hotspot 1 skips the twin checks.
    if (*c.twin) {
      reenter(kRoom);
      EXPECT_EQ(room(c.twin).currentFrame(), c.twinFrame);
      EXPECT_FALSE(room(c.twin).child(c.child)->visible);
    }
  }
}

TEST_F(Room2, Items15And16LieInTheRoomAndRetireNothing) {
  for (int id : {15, 16}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(take(id));
    settle();
    EXPECT_TRUE(held(id));
  }
  EXPECT_EQ(listed(kRoom), kAllListed);
  reenter(kRoom);
  // After the room is entered again, a failed take() shows that the item no longer lies there.
  EXPECT_FALSE(take(15));
  EXPECT_FALSE(take(16));
}

TEST_F(Room2, TheCluePagesOfRoom2OpenFromTheirZoomViewsBeforeAndAfterTheirWork) {
  struct Case {
    int hotspot, page;
    bool dialCloseUp, done;
  };
  // Page 35 appears three times because the lock's view can show it closed, in the dial close-up
  // and solved. Page 5 is tried with hotspot 3 untouched and finished.
  const Case cases[] = {{3, 5, false, false},
                        {4, 35, false, false},
                        {4, 35, true, false},
                        {3, 5, false, true},
                        {4, 35, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + (c.dialCloseUp ? ", dial close-up" : "") +
                 (c.done ? ", work done" : ""));
    enter(kRoom);
    if (c.done) {  // each view on its done frame
      for (int id : {2, 12}) markDone(content::hit(id));
      markDone(content::puzzle(2));
    }
    ASSERT_TRUE(tapHotspot(c.hotspot));
    if (c.dialCloseUp) {
      ASSERT_TRUE(tapOn(part(c.hotspot, "mc1")));
    }
    EXPECT_TRUE(readClue(c.hotspot, c.page));
    // Reading a page must leave the panel back on frame 1. While a page is open the panel stands
    // on that page's frame.
    EXPECT_EQ(view("panel1").currentFrame(), 1);
  }
}

}  // namespace

}  // namespace sr::testing
