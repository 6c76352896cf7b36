// Room 3: the lock of hotspot 2 with item 55 beside it, the shared item 21, the exit door and
// the door's finishing twin, played on the room's own table.
#include "content/rooms.h"
#include "rooms/records.h"
#include "rooms/room_play.h"
#include "state/progress.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 3;

class Room3 : public RoomPlay {
 protected:
  void SetUp() override {
    use(content::room3Content());
    enter(kRoom);
  }

  // Meets the lock's preconditions as the inspection panel and room 6 do (item 26 opened
  // there, room 6's seen marker opened), with item 26 in the bar.
  void meetLockPreconditions() {
    // Zero is the value that means done in these arrays, so writing 0LL sets the flag. The two
    // entries are independent, and the lock needs both.
    state().openArr[21] = 0LL;
    state().openArr[9] = 0LL;
    hold(26);
  }
  // Opens the close-up of hotspot 2 and turns the dials to 4, 6, 3, 5.
  void solveLock() {
    // A failed ASSERT in a helper leaves only the helper, and the calling test runs on. Callers
    // therefore have to check the lock's frame themselves before they rely on it being open.
    ASSERT_TRUE(tapHotspot(2));
    ASSERT_TRUE(tapOn(part(2, "mc1")));
    dialTo(2, {4, 6, 3, 5});
    settle();
  }
};

// Item 55 is looked for on frame 1 and on frame 2, then taken from the close-up. The lock's state
// plays no part, and item 20 behind the lock keeps the hotspot listed.
TEST_F(Room3, Item55LiesBesideTheLockOnEveryFrameAndCanBeTakenWithTheLockClosed) {
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_TRUE(reachable(part(2, "pt2"))) << "closed lock";
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  ASSERT_EQ(zoom(2).currentFrame(), 2);
  EXPECT_TRUE(reachable(part(2, "pt2"))) << "dial close-up";
  ASSERT_TRUE(tapOn(part(2, "pt2")));
  settle();
  EXPECT_TRUE(held(55));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5})) << "item 20 still lies here";
  EXPECT_FALSE(part(2, "pt2").visible);
}

TEST_F(Room3, TheLockNeedsBothPreconditionsAndOpeningReachesIntoRoom6AndTheBar) {
  struct Case {
    const char* what;
    bool item26Opened, markerSeen, opens;
  };
  // All four combinations are tried, so a lock that tested only one flag would fail in one of the
  // middle rows.
  const Case cases[] = {
      {"neither", false, false, false},
      {"item 26 opened only", true, false, false},
      {"marker seen only", false, true, false},
      {"both", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    // Item 26 is in the bar in every case, so that its staying after a refused opening means
    // something. The flags are set one by one here because meetLockPreconditions() sets both.
    hold(26);
    if (c.item26Opened) state().openArr[21] = 0LL;
    if (c.markerSeen) state().openArr[9] = 0LL;
    ASSERT_TRUE(tapHotspot(2));
    ASSERT_TRUE(tapOn(part(2, "mc1")));
    EXPECT_EQ(part(2, "hint").visible, c.opens);
    dialTo(2, {4, 6, 3, 5});
    settle();
    EXPECT_EQ(zoom(2).currentFrame(), c.opens ? 5 : 2);
    EXPECT_EQ(held(26), !c.opens);
    // Opening the lock retires hotspots 3 and 5 of room 6 from here, without that room being
    // shown. This room's own list stays whole, because items 20 and 55 are still there.
    const std::vector<long long> room6 =
        c.opens ? std::vector<long long>{1, 2, 4} : std::vector<long long>{1, 2, 3, 4, 5};
    EXPECT_EQ(listed(6), room6);
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(locked());
  }
}

TEST_F(Room3, WhicheverOf20And55IsTakenLastRetiresHotspot2) {
  // Both orders are played, since either item may be the last. The first one taken must leave the
  // list unchanged, and the second must drop hotspot 2.
  for (auto order :
       {std::vector<const char*>{"pt1", "pt2"}, std::vector<const char*>{"pt2", "pt1"}}) {
    SCOPED_TRACE(std::string(order[0]) + " first");
    enter(kRoom);
    meetLockPreconditions();
    solveLock();
    // This stops the test if solveLock() failed, as its own assertions cannot.
    ASSERT_EQ(zoom(2).currentFrame(), 5);
    ASSERT_TRUE(tapOn(part(2, order[0])));
    settle();
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(tapOn(part(2, order[1])));
    settle();
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 3, 4, 5}));
    EXPECT_TRUE(held(20));
    EXPECT_TRUE(held(55));
    ASSERT_TRUE(tapBack());
    EXPECT_EQ(hotspot(2).currentFrame(), 2);
    EXPECT_FALSE(tapHotspot(2));
  }
}

TEST_F(Room3, Item21StaysInTheBarUntilItsLastPlace) {
  struct Case {
    const char* what;
    bool room6Done, room7Done, consumed;
  };
  // Item 21 is used in three places and leaves the bar only when the other two are done. With room
  // 6 done but not room 7, it is still needed and stays.
  const Case cases[] = {
      {"first place", false, false, false},
      {"room 6 done before", true, false, false},
      {"rooms 6 and 7 done before", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    if (c.room6Done) state().openArr[7] = 0LL;
    if (c.room7Done) state().openArr[10] = 0LL;
    hold(21);
    useOn(3, 21);
    EXPECT_EQ(held(21), !c.consumed);
    if (!c.consumed) {
      // A shared item that is still needed keeps its selection and full opacity, as if it had not
      // been used.
      EXPECT_TRUE(selected(21));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 21)->alpha, 1);
    }
    // The place itself plays through to frame 41 in every case, whether or not the item was used
    // up.
    EXPECT_EQ(zoom(3).currentFrame(), 41);
    ASSERT_TRUE(tapOn(part(3, "pt1")));
    settle();
    EXPECT_TRUE(held(22));
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 4, 5}));
  }
}

TEST_F(Room3, TheDoorIgnoresOtherItemsAndEndsTheGameWithItem41) {
  hold(12);
  hold(41);
  ASSERT_TRUE(tapHotspot(5));
  // The wrong item comes first. It must leave the door's record unset, keep its own selection and
  // start no animation, so that the right item can still follow.
  select(12);
  ASSERT_TRUE(tapOn(part(5, "mc1")));
  EXPECT_FALSE(rooms::isDone(state(), content::hit(41)));
  EXPECT_TRUE(selected(12));
  EXPECT_FALSE(locked());

  select(41);
  ASSERT_TRUE(tapOn(part(5, "mc1")));
  // These checks run straight after the tap, with no settle(), so they prove that the record and
  // the bar change before the animation ends.
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4})) << "retired at use time";
  EXPECT_FALSE(held(41));
  EXPECT_TRUE(held(12));
  EXPECT_TRUE(locked());
  advanceMs(1000);
  EXPECT_EQ(screen(), "f2");
  EXPECT_TRUE(locked()) << "no release before the last frame";
  // The result is ignored because the tap is meant to be refused. Frame 2 of the zoom view, the
  // open one, shows that nothing closed.
  tapBack();
  EXPECT_EQ(zoomView(5).currentFrame(), 2) << "the back button is locked too";
  settle();
  EXPECT_EQ(screen(), "finalpages");
  EXPECT_FALSE(locked());
}

TEST_F(Room3, AGameSavedDuringTheDoorsAnimationContinuesToTheFinalScreen) {
  hold(41);
  ASSERT_TRUE(tapHotspot(5));
  select(41);
  ASSERT_TRUE(tapOn(part(5, "mc1")));
  // Half a second falls inside the animation, which the next line confirms: the screen is still
  // this room's and not the final one.
  advanceMs(500);
  ASSERT_EQ(screen(), "f2");
  saveFun(store, state(), shell().saved(), shell().once());

  // The app ends there; the next one starts on a stage of its own, unlocked.
  stage.setInputLocked(false);
  toTitle();
  ASSERT_TRUE(touch("loadbtn"));
  // No settle() comes before this check, so loading goes directly to the final screen and does not
  // play the rest of the door.
  EXPECT_EQ(screen(), "finalpages");
  EXPECT_FALSE(locked());
}

TEST_F(Room3, TheFreePickupsRetireNothingAndStayTaken) {
  for (int id : {12, 4}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(take(id));
    settle();
    EXPECT_TRUE(held(id));
  }
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  reenter(kRoom);
  EXPECT_FALSE(take(12));
  EXPECT_FALSE(take(4));
}

TEST_F(Room3, TheTwinsShowWhatWasDoneInHotspots1And4) {
  hold(18);
  useOn(1, 18);
  ASSERT_TRUE(tapOn(part(1, "pt1")));
  settle();
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(tapOn(part(4, "pt2")));
  settle();
  // The pickup in hotspot 4 is a piece of the counted item, so taking it raises the shared count
  // from 0 to 1 besides retiring the hotspot.
  EXPECT_EQ(state().BlackCount, 1);
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{2, 3, 5}));

  reenter(kRoom);
  View& t1 = room("t1");
  EXPECT_EQ(t1.currentFrame(), 3);
  EXPECT_FALSE(t1.child("pt1")->visible);
  EXPECT_FALSE(room("t4").child("pt2")->visible);
  // The last three twins belong to places nobody touched. They guard against a change that updates
  // every twin at once.
  EXPECT_EQ(room("t3").currentFrame(), 1);
  EXPECT_TRUE(room("t55").child("pt2")->visible);
  EXPECT_EQ(room("t5").currentFrame(), 1);
}

TEST_F(Room3, TheCluePagesOfRoom3OpenFromTheirZoomViews) {
  struct Spot {
    int hotspot, page;
    bool closeUp;  // in the lock's dial close-up
  };
  const Spot spots[] = {{1, 8, false}, {2, 34, false}, {2, 34, true}, {5, 7, false}};
  // The room is entered once for all spots, so each pass has to close its view or the next hotspot
  // could not be tapped.
  for (const Spot& s : spots) {
    SCOPED_TRACE("page " + std::to_string(s.page) + (s.closeUp ? " in the close-up" : ""));
    ASSERT_TRUE(tapHotspot(s.hotspot));
    if (s.closeUp) {
      ASSERT_TRUE(tapOn(part(s.hotspot, "mc1")));
    }
    EXPECT_TRUE(readClue(s.hotspot, s.page));
    // The dial close-up has its own back button, which must be used before the zoom view can be
    // left.
    if (s.closeUp) {
      ASSERT_TRUE(tapOn(part(s.hotspot, "Down_btn")));
    }
    ASSERT_TRUE(tapBack());
  }
}

}  // namespace

}  // namespace sr::testing
