// Dial locks: the close-up, the dials, the answers and preconditions, the opening in order.
#include "rooms/dial_lock.h"

#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

// Puts lock 1 in room 1's hotspot 6 and lock 2 in room 2's hotspot 4; the helpers below work on
// lock 1. The usual path is openCloseUp(), then setAnswers(), with meetPreconditions() before the
// dials are turned if the lock is to open on the last tap. Called afterwards, it opens nothing
// until another dial is tapped.
class DialLockTest : public RoomTest {
 protected:
  void SetUp() override {
    use(RoomRows{
        .room = 1,
        .hotspots = {
            {.number = 6, .area = {100, 300, 80, 80}, .zoom = {.blocks = {DialLock{.lock = 1}}}}}});
    use(RoomRows{
        .room = 2,
        .hotspots = {
            {.number = 4, .area = {100, 300, 80, 80}, .zoom = {.blocks = {DialLock{.lock = 2}}}}}});
    enter(1);
  }
  View& lock() { return zoom(6); }
  // Dials are named from 1, so dial(1) is "d1" and goes with answers[0].
  View& dial(int i) { return part(6, "d" + std::to_string(i)); }
  void openCloseUp() {
    ASSERT_TRUE(tapHotspot(6));
    ASSERT_TRUE(tapOn(part(6, "mc1")));
    ASSERT_EQ(lock().currentFrame(), 2);
  }
  // Taps every dial of lock 1 onto its answer.
  void setAnswers() {
    const auto& answers = lockParams(1)->answers;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // A dial only steps forward, so an answer behind the current face is reached by wrapping. An
      // answer outside 1 to kDialFrames would keep this loop running for ever; DialLockTable
      // checks that range.
      while (dial(static_cast<int>(i) + 1).currentFrame() != answers[i]) {
        ASSERT_TRUE(tapOn(dial(static_cast<int>(i) + 1)));
      }
    }
  }
  // Writes lock 1's two preconditions straight into the record; a close-up already on screen is
  // not redrawn by this.
  void meetPreconditions() {
    setDone(state(), open(2));
    setDone(state(), hit(6));
  }
};

TEST(DialLockTable, EveryLockFitsItsDials) {
  for (const LockParams& p : allLocks()) {
    SCOPED_TRACE("lock " + std::to_string(p.lock));
    EXPECT_FALSE(p.preconditions.empty());
    for (int a : p.answers) {
      EXPECT_GE(a, 1);
      EXPECT_LE(a, kDialFrames);
    }
  }
  // A number without a lock gives a null pointer, so the result must be tested before use where
  // the number may not exist.
  EXPECT_EQ(lockParams(5), nullptr);
  EXPECT_EQ(lockParams(8)->answers, std::vector<int>{4});
}

TEST_F(DialLockTest, ADialStepsWithAClickAndWrapsFromItsLastFrame) {
  openCloseUp();
  long clicks = soundCalls("play click");
  // The dial rests on frame 1, so kDialFrames - 1 taps bring it to its last frame and one more
  // wraps it. That makes kDialFrames clicks in all, the number compared below.
  for (int expected = 2; expected <= kDialFrames; ++expected) {
    ASSERT_TRUE(tapOn(dial(1)));
    EXPECT_EQ(dial(1).currentFrame(), expected);
  }
  ASSERT_TRUE(tapOn(dial(1)));
  EXPECT_EQ(dial(1).currentFrame(), 1);
  EXPECT_EQ(soundCalls("play click"), clicks + kDialFrames);
}

TEST_F(DialLockTest, TheRoomsBackButtonIsOffDuringTheCloseUp) {
  openCloseUp();
  EXPECT_TRUE(back().visible);
  EXPECT_FALSE(tapBack());
  // Two frame counters are in play: zoomView(6) is the outer view, on 2 while open and 1 when
  // closed, and lock() is its content, on 1 while shut and 2 in the close-up. Down_btn steps the
  // content back first; only then does Back close the outer view.
  EXPECT_EQ(zoomView(6).currentFrame(), 2);
  ASSERT_TRUE(tapOn(part(6, "Down_btn")));
  EXPECT_EQ(lock().currentFrame(), 1);
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(zoomView(6).currentFrame(), 1);
}

// The shut lock draws the faces the close-up left, small in its plate's windows; a finger
// there opens the close-up again (the dials are only its picture then), where each dial still
// steps once a tap.
TEST_F(DialLockTest, TheShutLockShowsTheFacesLastSet) {
  openCloseUp();
  // Three taps take dial 2 from face 1 to face 4, while dial 1 stays on 1 as the control.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn(dial(2)));
  ASSERT_TRUE(tapOn(part(6, "Down_btn")));
  ASSERT_EQ(lock().currentFrame(), 1);
  EXPECT_EQ(dial(1).currentFrame(), 1);
  EXPECT_EQ(dial(2).currentFrame(), 4);
  const ShutWheels& shut = lockParams(1)->shut;
  // The second window lies one gap to the right of the first, which starts at shut.x.
  EXPECT_DOUBLE_EQ(dial(2).x, shut.x + shut.gap);
  EXPECT_DOUBLE_EQ(dial(2).scaleX, shut.scale);
  // With touch off on the small dials, a finger on them reaches mc1 beneath and opens the close-up
  // instead of turning a dial.
  EXPECT_FALSE(dial(2).mouseEnabled);
  ASSERT_TRUE(tapOn(part(6, "mc1")));
  ASSERT_EQ(lock().currentFrame(), 2);
  EXPECT_EQ(dial(2).currentFrame(), 4);
  EXPECT_DOUBLE_EQ(dial(2).scaleX, 1);
  ASSERT_TRUE(tapOn(dial(2)));
  // Exactly one step from 4 to 5: a handler added twice by shutting and reopening would give 6.
  EXPECT_EQ(dial(2).currentFrame(), 5);
}

TEST_F(DialLockTest, RightAnswersWithoutThePreconditionOpenOnlyOnALaterTap) {
  openCloseUp();
  EXPECT_FALSE(part(6, "hint").visible);
  setAnswers();
  // All dials are right here, yet the lock neither opens nor records itself as solved while a
  // precondition is missing.
  EXPECT_EQ(lock().currentFrame(), 2);
  EXPECT_FALSE(isSolved(state().PuzzleArr, 1));
  meetPreconditions();
  advanceMs(1000);
  EXPECT_EQ(lock().currentFrame(), 2) << "answers are tested only on a dial tap";
  // A full turn of the first dial leaves every dial right again.
  for (int i = 0; i < kDialFrames; ++i) ASSERT_TRUE(tapOn(dial(1)));
  EXPECT_TRUE(isSolved(state().PuzzleArr, 1));
}

TEST_F(DialLockTest, OpeningRetiresLocksWaitsAndRevealsTheReward) {
  meetPreconditions();
  openCloseUp();
  EXPECT_TRUE(part(6, "hint").visible);
  setAnswers();
  EXPECT_TRUE(isSolved(state().PuzzleArr, 1));
  EXPECT_TRUE(locked());
  // Both retires are written as the lock is solved, before the opening animation: hotspot 1 leaves
  // the lists of room 4 and room 1 alike.
  EXPECT_EQ(listed(4), (std::vector<long long>{2, 3, 4, 5}));
  EXPECT_EQ(listed(1), (std::vector<long long>{2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(dial(1).hasHandler(TouchKind::Tap)) << "dials inert before the delay";
  // Brackets the delay from both sides: 10 ms short of it the close-up still stands on frame 2,
  // and 10 ms past it the opening has begun.
  advanceMs(kOpeningDelayMs - 10);
  EXPECT_EQ(lock().currentFrame(), 2);
  advanceMs(20);
  EXPECT_GE(lock().currentFrame(), 3);
  settle();
  EXPECT_EQ(lock().currentFrame(), 5);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(back().mouseEnabled);
  ASSERT_TRUE(tapOn(part(6, "pt2")));
  settle();
  EXPECT_EQ(state().BlackCount, 1);
  EXPECT_EQ(num(state().BlackArr, 1), 0);
  // Two separate retires add up here: the lock removed hotspot 1, and taking the reward removes
  // hotspot 6.
  EXPECT_EQ(listed(1), (std::vector<long long>{2, 3, 4, 5, 7}));
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(7));
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(1).currentFrame(), 2) << "retired by the lock, shown at the next layout";
}

TEST_F(DialLockTest, AnOpenLockShowsItsLastFrameOnEveryVisit) {
  // Only the record is changed, with no dial touched, so the open look must come from the saved
  // state when the view is built.
  setSolved(state().PuzzleArr, 1);
  ASSERT_TRUE(tapHotspot(6));
  EXPECT_EQ(lock().currentFrame(), 5);
  EXPECT_TRUE(part(6, "pt2").visible);
  setDone(state(), black(1));
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(6));
  // The frame is still the open one, but the reward is hidden because black(1) is now done.
  EXPECT_FALSE(part(6, "pt2").visible);
}

TEST_F(DialLockTest, OpeningTakesItsSpentItemOutOfTheBar) {
  shell().showScreen("f1");
  hold(50);
  hold(13);
  setDone(state(), hit(28));
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(tapOn(part(4, "mc1")));
  for (int i = 1; i <= 4; ++i) {
    View& d = part(4, "d" + std::to_string(i));
    // The same stepping as setAnswers(), written out because that helper knows only lock 1. Dial i
    // is compared with answers[i - 1].
    while (d.currentFrame() != lockParams(2)->answers[static_cast<std::size_t>(i - 1)]) {
      ASSERT_TRUE(tapOn(d));
    }
  }
  EXPECT_FALSE(held(50));
  EXPECT_TRUE(held(13));
  // Item 13 was added second; once item 50 is gone it has to move up to nn0, the first slot.
  EXPECT_EQ(inventory::itemIcon(game.bar(), 13)->y, view("pannals/nn0").y) << "laid out again";
}

// Every lock of the house, in its own room, for each choice of its preconditions done: the
// close-up hangs a tag for each thing still missing and none for what is done, and the lit
// telltale shows exactly when nothing is missing.
class LockTagsTest : public RoomTest {};

TEST_F(LockTagsTest, TheCloseUpShowsWhatTheLockStillWaitsFor) {
  for (const LockParams& p : allLocks()) {
    const RoomHotspot at = lockPlace(p.lock);
    const std::size_t n = p.preconditions.size();
    // Each bit of the mask stands for one precondition, so n of them give 2^n cases. With n = 2,
    // mask 1 means the first is done and the second missing: tag 1 hidden, tag 2 shown, hint dark.
    // Only mask 3 lights the hint.
    for (unsigned done = 0; done < (1u << n); ++done) {
      SCOPED_TRACE("lock " + std::to_string(p.lock) + ", done mask " + std::to_string(done));
      // Each mask needs a fresh game, because the flags set below are not cleared and would leak
      // into the next case.
      enter(at.room);
      for (std::size_t i = 0; i < n; ++i) {
        if (done & (1u << i)) setDone(state(), p.preconditions[i]);
      }
      ASSERT_TRUE(tapHotspot(at.hotspot));
      ASSERT_TRUE(tapOn(part(at.hotspot, "mc1")));
      for (std::size_t i = 0; i < n; ++i) {
        // Tags count from 1 and bits from 0, hence i + 1 against bit i.
        EXPECT_EQ(part(at.hotspot, waitingTag(i + 1)).visible, !(done & (1u << i)))
            << waitingTag(i + 1);
      }
      EXPECT_EQ(part(at.hotspot, "hint").visible, done == (1u << n) - 1);
      // Back does not answer during the close-up, so Down_btn has to come first.
      ASSERT_TRUE(tapOn(part(at.hotspot, "Down_btn")));
      ASSERT_TRUE(tapBack());
    }
  }
}

}  // namespace
}  // namespace sr::testing
