// Room 1: the shared item 6 and the dial lock that retires its places here and in room 4, the
// three-stage hotspot 4 with its chained twin, the pickups that retire their hotspots, the free
// item 58 and the clue spots, played on the room's own table; item 6 at both its places and the
// lock's retires played once more with room 4's table.
#include "content/rooms.h"
#include "room_walk.h"
#include "rooms/hotspot_manager.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 1;
const std::vector<long long> kAllListed{1, 2, 3, 4, 5, 6, 7};
// Lock 1's answers in dial order, d1 to d6, kept here as literals. If the lock's table changes,
// this list has to change too, or the lock stays shut in the tests that expect it open.
const std::vector<int> kAnswers{5, 4, 9, 3, 6, 10};

// Plays room 1's real table beside a plain room 4, which is there so that the lock has a list to
// retire from. Most loops below call enter(kRoom) for each case to start from a new game, whereas
// reenter(kRoom) keeps the progress and only builds the room again.
class Room1 : public RoomWalk {
 protected:
  void SetUp() override {
    use(content::room1Content());
    use(RoomRows{.room = 4});  // a plain room 4, for the cross-room retire
    enter(kRoom);
  }

  // Opens the close-up of the lock and turns its dials to the answers.
  void solveLock() {
    // Opens the lock only if open(2) and hit(6) are already done; otherwise the dials end on the
    // answers with the close-up still up. settle() lets the delay and the opening animation run
    // out.
    ASSERT_TRUE(tapHotspot(6));
    ASSERT_TRUE(tapOn(part(6, "mc1")));
    dialTo(6, kAnswers);
    settle();
  }
};

TEST_F(Room1, Item6StaysInTheBarUntilItIsUsedInRoom4Too) {
  for (bool usedInRoom4 : {false, true}) {
    SCOPED_TRACE(usedInRoom4 ? "room 4 done before" : "room 1 first");
    enter(kRoom);
    // Stands for the use of item 6 in room 4. With that done, room 1 is the item's last place and
    // the use consumes it; otherwise the item stays in the bar, still selected.
    if (usedInRoom4) markDone(content::open(2));
    hold(6);
    useOn(1, 6);
    EXPECT_EQ(zoom(1).currentFrame(), 50);
    EXPECT_EQ(held(6), !usedInRoom4);
    if (!usedInRoom4) {
      EXPECT_TRUE(selected(6));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 6)->alpha, 1);
    }
    EXPECT_FALSE(locked());
    ASSERT_TRUE(tapBack());
    EXPECT_EQ(listed(kRoom), kAllListed) << "only the lock retires hotspot 1";
    ASSERT_TRUE(tapHotspot(1));
    // No settle() after the tap: a finished use shows frame 50 straight away instead of playing up
    // to it.
    EXPECT_EQ(zoom(1).currentFrame(), 50) << "done at once on the next visit";
    EXPECT_FALSE(locked());
  }
}

TEST_F(Room1, TheLockOpensOnlyWithItem6UsedInBothRoomsAndRetiresBothPlaces) {
  struct Case {
    const char* what;
    bool room4, room1, opens;
  };
  const Case cases[] = {
      {"neither place", false, false, false},
      {"room 4 only", true, false, false},
      {"room 1 only", false, true, false},
      {"both places", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    // The two flags are the lock's preconditions: open(2) for room 4's use of item 6 and hit(6)
    // for room 1's. The four cases are all their combinations, and only both together open the
    // lock.
    if (c.room4) markDone(content::open(2));
    if (c.room1) markDone(content::hit(6));
    ASSERT_TRUE(tapHotspot(6));
    ASSERT_TRUE(tapOn(part(6, "mc1")));
    EXPECT_EQ(part(6, "hint").visible, c.opens);
    dialTo(6, kAnswers);
    settle();
    // Frame 5 is the opened lock; frame 2 is the close-up, still waiting although the dials are
    // right.
    EXPECT_EQ(zoom(6).currentFrame(), c.opens ? 5 : 2);
    EXPECT_EQ(rooms::isDone(state(), content::puzzle(1)), c.opens);
    const std::vector<long long> room1 = c.opens ? listedWithout(kRoom, 1) : kAllListed;
    const std::vector<long long> room4 =
        c.opens ? std::vector<long long>{2, 3, 4, 5} : std::vector<long long>{1, 2, 3, 4, 5};
    EXPECT_EQ(listed(kRoom), room1);
    EXPECT_EQ(listed(4), room4);
    EXPECT_FALSE(locked());
  }
}

TEST_F(Room1, OpeningTheLockLeavesItsViewOpenAndRetiresHotspot1HereAndInRoom4OnTheirNextLayout) {
  markDone(content::open(2));
  markDone(content::hit(6));
  solveLock();
  ASSERT_EQ(zoom(6).currentFrame(), 5);
  // TopCount still names hotspot 6, since retiring hotspot 1 must not close or forget another
  // hotspot's view.
  EXPECT_EQ(state().TopCount, 6) << "a cross-room retire leaves the open view alone";
  EXPECT_EQ(hotspot(1).currentFrame(), 1) << "until the next layout of this room";

  ASSERT_TRUE(take(3));
  settle();
  // The reward goes into the bar as item 3 but is recorded as black(1), a piece, so it raises
  // BlackCount.
  EXPECT_TRUE(rooms::isDone(state(), content::black(1)));
  EXPECT_EQ(state().BlackCount, 1);
  EXPECT_TRUE(held(3));
  // Hotspot 1 went with the lock and hotspot 6 with its reward, which leaves five of the seven.
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{2, 3, 4, 5, 7}));

  ASSERT_TRUE(tapBack());
  // Closing the view lays the room out again, so both retired hotspots now show frame 2 and refuse
  // taps.
  for (int k : {1, 6}) {
    EXPECT_EQ(hotspot(k).currentFrame(), 2) << "hotspot " << k;
    EXPECT_FALSE(tapHotspot(k)) << "hotspot " << k;
  }
  reenter(kRoom);
  EXPECT_EQ(room("t6").currentFrame(), 3);
  EXPECT_FALSE(room("t6").child("pt2")->visible);
  EXPECT_EQ(room("t1").currentFrame(), 3);

  shell().showScreen(3 + 4);
  EXPECT_EQ(hotspot(1).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(1));
  EXPECT_EQ(state().TopCount, 0);
}

TEST_F(Room1, Hotspot4OpensOnItsFirstUnfinishedStageAndItsTwinFollows) {
  // Each row gives the items used, the frame on which the zoom view opens and the frame of its
  // twin t4 in the room picture. With items 7 and 5 used, the view opens on 25 and the twin stands
  // on 4.
  expectStageChain(kRoom, 4, "t4",
                   {{"nothing used", {}, 1, 1},
                    {"item 7 used", {7}, 24, 3},
                    {"items 7 and 5 used", {7, 5}, 25, 4},
                    {"all three used", {7, 5, 8}, 46, 5}});
}

TEST_F(Room1, Hotspot4TakesItems7Then5Then8AndLeavesItem9) {
  for (int id : {5, 7, 8}) hold(id);
  ASSERT_TRUE(tapHotspot(4));
  select(5);
  EXPECT_FALSE(exists("zoom/mc2")) << "stage 2 only after stage 1";
  // The tap lands on stage 1 with the wrong item. Nothing may play, and item 5 must stay both held
  // and selected.
  ASSERT_TRUE(tapOn(part(4, "mc1")));
  settle();
  EXPECT_EQ(zoom(4).currentFrame(), 1);
  EXPECT_TRUE(held(5));
  EXPECT_TRUE(selected(5));

  useOn(4, 7);
  // Stage 1 plays up to frame 24, where mc2 becomes reachable. Item 7 is kept, while items 5 and 8
  // are used up by their stages.
  EXPECT_EQ(zoom(4).currentFrame(), 24);
  EXPECT_TRUE(held(7)) << "item 7 is still needed in room 5";
  EXPECT_TRUE(selected(7));
  EXPECT_FALSE(locked());

  useOn(4, 5, "mc2");
  EXPECT_EQ(zoom(4).currentFrame(), 25);
  EXPECT_FALSE(held(5));
  EXPECT_FALSE(locked());

  ASSERT_TRUE(tapBack());
  // The room picture is built again from the record, which moves the twin to the finished stage.
  reenter(kRoom);
  EXPECT_EQ(room("t4").currentFrame(), 4);
  ASSERT_TRUE(tapHotspot(4));
  EXPECT_EQ(zoom(4).currentFrame(), 25) << "stage 3 at once";

  useOn(4, 8, "mc3");
  EXPECT_EQ(zoom(4).currentFrame(), 46);
  EXPECT_FALSE(held(8));
  EXPECT_EQ(listed(kRoom), kAllListed) << "active through all three stages";
  ASSERT_TRUE(take(9));
  settle();
  // Using the three items never retires the hotspot; only taking item 9 does.
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 5, 6, 7}));
  reenter(kRoom);
  EXPECT_EQ(room("t4").currentFrame(), 5);
  EXPECT_FALSE(room("t4").child("pt2")->visible);
}

TEST_F(Room1, EachPickupRetiresItsOwnHotspotAndItsTwinShowsItTaken) {
  struct Case {
    int hotspot;
    int uses;  // the item used first, 0 for none
    int takes;
    const char* twin;
    int twinFrame;
  };
  // For example {5, 4, 5, "t5", 3}: in hotspot 5 use item 4, then take item 5, after which twin t5
  // stands on frame 3 with its pt2 hidden.
  const Case cases[] = {
      {2, 0, 1, "t2", 3},
      {3, 0, 2, "t3", 1},
      {5, 4, 5, "t5", 3},
      {7, 23, 33, "t7", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    enter(kRoom);
    ASSERT_TRUE(tapHotspot(c.hotspot));
    if (c.uses > 0) {
      hold(c.uses);
      useOn(c.hotspot, c.uses);
      EXPECT_FALSE(held(c.uses));
    } else if (c.hotspot == 2) {
      ASSERT_TRUE(tapOn(part(2, "mc1")));
    }
    ASSERT_TRUE(take(c.takes));
    settle();
    EXPECT_TRUE(held(c.takes));
    // The list is checked against this one hotspot missing, so a pickup that retired a neighbour
    // would fail as well.
    EXPECT_EQ(listed(kRoom), listedWithout(kRoom, c.hotspot));
    ASSERT_TRUE(tapBack());
    EXPECT_FALSE(tapHotspot(c.hotspot));
    reenter(kRoom);
    EXPECT_EQ(room(c.twin).currentFrame(), c.twinFrame);
    EXPECT_FALSE(room(c.twin).child("pt2")->visible);
  }
}

TEST_F(Room1, TheOpenedLidOfHotspot2StaysOpen) {
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  ASSERT_TRUE(tapBack());
  reenter(kRoom);
  // The twin shows the open lid from the opening alone. Its pt2 is governed separately by whether
  // item 1 was taken.
  EXPECT_EQ(room("t2").currentFrame(), 3);
  EXPECT_TRUE(room("t2").child("pt2")->visible) << "item 1 still inside";
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_EQ(zoom(2).currentFrame(), 2);
  EXPECT_TRUE(reachable(part(2, "pt2")));
}

TEST_F(Room1, Item58LiesInTheRoomAndRetiresNothing) {
  EXPECT_TRUE(take(58));
  settle();
  EXPECT_TRUE(held(58));
  EXPECT_EQ(listed(kRoom), kAllListed);
  reenter(kRoom);
  // take() finds nothing to tap after the room is rebuilt, so the pickup stays gone.
  EXPECT_FALSE(take(58));
}

TEST_F(Room1, TheCluePagesOfRoom1OpenFromTheirZoomViewsBeforeAndAfterTheirWork) {
  const std::pair<int, int> spots[] = {{1, 3}, {1, 4}, {4, 36}, {7, 37}};  // hotspot, page
  for (bool done : {false, true}) {
    enter(kRoom);
    if (done) {
      // Set before the zoom views are opened, because each view picks its frame from the record
      // when it is built.
      for (int id : {6, 7, 5, 8, 23}) markDone(content::hit(id));  // each view on its done frame
    }
    for (auto [k, page] : spots) {
      SCOPED_TRACE("page " + std::to_string(page) + (done ? ", work done" : ""));
      ASSERT_TRUE(tapHotspot(k));
      // Hotspot 1 appears twice in the list because its view leads to two pages, 3 and 4.
      EXPECT_TRUE(readClue(k, page));
      // The page panel must be back on its first frame before Back is tapped for the zoom view.
      EXPECT_EQ(view("panel1").currentFrame(), 1);
      ASSERT_TRUE(tapBack());
    }
  }
}

// Rooms 1 and 4 on their own tables, walked between with the arrows.
class Room1And4 : public RoomWalk {
 protected:
  void SetUp() override {
    use(content::room1Content());
    use(content::room4Content());
    enter(1);
  }
  // One tap moves one room, so three take room 1 to room 4. Any zoom view must be closed first,
  // since the arrows are hidden while one is open.
  void walk(const char* arrow, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(touch(arrow));
  }
};

// The glint marks a place whose close-up answers now: the cabinet once its key is found, the
// bureau once both lights burn; the places with something to take, open or read glint at once.
TEST_F(Room1, OnlyPlacesThatAnswerNowGlint) {
  auto glints = [this](int k) { return hotspot(k).behaviour<rooms::HotspotNum>()->glints; };
  for (int k : {1, 2, 3, 4, 7}) EXPECT_TRUE(glints(k)) << "hotspot " << k;
  EXPECT_FALSE(glints(5)) << "the cabinet before its key is found";
  EXPECT_FALSE(glints(6)) << "the bureau before its lights burn";
  markDone(content::obj(4));
  markDone(content::hit(6));
  // Marking a flag leaves the glints as they were; this rebuild is what updates them.
  reenter(kRoom);
  EXPECT_TRUE(glints(5)) << "the cabinet with its key in the bar";
  EXPECT_FALSE(glints(6)) << "the bureau with one light burning";
  markDone(content::open(2));
  // Closing any zoom view refreshes the room, so the glint follows without leaving it. Hotspot 2
  // serves only as the view to open and close.
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapBack());
  EXPECT_TRUE(glints(6)) << "the bureau once both burn, from the next refresh";
}

TEST_F(Room1And4, Item6AtBothPlacesOpensTheLockWhichRetiresBothPlaces) {
  // One item 6 has to serve both places: it survives the use in room 1 and is consumed by the one
  // in room 4.
  hold(6);
  useOn(1, 6);
  EXPECT_TRUE(held(6));
  ASSERT_TRUE(tapBack());
  walk("Right_btn", 3);
  ASSERT_EQ(screen(), "f3");
  useOn(1, 6);
  EXPECT_FALSE(held(6)) << "consumed at its last place";
  ASSERT_TRUE(tapBack());
  // Both uses are done and hotspot 1 is still listed here, because its retire belongs to the lock
  // and not to the item.
  EXPECT_EQ(listed(4), (std::vector<long long>{1, 2, 3, 4, 5}));

  walk("Left_btn", 3);
  ASSERT_EQ(screen(), "main");
  ASSERT_TRUE(tapHotspot(6));
  ASSERT_TRUE(tapOn(part(6, "mc1")));
  // Both preconditions were met by play this time, not by markDone(), so the lit hint ties the two
  // uses to the flags the lock reads.
  EXPECT_TRUE(part(6, "hint").visible);
  dialTo(6, kAnswers);
  settle();
  ASSERT_EQ(zoom(6).currentFrame(), 5);
  EXPECT_EQ(listed(1), (std::vector<long long>{2, 3, 4, 5, 6, 7}));
  // Room 4's list is already shortened while room 1 is on screen; the look there follows when the
  // room is next shown.
  EXPECT_EQ(listed(4), (std::vector<long long>{2, 3, 4, 5}));
  ASSERT_TRUE(take(3));
  settle();
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(tapHotspot(1));

  walk("Right_btn", 3);
  EXPECT_EQ(hotspot(1).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(1));
  // The refused tap left no zoom view open.
  EXPECT_EQ(state().TopCount, 0);
}

}  // namespace

}  // namespace sr::testing
