// Use spots in their three forms, shared items, staged content and effects at use time.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

// Item 6 at its two places: room 1, hotspot 1 (its main record) and room 4, hotspot 1.
ZoomContent sharedPlace(Rec record, Rec other) {
  // The caller passes this place's own record first and the other place's second. Room 1 gives
  // hit(6), open(2) and room 4 gives open(2), hit(6), so each place names the other in sharedWith
  // and either can be visited first.
  return {.frames = 10,
          .children = {at("mc1", 1, 1), at("d2", 1, 9)},
          .blocks = {UseSpot{.item = 6,
                             .record = record,
                             .sharedWith = {other},
                             .release = 9,
                             .result = 10,
                             .done = 10}}};
}

// Each hotspot sets up a different course of use. In hotspot 3 the frames carry the stages: item 7
// plays from frame 1 to a2 (6), item 5 goes straight to a3 (7), and item 8 starts at a4 (8) and
// ends on 12, where pt2 lies. The spots that give no record are written under their item's number
// in HitArr, as the checks on entry 4 show.
RoomRows fixtureRoom1() {
  return {
      .room = 1,
      .hotspots =
          {{.number = 1, .area = {100, 100, 80, 80}, .zoom = sharedPlace(hit(6), open(2))},
           {.number = 2,
            .area = {200, 100, 80, 80},
            .zoom = {.frames = 6,
                     .children = {at("mc1", 1, 1), at("d2", 1, 5), at("pt2", 6, 6)},
                     .blocks = {UseSpot{.item = 4, .release = 5, .result = 6, .done = 6},
                                PickupSpot{
                                    .child = "pt2", .item = 5, .retires = 2, .guarded = true}}}},
           {.number = 3,
            .area = {300, 100, 80, 80},
            .zoom = {.frames = 12,
                     .labels = {{"a2", 6}, {"a3", 7}, {"a4", 8}},
                     .children = {at("mc1", 1, 1), at("d2", 1, 5), at("mc2", 6, 6), at("d1", 6, 6),
                                  at("mc3", 7, 7), at("d3", 7, 11), at("pt2", 12, 12)},
                     .blocks = {UseSpot{.item = 7, .release = 5, .done = "a2"},
                                UseSpot{.child = "mc2",
                                        .item = 5,
                                        .frame = "a2",
                                        .form = UseForm::Instant,
                                        .overlay = "d1",
                                        .start = "a3",
                                        .done = "a3"},
                                UseSpot{.child = "mc3",
                                        .item = 8,
                                        .frame = "a3",
                                        .overlay = "d3",
                                        .start = "a4",
                                        .release = 11,
                                        .result = 12,
                                        .done = 12},
                                PickupSpot{.child = "pt2", .item = 9, .retires = 3}}}},
           {.number = 4,
            .area = {400, 100, 80, 80},
            .zoom = {.frames = 5,
                     .children = {at("mc1", 1, 1)},
                     .blocks = {UseSpot{.item = 12,
                                        .form = UseForm::Unfaded,
                                        .overlay = "",
                                        .release = 4,
                                        .result = 5,
                                        .done = 5}}}},
           {.number = 5,
            .area = {500, 100, 80, 80},
            .zoom = {.frames = 5,
                     .children = {at("mc1", 1, 1), at("d2", 1, 4)},
                     .blocks = {UseSpot{.item = 41, .effect = {.retire = 5}, .done = 5},
                                Finish{.frame = 5}}}}},
  };
}

class UseSpotTest : public RoomTest {
 protected:
  void SetUp() override {
    use(fixtureRoom1());
    use(RoomRows{
        .room = 4,
        .hotspots = {
            {.number = 1, .area = {100, 100, 80, 80}, .zoom = sharedPlace(open(2), hit(6))}}});
    enter(1);
  }
  // True tells that the tap reached the spot, not that the item was used: a tap with the wrong
  // item selected also returns true. Tests must check the records or frames for the effect.
  bool useOn(int k, const std::string& spot = "mc1") { return tapOn(part(k, spot)); }
  // The icon must exist, since the pointer is dereferenced directly. The shared item test
  // therefore asks for it only after the first place, while item 6 is still held.
  View& icon(int id) { return *inventory::itemIcon(game.bar(), id); }
};

TEST_F(UseSpotTest, WithoutTheItemSelectedATapChangesNothing) {
  hold(4);
  hold(7);
  for (bool otherSelected : {false, true}) {
    SCOPED_TRACE(otherSelected ? "item 7 selected" : "nothing selected");
    // Item 7 belongs to hotspot 3, so the second pass offers hotspot 2 an item that is held and
    // selected but wrong.
    if (otherSelected) select(7);
    ASSERT_TRUE(tapHotspot(2));
    // Counted after the hotspot has opened, so that any sound of the opening stays out of the
    // comparison.
    long sounds = static_cast<long>(platform.sound().calls().size());
    ASSERT_TRUE(useOn(2));
    // A flag in HitArr stands at 1 until its action is done and then goes to 0.
    EXPECT_EQ(num(state().HitArr, 4), 1);
    EXPECT_TRUE(held(4));
    EXPECT_FALSE(locked());
    EXPECT_EQ(static_cast<long>(platform.sound().calls().size()), sounds) << "no sound";
    EXPECT_EQ(selected(7), otherSelected);
    // Gives an animation started by mistake the time to run, so that frame 1 afterwards proves
    // none began.
    settle();
    EXPECT_EQ(zoom(2).currentFrame(), 1);
    ASSERT_TRUE(tapBack());
  }
}

TEST_F(UseSpotTest, AnAnimatedUseRecordsAtOnceFadesPlaysAndReleases) {
  hold(4);
  select(4);
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(useOn(2));
  EXPECT_EQ(num(state().HitArr, 4), 0) << "written at the moment of the action";
  EXPECT_FALSE(held(4));
  EXPECT_TRUE(locked());
  // The result is left unchecked on purpose; the view's frame on the next line tells whether it
  // stayed open.
  tapBack();
  EXPECT_EQ(zoomView(2).currentFrame(), 2) << "the input lock covers the back button";
  EXPECT_EQ(zoom(2).currentFrame(), 1);
  // Long enough for the fade to finish and the content to start moving, but too short for it to
  // reach its end.
  advanceMs(350);
  EXPECT_EQ(part(2, "d2").alpha, 1);
  EXPECT_GT(zoom(2).currentFrame(), 1);
  settle();
  EXPECT_FALSE(locked());
  // The overlay d2 ends on release frame 5, and the content comes to rest one further, on result
  // frame 6, the frame that carries pt2.
  EXPECT_EQ(zoom(2).currentFrame(), 6);
  EXPECT_FALSE(zoom(2).playing());
  EXPECT_TRUE(part(2, "pt2").visible);
  // Reopening shows the done frame at once, with the pickup still there.
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_EQ(zoom(2).currentFrame(), 6);
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapOn(part(2, "pt2")));
  settle();
  ASSERT_TRUE(tapBack());
  // Another hotspot still opens and closes, so the refusal below concerns hotspot 2 alone and not
  // a room that has stopped taking taps.
  ASSERT_TRUE(tapHotspot(3));
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(tapHotspot(2)) << "retired by its pickup";
}

// Item 6 at room 1 then room 4, and the other way round: consumed only at the second place.
TEST_F(UseSpotTest, ASharedItemIsConsumedAtItsLastPlaceInEitherOrder) {
  for (bool roomOneFirst : {true, false}) {
    SCOPED_TRACE(roomOneFirst ? "room 1 first" : "room 4 first");
    // The first pass leaves both records at 0 and item 6 consumed. Without fresh lists and a new
    // hold, the second order would start with both places already done.
    state().HitArr = flagList(120);
    state().openArr = countingList(26);
    shell().showScreen("main");
    hold(6);
    int rooms[2] = {roomOneFirst ? 1 : 4, roomOneFirst ? 4 : 1};
    for (int i = 0; i < 2; ++i) {
      // Room screens are numbered from 4: room 1 is screen 4 and room 4 is screen 7.
      shell().showScreen(3 + rooms[i]);
      select(6);
      ASSERT_TRUE(tapHotspot(1));
      // The sound log keeps growing over the passes, so the button sound is compared with the
      // count just before the use. It is expected once more at the second place, where the item is
      // consumed.
      long buttons = soundCalls("play Button");
      ASSERT_TRUE(useOn(1));
      bool last = i == 1;
      EXPECT_EQ(held(6), !last);
      EXPECT_EQ(soundCalls("play Button"), buttons + (last ? 1 : 0));
      if (!last) {
        // The item is still held during the first use, but its icon is hidden until the animation
        // has settled.
        EXPECT_EQ(icon(6).alpha, 0);
      }
      settle();
      if (!last) {
        EXPECT_EQ(icon(6).alpha, 1);
        EXPECT_TRUE(selected(6)) << "visible and selected again";
      }
      EXPECT_EQ(zoom(1).currentFrame(), 10);
      ASSERT_TRUE(tapBack());
    }
    EXPECT_EQ(num(state().HitArr, 6), 0);
    EXPECT_EQ(num(state().openArr, 2), 0);
  }
}

TEST_F(UseSpotTest, StagedContentSkipsItsFinishedStagesOnReopening) {
  // All three items are held from the start, so what keeps a later stage back is the content's
  // frame and not a missing item.
  for (int id : {5, 7, 8}) hold(id);
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(zoom(3).child("mc2"), nullptr) << "stage 2 only after stage 1";
  select(7);
  ASSERT_TRUE(useOn(3));
  settle();
  EXPECT_EQ(zoom(3).currentFrame(), 6);
  select(5);
  ASSERT_TRUE(useOn(3, "mc2"));
  EXPECT_TRUE(locked());
  advanceMs(350);
  EXPECT_FALSE(locked()) << "an instant use releases after its fade";
  EXPECT_EQ(zoom(3).currentFrame(), 7);
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(3));
  // Items 7 and 5 are recorded and item 8 is not, so reopening goes past frames 1 and 6 and waits
  // at a3, frame 7.
  EXPECT_EQ(zoom(3).currentFrame(), 7);
  select(8);
  ASSERT_TRUE(useOn(3, "mc3"));
  settle();
  EXPECT_EQ(zoom(3).currentFrame(), 12);
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(zoom(3).currentFrame(), 12);
  EXPECT_TRUE(part(3, "pt2").visible);
}

TEST_F(UseSpotTest, AnUnfadedUsePlaysAtOnce) {
  hold(12);
  select(12);
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(useOn(4));
  EXPECT_TRUE(locked());
  // With no fade to wait for, the content must have left frame 1 well before the 350 ms allowed in
  // the faded cases.
  advanceMs(100);
  EXPECT_GT(zoom(4).currentFrame(), 1);
  settle();
  EXPECT_FALSE(locked());
  EXPECT_EQ(zoom(4).currentFrame(), 5);
}

TEST_F(UseSpotTest, TheExitDoorRetiresItsHotspotAtUseTimeAndEndsTheGame) {
  hold(41);
  select(41);
  ASSERT_TRUE(tapHotspot(5));
  ASSERT_TRUE(useOn(5));
  // Checked before settling, so the retirement of 5 belongs to the use itself and not to the end
  // of the animation. The list runs to 7 although the fixture describes five hotspots.
  EXPECT_EQ(listed(1), (std::vector<long long>{1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(state().TopCount, 0);
  // Lets the content play to frame 5, where the Finish block ends the game; the input lock taken
  // by the use must be gone by then.
  settle();
  EXPECT_EQ(screen(), "finalpages");
  EXPECT_FALSE(locked());
  EXPECT_TRUE(shell().saved().gameStatus);
}

}  // namespace
}  // namespace sr::testing
