// Room 5: the nine-dial lock and its retire in room 6, the shared item 7, the tap sequence of
// hotspot 3 replayed on each visit and retired by the lock of room 4, the box of hotspot 5, and
// the twins and free pickup, played on the room's own table.
#include "content/rooms.h"
#include "rooms/dial_lock.h"
#include "rooms/records.h"
#include "rooms/room_play.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 5;
// One answer per dial, from d1 to d9. Dial 1 must show 1, which the lock test uses when it turns
// that dial full circle.
const std::vector<int> kAnswers{1, 8, 1, 7, 1, 9, 1, 5, 1};

class Room5 : public RoomPlay {
 protected:
  void SetUp() override {
    use(content::room5Content());
    enter(kRoom);
  }

  bool done(content::Rec r) { return rooms::isDone(state(), r); }
  // Taps the stage target of the open tap sequence and lets its animation end.
  void tapStage(const std::string& target) {
    // The checks after this tap depend on the animation still running, so settle() must come last.
    // The refused tapBack() has no result check, because the open zoom view on frame 2 is the
    // proof.
    ASSERT_TRUE(tapOn(part(3, target)));
    EXPECT_TRUE(locked()) << target << " animates with input locked";
    tapBack();
    EXPECT_EQ(zoomView(3).currentFrame(), 2) << "the back button waits for the animation";
    settle();
  }
};

TEST_F(Room5, TheLockWaitsForItem33OnItem9AndThenOpensOnTheNextDialTapThatLeavesAllRight) {
  ASSERT_TRUE(tapHotspot(1));
  ASSERT_TRUE(tapOn(part(1, "mc1")));
  EXPECT_FALSE(part(1, "hint").visible);
  dialTo(1, kAnswers);
  settle();
  EXPECT_EQ(zoom(1).currentFrame(), 2) << "right answers, item 33 not yet used on item 9";
  EXPECT_FALSE(done(content::puzzle(6)));

  state().HitArr[33] = 0LL;  // item 33 used on item 9 in the inspection panel
  // Setting the flag starts nothing by itself. Time passes here to show that the lock does not
  // watch the flag and open later.
  settle();
  EXPECT_EQ(zoom(1).currentFrame(), 2) << "answers are tested only on a dial tap";
  View& first = part(1, "d1");
  // The loop starts at 1, so it makes one tap fewer than a full turn. From frame 1 nine taps lead
  // to frame 10, a wrong answer, and the tenth wraps round to 1 and opens the lock.
  for (int i = 1; i < rooms::kDialFrames; ++i) ASSERT_TRUE(tapOn(first));
  EXPECT_FALSE(done(content::puzzle(6))) << "dial 1 on frame 10";
  ASSERT_TRUE(tapOn(first));
  // The record and the retired hotspot in room 6 are checked before settle(), so both must be
  // written at the tap and not when the opening animation ends.
  EXPECT_TRUE(done(content::puzzle(6)));
  EXPECT_EQ(listed(6), (std::vector<long long>{1, 3, 4, 5})) << "room 6 hotspot 2 at once";
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  settle();
  EXPECT_EQ(zoom(1).currentFrame(), 5);
  EXPECT_FALSE(locked());

  ASSERT_TRUE(take(27));
  settle();
  EXPECT_TRUE(held(27));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{2, 3, 4, 5}));
  EXPECT_EQ(zoomView(1).currentFrame(), 2) << "the zoom view stays open";
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(tapHotspot(1));
  reenter(kRoom);
  EXPECT_EQ(room("t1").currentFrame(), 3);
  EXPECT_FALSE(room("t1").child("pt1")->visible);
}

TEST_F(Room5, SharedItem7StaysInTheBarUnlessRoom1HadItFirst) {
  // Item 7 has two places. Used here first, it stays selected in the bar for room 1, and used here
  // second, it is consumed. The view ends on frame 23 either way.
  for (bool room1First : {false, true}) {
    SCOPED_TRACE(room1First ? "room 1 first" : "here first");
    enter(kRoom);
    if (room1First) state().HitArr[7] = 0LL;
    hold(7);
    useOn(2, 7);
    EXPECT_TRUE(done(content::open(4)));
    EXPECT_EQ(held(7), !room1First);
    if (!room1First) {
      EXPECT_TRUE(selected(7));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 7)->alpha, 1);
    }
    EXPECT_EQ(zoom(2).currentFrame(), 23);
    EXPECT_FALSE(locked());

    ASSERT_TRUE(tapBack());
    reenter(kRoom);
    EXPECT_EQ(room("t2").currentFrame(), 3);
    // The twin shows the place done but item 28 not yet taken, so its pickup is still visible.
    EXPECT_TRUE(room("t2").child("pt1")->visible);
    ASSERT_TRUE(tapHotspot(2));
    EXPECT_EQ(zoom(2).currentFrame(), 23) << "done at once on the next visit";
    ASSERT_TRUE(take(28));
    settle();
    EXPECT_TRUE(held(28));
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 3, 4, 5}));
  }
}

TEST_F(Room5, TheTapSequenceStartsAgainOnEveryVisitAndMarksFlag26OnlyAtItsEnd) {
  hold(29);
  useOn(3, 29);
  EXPECT_FALSE(held(29));
  EXPECT_EQ(zoom(3).currentFrame(), 35);

  // Two of the four stages, then away.
  tapStage("mc2");
  EXPECT_EQ(zoom(3).currentFrame(), 72);
  tapStage("mc3");
  EXPECT_EQ(zoom(3).currentFrame(), 105);
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(done(content::open(26)));

  // The second visit replays the whole sequence with flag 26 already set, which shows that
  // finishing once does not skip the stages later.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(tapHotspot(3));
    EXPECT_EQ(zoom(3).currentFrame(), 35) << "opens on a2";
    for (const char* target : {"mc2", "mc3", "mc4"}) {
      // Flag 26 stays set after the first visit, so its absence can be checked only on that one.
      if (visit == 1) {
        EXPECT_FALSE(done(content::open(26))) << "before " << target;
      }
      tapStage(target);
    }
    EXPECT_EQ(zoom(3).currentFrame(), 142);
    if (visit == 1) {
      EXPECT_FALSE(done(content::open(26)));
    }
    // The last stage stands outside the loop so that the flag can be checked just before and just
    // after it. This tap alone may set the flag.
    tapStage("mc5");
    EXPECT_TRUE(done(content::open(26)));
    EXPECT_EQ(zoom(3).currentFrame(), 176);
    EXPECT_FALSE(locked());
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5})) << "never retires itself";
    ASSERT_TRUE(tapBack());
  }
  reenter(kRoom);
  EXPECT_EQ(room("t3").currentFrame(), 3);
}

TEST_F(Room5, TheLockOfRoom4RetiresHotspot3OnceTheSequenceIsDone) {
  // Room 4 holds only its lock here; its parameters come from the table of locks.
  use(RoomRows{.room = 4,
               .hotspots = {{.number = 2,
                             .area = {300, 110, 120, 100},
                             .zoom = {.blocks = {content::DialLock{.lock = 4}}}}}});
  hold(29);
  useOn(3, 29);
  // The sequence has to be finished first, because the lock of room 4 refuses to open until flag
  // 26 is set.
  for (const char* target : {"mc2", "mc3", "mc4", "mc5"}) tapStage(target);
  ASSERT_TRUE(tapBack());

  // The screen is changed without enter(), which would reset the state and lose the finished
  // sequence.
  shell().showScreen(3 + 4);  // room 4, "f3"
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  dialTo(2, {3, 6, 2, 4, 5});
  settle();
  ASSERT_TRUE(done(content::puzzle(4)));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 4, 5}));

  shell().showScreen(3 + kRoom);
  EXPECT_EQ(hotspot(3).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(3));
  // Retiring changes the hotspot's own look to frame 2, but the twin keeps frame 3, which it
  // already had once the sequence was done.
  EXPECT_EQ(room("t3").currentFrame(), 3);
}

TEST_F(Room5, TheBoxOfHotspot5StaysOpenUntilItem30IsTaken) {
  ASSERT_TRUE(tapHotspot(5));
  EXPECT_EQ(zoom(5).currentFrame(), 1);
  ASSERT_TRUE(tapOn(part(5, "mc1")));
  // The box is recorded as open at the tap, so unlike the lid in room 2 it opens on frame 2 at the
  // next visit.
  EXPECT_TRUE(done(content::open(6)));
  ASSERT_TRUE(tapBack());
  reenter(kRoom);
  EXPECT_EQ(room("t5").currentFrame(), 3);
  EXPECT_TRUE(room("t5").child("pt1")->visible);

  ASSERT_TRUE(tapHotspot(5));
  EXPECT_EQ(zoom(5).currentFrame(), 2);
  ASSERT_TRUE(take(30));
  settle();
  EXPECT_TRUE(held(30));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4}));
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(5).currentFrame(), 2);
  reenter(kRoom);
  // The twin stands on frame 3 both before and after the pickup. Only the visibility of pt1 tells
  // the two states apart.
  EXPECT_EQ(room("t5").currentFrame(), 3);
  EXPECT_FALSE(room("t5").child("pt1")->visible);
}

TEST_F(Room5, Item52RetiresHotspot4AndTheFreeItem61RetiresNothing) {
  EXPECT_TRUE(room("t4").child("pt1")->visible);
  ASSERT_TRUE(take(61)) << "lies in the room picture";
  settle();
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(take(52));
  settle();
  EXPECT_TRUE(held(61));
  EXPECT_TRUE(held(52));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 5}));
  reenter(kRoom);
  EXPECT_FALSE(room("t4").child("pt1")->visible);
  // Item 61 has no hotspot or twin to show that it is gone, so a second take() has to fail.
  EXPECT_FALSE(take(61));
}

TEST_F(Room5, TheCluePagesOfRoom5OpenFromTheirZoomViews) {
  struct Spot {
    int hotspot, page;
    const char* first;  // tapped before the clue spot; "" for none
  };
  // Page 32 is read from the closed lock and from its dial close-up, which is reached by tapping
  // mc1 first.
  const Spot spots[] = {{1, 32, ""}, {1, 32, "mc1"}, {2, 12, ""}, {3, 11, ""}};
  for (const Spot& s : spots) {
    SCOPED_TRACE("page " + std::to_string(s.page) + " after '" + s.first + "'");
    ASSERT_TRUE(tapHotspot(s.hotspot));
    if (*s.first) {
      ASSERT_TRUE(tapOn(part(s.hotspot, s.first)));
    }
    // The spot is tapped directly, not through readClue(), so that the panel can be checked while
    // the page is still open.
    ASSERT_TRUE(tapOn(*part(s.hotspot, "clue" + std::to_string(s.page)).child("mc")));
    EXPECT_EQ(view("panel1").currentFrame(), s.page);
    ASSERT_TRUE(touch("panel1/close_btn"));
    if (*s.first) {
      ASSERT_TRUE(tapOn(part(s.hotspot, "Down_btn")));  // the lock's own back button first
    }
    ASSERT_TRUE(tapBack());
  }
}

}  // namespace

}  // namespace sr::testing
