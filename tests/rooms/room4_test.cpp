// Room 4: the holder of the counted item's three pieces with hotspot 3's third look, the
// second place of the shared item 6 and the lock of hotspot 2, played on the room's own table.
#include "content/rooms.h"
#include "rooms/dial_lock.h"
#include "rooms/records.h"
#include "rooms/room_play.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 4;

class Room4 : public RoomPlay {
 protected:
  void SetUp() override {
    // Room 3 is loaded as well because the second piece is picked up there in the test that moves
    // between rooms.
    use(content::room3Content());
    use(content::room4Content());
    enter(kRoom);
  }

  // The pieces found at places 1..n as the rooms' piece pickups leave them: the places done,
  // the count raised, one icon in the bar.
  void findPieces(int n) {
    // Places count from 1, and slot 0 stays untouched. Finding uses places 1 to 3, while laying
    // marks 7 to 9, so the two sets of records never overlap.
    for (int p = 1; p <= n; ++p) state().BlackArr[static_cast<std::size_t>(p)] = 0LL;
    state().BlackCount = n;
    // One hold() is enough for any n, as the bar shows a single icon and BlackCount carries the
    // number.
    hold(kCountedItem);
  }
  std::string count() { return inventory::itemIcon(game.bar(), 3)->child("gtxt")->text; }
  bool laid(int place) { return rooms::isDone(state(), content::black(place)); }
  // The holder's parts are named after their places, s7 to s9. An alpha of 0 means the place is
  // still empty, and 1 means its piece is laid.
  double piece(int place) { return part(3, "s" + std::to_string(place)).alpha; }
  // Selects item 3 and taps the holder, then lets the fade (and any closing) end.
  void layPiece() {
    // Laying a piece deselects the icon, so the item has to be selected again for every call.
    select(3);
    ASSERT_TRUE(tapOn(part(3, "mc1")));
    settle();
  }
};

TEST_F(Room4, PiecesAreLaidOnePerTapAcrossVisitsAndRooms) {
  findPieces(1);
  ASSERT_TRUE(tapHotspot(3));
  layPiece();
  EXPECT_TRUE(laid(7));
  EXPECT_EQ(piece(7), 1);
  EXPECT_EQ(piece(8), 0);
  EXPECT_FALSE(held(3)) << "the only piece held was laid";
  EXPECT_EQ(zoom(3).currentFrame(), 1) << "the holder keeps waiting";
  // With no piece left in the bar, a tap on the holder must do nothing, and place 8 stays open.
  ASSERT_TRUE(tapOn(part(3, "mc1")));
  EXPECT_FALSE(laid(8));
  ASSERT_TRUE(tapBack());

  // Piece 2 lies in room 3; it comes back into the bar as the first held piece.
  shell().showScreen(6);
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(take(3));
  settle();
  EXPECT_TRUE(held(3));
  EXPECT_EQ(count(), "1");
  ASSERT_TRUE(tapBack());

  shell().showScreen(7);
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(piece(7), 1) << "laid on an earlier visit";
  EXPECT_EQ(piece(8), 0);
  layPiece();
  EXPECT_TRUE(laid(8));
  // Only the one piece picked up in room 3 was available, so a single tap must not fill place 9
  // too.
  EXPECT_FALSE(laid(9));
  EXPECT_EQ(piece(8), 1);
  ASSERT_TRUE(tapBack());
  reenter(kRoom);
  EXPECT_EQ(hotspot(3).currentFrame(), 1) << "two places filled: the usual look";
  EXPECT_EQ(room("t3").currentFrame(), 1);
}

TEST_F(Room4, ThreePiecesCountDownThenTheHolderClosesOnItem44) {
  findPieces(3);
  ASSERT_TRUE(tapHotspot(3));
  // Three pieces give 2 and then 1 on the icon. The last piece is handled after the loop, because
  // the icon leaves the bar instead of showing 0.
  for (const char* left : {"2", "1"}) {
    SCOPED_TRACE(left);
    layPiece();
    EXPECT_EQ(count(), left);
    EXPECT_FALSE(selected(3)) << "each piece laid deselects the icon";
    ASSERT_TRUE(tapOn(part(3, "mc1")));
    settle();
    EXPECT_EQ(count(), left) << "a tap without selecting again lays nothing";
  }
  select(3);
  // layPiece() is not used for the last piece, since its settle() would run past the closing
  // animation that is checked next.
  ASSERT_TRUE(tapOn(part(3, "mc1")));
  EXPECT_FALSE(held(3));
  advanceMs(400);
  EXPECT_TRUE(locked()) << "the closing animation holds input";
  // The range accepts any frame strictly between the waiting frame 1 and the closed frame 15, so
  // the test does not depend on exact timing.
  EXPECT_GE(zoom(3).currentFrame(), 2);
  EXPECT_LE(zoom(3).currentFrame(), 14);
  settle();
  EXPECT_FALSE(locked());
  EXPECT_EQ(zoom(3).currentFrame(), 15);
  EXPECT_TRUE(reachable(part(3, "pt1")));
  // Closing the holder retires nothing. The hotspot has to stay listed because item 44 is still
  // inside.
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
}

TEST_F(Room4, Hotspot3ShowsItsThirdLookFromTheClosingUntilItem44IsTaken) {
  findPieces(3);
  ASSERT_TRUE(tapHotspot(3));
  for (int i = 0; i < 3; ++i) layPiece();
  ASSERT_EQ(zoom(3).currentFrame(), 15);
  ASSERT_TRUE(tapBack());
  // Checked both right after leaving the view and after entering the room again, so the look must
  // be updated live and also rebuilt from the state.
  EXPECT_EQ(hotspot(3).currentFrame(), 3);

  reenter(kRoom);
  EXPECT_EQ(hotspot(3).currentFrame(), 3);
  EXPECT_EQ(room("t3").currentFrame(), 3);
  EXPECT_TRUE(room("t3").child("pt1")->visible);
  ASSERT_TRUE(tapHotspot(3)) << "the third look still opens the holder";
  EXPECT_EQ(zoom(3).currentFrame(), 15);
  ASSERT_TRUE(take(44));
  settle();
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 4, 5}));
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(3).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(3));

  reenter(kRoom);
  EXPECT_EQ(hotspot(3).currentFrame(), 2);
  EXPECT_FALSE(room("t3").child("pt1")->visible);
}

TEST_F(Room4, Item6UsedHereStaysUntilRoom1IsDoneAndTheHotspotStaysActive) {
  struct Case {
    const char* what;
    bool room1Done, consumed;
  };
  const Case cases[] = {{"room 4 first", false, false}, {"room 1 before", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    // This stands for item 6 having been used in room 1. With that place done, room 4 is the last
    // one and uses the item up.
    if (c.room1Done) state().HitArr[6] = 0LL;
    hold(6);
    useOn(1, 6);
    EXPECT_TRUE(rooms::isDone(state(), content::open(2)));
    EXPECT_EQ(held(6), !c.consumed);
    if (!c.consumed) {
      EXPECT_TRUE(selected(6));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 6)->alpha, 1);
    }
    EXPECT_EQ(zoom(1).currentFrame(), 51);
    ASSERT_TRUE(tapBack());
    EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(tapHotspot(1));
    // There is no settle() after the tap, so a view that replayed its animation would fail here.
    EXPECT_EQ(zoom(1).currentFrame(), 51) << "the done frame at once";
    EXPECT_FALSE(locked());
  }
}

TEST_F(Room4, TheLockWaitsForRoom5sSequenceThenRetiresRoom5sHotspot3AndTakesItem29) {
  hold(29);
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  EXPECT_FALSE(part(2, "hint").visible);
  dialTo(2, {3, 6, 2, 4, 5});
  settle();
  EXPECT_EQ(zoom(2).currentFrame(), 2) << "all right, precondition missing";

  // Room 5's tap sequence tapped through; a full turn of dial 1 leaves every dial right again.
  state().openArr[26] = 0LL;
  // The dials already stand on the right answers, but only a dial tap tests them. Taking dial 1
  // once round passes through wrong values and opens the lock on the last tap, when it is back at
  // 3.
  View& d1 = part(2, "d1");
  for (int i = 0; i < rooms::kDialFrames; ++i) ASSERT_TRUE(tapOn(d1));
  settle();
  EXPECT_EQ(zoom(2).currentFrame(), 5);
  // Opening this lock retires hotspot 3 of room 5, while its own hotspot 2 waits until item 23 is
  // taken.
  EXPECT_EQ(listed(5), (std::vector<long long>{1, 2, 4, 5}));
  EXPECT_FALSE(held(29));
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(take(23));
  settle();
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 3, 4, 5}));
}

TEST_F(Room4, ItemsTakenHereStayTakenInTheRoomPicture) {
  // Item 60 is taken before any hotspot is opened, so it lies in the room picture. Item 24 needs
  // the view of hotspot 4.
  ASSERT_TRUE(take(60));
  settle();
  ASSERT_TRUE(tapHotspot(4));
  ASSERT_TRUE(take(24));
  settle();
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 5})) << "the free pickup retires none";

  reenter(kRoom);
  // A free pickup leaves no trace in the list of hotspots, so only a failed second take() shows
  // that it stays gone.
  EXPECT_FALSE(take(60));
  EXPECT_FALSE(room("t4").child("pt1")->visible);
  EXPECT_TRUE(held(60));
  EXPECT_TRUE(held(24));
}

TEST_F(Room4, TheCluePagesOfRoom4OpenFromTheirZoomViews) {
  const std::pair<int, int> spots[] = {{1, 2}, {2, 33}, {3, 9}, {5, 10}};  // hotspot, page
  for (auto [k, page] : spots) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_TRUE(tapHotspot(k));
    EXPECT_TRUE(readClue(k, page));
    ASSERT_TRUE(tapBack());
  }
  // The lock's page can be read from its dial close-up too.
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  EXPECT_TRUE(readClue(2, 33));
}

}  // namespace

}  // namespace sr::testing
