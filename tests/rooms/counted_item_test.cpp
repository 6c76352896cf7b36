// The counted item: its pieces taken one by one, and the holder filling places 7, 8 and 9.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

// Drives a three-piece item from both ends: the pieces sit in room 1's zoom views, the holder in
// room 4's hotspot 3. takePiece() ends with the zoom view closed, so calls can follow one another,
// while layPiece() needs the holder's zoom view already open. An ASSERT that fails inside a helper
// leaves only that helper, and the test body runs on.
class CountedItemTest : public RoomTest {
 protected:
  void SetUp() override {
    // Room 1 holds the three pieces, one per hotspot; room 4's hotspot 3 is the holder.
    RoomRows pieces{.room = 1};
    for (int p = 1; p <= 3; ++p) {
      pieces.hotspots.push_back({.number = p,
                                 .area = {100.0 * p, 100, 80, 80},
                                 .zoom = {.children = {at("pt2", 1, 1)},
                                          .blocks = {PiecePickup{.place = p, .retires = p}}}});
    }
    use(pieces);
    use(RoomRows{.room = 4,
                 .hotspots = {{.number = 3,
                               .area = {300, 100, 80, 80},
                               .zoom = {.frames = 6,
                                        .children = {at("mc1", 1, 1), at("s7", 1, 1, 300),
                                                     at("s8", 1, 1, 450), at("s9", 1, 1, 600),
                                                     at("pt1", 6, 6)},
                                        .blocks = {Holder{.release = 5, .done = 6},
                                                   PickupSpot{.item = 44, .retires = 3}}},
                               .lastLook = LastLook{.shown = black(9), .until = obj(44)}}}});
    enter(1);
  }
  // The piece has to settle into the bar before Back is tapped, because taps do not land while the
  // input lock is held.
  void takePiece(int p) {
    ASSERT_TRUE(tapHotspot(p));
    ASSERT_TRUE(tapOn(part(p, "pt2")));
    settle();
    ASSERT_TRUE(tapBack());
  }
  // Dereferences icon 3 without a check, so call it only while at least one piece is held.
  std::string count() { return inventory::itemIcon(game.bar(), 3)->child("gtxt")->text; }
  // Icon 3 is selected anew for each piece because laying one drops the selection.
  void layPiece() {
    select(3);
    ASSERT_TRUE(tapOn(part(3, "mc1")));
  }
  double placeAlpha(int p) { return part(3, "s" + std::to_string(p)).alpha; }
};

TEST_F(CountedItemTest, PiecesCountOnOneIconThatLeavesAndComesBack) {
  takePiece(1);
  EXPECT_TRUE(held(3));
  EXPECT_EQ(state().BlackCount, 1);
  EXPECT_EQ(count(), "1");
  // Room 1 starts with hotspots 1 to 7 listed; taking piece 1 retires hotspot 1 and leaves the
  // rest.
  EXPECT_EQ(listed(1), (std::vector<long long>{2, 3, 4, 5, 6, 7}));
  takePiece(2);
  EXPECT_EQ(state().array.size(), 1u) << "no second icon";
  EXPECT_EQ(count(), "2");
  // Lay both down, then find the third: it counts as the first again.
  shell().showScreen("f3");
  ASSERT_TRUE(tapHotspot(3));
  layPiece();
  settle();
  layPiece();
  settle();
  // Two pieces were found and two laid, so the count runs out and the icon leaves the bar.
  EXPECT_FALSE(held(3));
  ASSERT_TRUE(tapBack());
  shell().showScreen("main");
  takePiece(3);
  EXPECT_TRUE(held(3));
  EXPECT_EQ(count(), "1");
}

TEST_F(CountedItemTest, TheHolderFillsSevenEightNineThenCloses) {
  for (int p = 1; p <= 3; ++p) takePiece(p);
  shell().showScreen("f3");
  ASSERT_TRUE(tapHotspot(3));
  for (int p : {7, 8, 9}) EXPECT_EQ(placeAlpha(p), 0);
  // What the icon reads after a piece is laid: 3 - 1 = "2", then "1". The third has no entry
  // because the icon is gone by then and count() would have nothing to read.
  const char* counts[] = {"2", "1"};
  for (int i = 0; i < 3; ++i) {
    int p = 7 + i;
    SCOPED_TRACE("place " + std::to_string(p));
    layPiece();
    // An entry of BlackArr drops to 0 once its place is filled: entry 7 for the first piece, 8 for
    // the second, 9 for the third.
    EXPECT_EQ(num(state().BlackArr, static_cast<std::size_t>(p)), 0);
    EXPECT_FALSE(selected(3)) << "each piece laid deselects the icon";
    EXPECT_TRUE(locked());
    // The third piece starts the closing animation instead of returning to the wait, so these
    // checks hold for the first two only.
    if (i < 2) {
      EXPECT_EQ(count(), counts[i]);
      ASSERT_TRUE(tapOn(part(3, "mc1")));  // not selected again: nothing
      advanceMs(350);
      EXPECT_EQ(placeAlpha(p), 1);
      EXPECT_FALSE(locked());
      EXPECT_EQ(zoom(3).currentFrame(), 1) << "the holder keeps waiting";
      // The tap without a selection laid nothing: after place 7 is filled, entry 8 is still 1.
      EXPECT_EQ(num(state().BlackArr, static_cast<std::size_t>(p + 1)), 1);
    }
  }
  // Checked before settle(): the icon goes as the last piece is laid, not when the holder has
  // closed.
  EXPECT_FALSE(held(3));
  settle();
  EXPECT_EQ(zoom(3).currentFrame(), 6);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(part(3, "pt1").visible);
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(3).currentFrame(), 3) << "its last look until item 44 is taken";
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(zoom(3).currentFrame(), 6);
}

TEST_F(CountedItemTest, PiecesLaidOnEarlierVisitsShowAtOnce) {
  takePiece(1);
  shell().showScreen("f3");
  ASSERT_TRUE(tapHotspot(3));
  layPiece();
  settle();
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapHotspot(3));
  // No time passes between opening the view and this check, so a place filled earlier must not
  // fade in again.
  EXPECT_EQ(placeAlpha(7), 1);
  EXPECT_EQ(placeAlpha(8), 0);
  EXPECT_EQ(placeAlpha(9), 0);
}

}  // namespace
}  // namespace sr::testing
