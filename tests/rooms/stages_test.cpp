// Tap stages, frame cues, seen markers and room-level spots.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

class StagesTest : public RoomTest {
 protected:
  void SetUp() override {
    // Hotspot 1 chains two taps. A tap on mc2 jumps to a3, frame 3, which locks input until frame
    // 5, and the content runs on to frame 7, the only frame with mc3. That tap jumps to a5, frame
    // 8, where the cue sets open(26) and locks; frame 11 releases and frame 12 is the end.
    use(RoomRows{
        .room = 1,
        .hotspots = {
            {.number = 1,
             .area = {100, 100, 80, 80},
             .zoom = {.frames = 12,
                      .labels = {{"a3", 3}, {"a5", 8}},
                      .children = {at("mc2", 1, 1), at("mc3", 7, 7)},
                      .blocks = {TapStage{.frame = 1, .play = "a3", .lock = 3, .release = 5},
                                 TapStage{.child = "mc3", .frame = 7, .play = "a5"},
                                 FrameCue{.frame = "a5", .sets = {open(26)}, .lock = true},
                                 FrameCue{.frame = 11, .release = true}}}},
            {.number = 2,
             .area = {200, 100, 80, 80},
             .zoom = {.blocks = {SeenMarker{.flag = 9}}}}}});
    // Both children exist on frame 1 only, so once the use moves the spot to frame 3 there is
    // nothing left to tap.
    use(RoomRows{
        .room = 7,
        .spots = {{.name = "spot36",
                   .content = {.frames = 3,
                               .children = {at("mc1", 1, 1, 600, 400), at("d2", 1, 1, 600, 400)},
                               .blocks = {UseSpot{.item = 36,
                                                  .form = UseForm::Instant,
                                                  .start = 3,
                                                  .effect = {.add = 6},
                                                  .done = 3}}}}}});
    // Comes last, since both fixture rooms must be registered before the game walks in.
    enter(1);
  }
};

TEST_F(StagesTest, TapStagesPlayOnAndAreTappedAgainOnEveryVisit) {
  // The second visit starts on frame 1 again although open(26) is already recorded: tap stages do
  // not skip what was done.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    ASSERT_TRUE(tapHotspot(1));
    EXPECT_EQ(zoom(1).currentFrame(), 1);
    ASSERT_TRUE(tapOn(part(1, "mc2")));
    EXPECT_TRUE(locked()) << "the animation's first frame locks";
    settle();
    EXPECT_FALSE(locked());
    EXPECT_EQ(zoom(1).currentFrame(), 7);
    ASSERT_TRUE(tapOn(part(1, "mc3")));
    settle();
    EXPECT_EQ(num(state().openArr, 26), 0);
    EXPECT_FALSE(locked());
    EXPECT_EQ(zoom(1).currentFrame(), 12);
    ASSERT_TRUE(tapBack());
  }
}

TEST_F(StagesTest, ASeenMarkerRecordsTheOpeningAndTheReopening) {
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_EQ(num(state().openArr, 9), 0);
  ASSERT_TRUE(tapBack());
  // Swaps in a new openArr without the mark just made, and names hotspot 2 as the open one, so
  // showing the room has to reopen it and record flag 9 again.
  state().openArr = countingList(26);
  state().TopCount = 2;
  reenter(1);
  EXPECT_EQ(num(state().openArr, 9), 0) << "reopened from TopCount";
}

TEST_F(StagesTest, TheRoomLevelSpotAddsItsHotspotAtUseTime) {
  shell().showScreen("f6");
  hold(36);
  select(36);
  View& spot = *manager().view().child("spot36");
  ASSERT_TRUE(tapOn(*spot.child("mc1")));
  // Checked before settle, because the list and the hotspot must change with the tap and not when
  // the fade ends.
  EXPECT_EQ(listed(7), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(hotspot(6).currentFrame(), 1);
  settle();
  EXPECT_EQ(spot.currentFrame(), 3);
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapHotspot(6));
  reenter(7);
  // Looked up anew, as `spot` refers to the view from before the room was shown again.
  EXPECT_EQ(manager().view().child("spot36")->currentFrame(), 3);
}

}  // namespace
}  // namespace sr::testing
