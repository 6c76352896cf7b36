// Pickup spots: taking, retiring the hotspot (plainly or on a condition), the capacity guard
// and free pickups in the room picture.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

// Covers three kinds of pickup in one room: hotspot 1 has a guarded item that retires it outright,
// hotspot 2 has two items that share one retire condition, and item 58 lies in the room picture
// with no hotspot. Both spots of hotspot 2 carry the same retireIf list, so either one can be the
// last to complete it.
class PickupSpotTest : public RoomTest {
 protected:
  void SetUp() override {
    use(RoomRows{.room = 1,
                 .hotspots =
                     {{.number = 1,
                       .area = {100, 100, 80, 80},
                       .zoom = {.children = {at("pt2", 1, 1)},
                                .blocks = {PickupSpot{
                                    .child = "pt2", .item = 2, .retires = 1, .guarded = true}}}},
                      {.number = 2,
                       .area = {200, 100, 80, 80},
                       .zoom = {.children = {at("pt1", 1, 1, 300), at("pt2", 1, 1, 600)},
                                .blocks = {PickupSpot{.item = 20,
                                                      .retires = 2,
                                                      .retireIf = {obj(55), obj(20)}},
                                           PickupSpot{.child = "pt2",
                                                      .item = 55,
                                                      .retires = 2,
                                                      .retireIf = {obj(55), obj(20)}}}}}},
                 .pickups = {{.item = 58, .x = 600, .y = 420}}});
    enter(1);
  }
  // True means that the tap landed, not that the item was taken: a guarded spot over capacity
  // still returns true. Check ObjArr or held() for the outcome.
  bool take(int k, const std::string& spot) { return tapOn(part(k, spot)); }
};

TEST_F(PickupSpotTest, ATakeRetiresTheHotspotAtOnceWhileTheZoomViewStaysOpen) {
  ASSERT_TRUE(tapHotspot(1));
  ASSERT_TRUE(take(1, "pt2"));
  // The record, the bar, the hidden spot and the shortened list are all checked before settle(),
  // so none of them may wait for the flight to end.
  EXPECT_EQ(num(state().ObjArr, 2), 0);
  EXPECT_TRUE(held(2));
  EXPECT_FALSE(part(1, "pt2").visible);
  EXPECT_TRUE(locked()) << "the flight holds the input lock";
  EXPECT_EQ(listed(1), (std::vector<long long>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(zoomView(1).currentFrame(), 2);
  settle();
  EXPECT_FALSE(tapOn(part(1, "pt2")));
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(tapHotspot(1));
  EXPECT_EQ(hotspot(1).currentFrame(), 2);
}

TEST_F(PickupSpotTest, ATakenItemStaysHiddenOnTheNextVisit) {
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(take(2, "pt1"));
  settle();
  ASSERT_TRUE(tapBack());
  // Works because item 55 is still missing: the retire condition is unmet and the hotspot stays
  // listed.
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_FALSE(part(2, "pt1").visible);
  EXPECT_TRUE(part(2, "pt2").visible);
}

// Items 20 and 55 in one zoom view: whichever is taken first, the hotspot stays active.
TEST_F(PickupSpotTest, AConditionalRetireWaitsForBothItemsInEitherOrder) {
  for (bool twentyFirst : {true, false}) {
    SCOPED_TRACE(twentyFirst ? "item 20 first" : "item 55 first");
    // Puts back the item flags, the hotspot list and the bar for the second order. Without this
    // the second pass would start with both items taken and hotspot 2 retired. The views follow
    // only at reenter().
    state().ObjArr = flagList(120);
    state().MArr1 = countingList(7);
    state().array.clear();
    reenter(1);
    ASSERT_TRUE(tapHotspot(2));
    ASSERT_TRUE(take(2, twentyFirst ? "pt1" : "pt2"));
    settle();
    EXPECT_EQ(listed(1), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(take(2, twentyFirst ? "pt2" : "pt1"));
    settle();
    EXPECT_EQ(listed(1), (std::vector<long long>{1, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(tapBack());
  }
}

TEST_F(PickupSpotTest, AGuardedPickupTakesNothingOverTheCapacity) {
  // The <= makes this INVCount + 1 entries, one over the limit. Their numbers start at 100 so that
  // none is mistaken for item 2.
  for (int i = 0; i <= MyVar::INVCount; ++i) state().array.emplace_back(100LL + i);
  ASSERT_TRUE(tapHotspot(1));
  ASSERT_TRUE(take(1, "pt2"));
  // A taken item reads 0; the 1 shows that the refused tap left the record alone.
  EXPECT_EQ(num(state().ObjArr, 2), 1);
  EXPECT_TRUE(part(1, "pt2").visible);
  EXPECT_TRUE(part(1, "pt2").hasHandler(TouchKind::Press)) << "it keeps waiting";
  state().array.pop_back();  // exactly INVCount held: the take succeeds
  ASSERT_TRUE(take(1, "pt2"));
  EXPECT_EQ(num(state().ObjArr, 2), 0);
}

TEST_F(PickupSpotTest, AFreePickupRetiresNothing) {
  // A free pickup is a child of the room's own view, so no zoom view has to be opened to reach it.
  View& free = *manager().view().child("pt2");
  ASSERT_TRUE(tapOn(free));
  settle();
  EXPECT_TRUE(held(58));
  EXPECT_EQ(listed(1), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7}));
  reenter(1);
  EXPECT_FALSE(manager().view().child("pt2")->visible);
}

}  // namespace
}  // namespace sr::testing
