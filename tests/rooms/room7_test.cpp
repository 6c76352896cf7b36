// Room 7: the spot in the room picture that adds hotspot 6, the one-dial lock that gives item
// 41, the shared items 21 and 14, the two stages of hotspot 5, the twins, the free pickups and
// the clue spots, played on the room's own table.
#include <algorithm>

#include "content/rooms.h"
#include "rooms/records.h"
#include "rooms/room_play.h"
#include "state/progress.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 7;
using List = std::vector<long long>;
// Hotspot 6 exists as a view from the start but is missing from a new game's list; using item 36
// appends it, which gives kWith6.
const List kFirstList{1, 2, 3, 4, 5};
const List kWith6{1, 2, 3, 4, 5, 6};

// Works on its own copy, so the shared constants stay intact. The order is kept and a k that is
// not listed changes nothing: kWith6 without 3 is {1, 2, 4, 5, 6}.
List without(List list, long long k) {
  list.erase(std::remove(list.begin(), list.end(), k), list.end());
  return list;
}

class Room7 : public RoomPlay {
 protected:
  void SetUp() override {
    use(content::room7Content());
    enter(kRoom);
  }

  bool done(content::Rec r) { return rooms::isDone(state(), r); }
  // Looked up on every call, so no reference is kept while the room is shown anew.
  View& spot() { return room("spot36"); }
  // Null once the spot has been used, because frame 3 has no mc1; check it before dereferencing.
  View* spotTarget() { return spot().child("mc1"); }
  // Item 36 used on the spot in the room picture, as a player does.
  void addHotspot6() {
    hold(36);
    select(36);
    ASSERT_NE(spotTarget(), nullptr);
    ASSERT_TRUE(tapOn(*spotTarget()));
    settle();
  }
  // Opens the lock's close-up; true if its hint shows there.
  bool openCloseUp() {
    // EXPECT rather than ASSERT, since a fatal gtest assertion can only stand in a function
    // returning void.
    EXPECT_TRUE(tapHotspot(2));
    EXPECT_TRUE(tapOn(part(2, "mc1")));
    return part(2, "hint").visible;
  }
  // Turns the dial of the open close-up from frame 1 to the answer, 4.
  void dialTheAnswer() {
    // Three taps on d1 take it from frame 1 to 4. The count assumes a dial on frame 1, so call
    // this once for each opening of the close-up.
    dialTo(2, {4});
    settle();
  }
  int cluePage() { return view("panel1").currentFrame(); }
  std::string pieceCount() { return inventory::itemIcon(game.bar(), 3)->child("gtxt")->text; }
};

// A tap on the spot must do nothing unless item 36 is the selected one; holding it is not enough.
// The right use then changes records, bar and list at once, and the fade only delays input.
TEST_F(Room7, Hotspot6JoinsTheRoomOnlyWhenItem36IsUsedOnTheSpot) {
  EXPECT_EQ(listed(kRoom), kFirstList);
  EXPECT_EQ(hotspot(6).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(6));

  hold(13);
  hold(36);
  // The unselected round has to come first, because the selection of item 13 made in the second
  // round lasts.
  for (bool other : {false, true}) {
    SCOPED_TRACE(other ? "item 13 selected" : "nothing selected");
    if (other) select(13);
    ASSERT_TRUE(tapOn(*spotTarget()));
    EXPECT_FALSE(done(content::hit(36)));
    EXPECT_TRUE(held(36));
    EXPECT_EQ(selected(13), other);
    EXPECT_EQ(listed(kRoom), kFirstList);
    EXPECT_FALSE(locked());
  }

  select(36);
  ASSERT_TRUE(tapOn(*spotTarget()));
  EXPECT_TRUE(done(content::hit(36)));
  EXPECT_FALSE(held(36));
  EXPECT_TRUE(locked()) << "fading";
  EXPECT_EQ(listed(kRoom), kWith6);
  EXPECT_EQ(hotspot(6).currentFrame(), 1) << "active before the fade ends";
  settle();
  EXPECT_FALSE(locked());
  EXPECT_EQ(spot().currentFrame(), 3);

  // The spot is now set from the record of item 36, not by the use itself, and showing the room
  // must not append a second 6.
  reenter(kRoom);
  EXPECT_EQ(spot().currentFrame(), 3);
  EXPECT_EQ(spotTarget(), nullptr) << "nothing left to tap";
  EXPECT_EQ(listed(kRoom), kWith6) << "added once";
  ASSERT_TRUE(tapHotspot(6));
  EXPECT_EQ(zoom(6).currentFrame(), 1);
}

// The list and the used spot have to survive the trip through the store: saved in the room, left
// for the title, loaded again.
TEST_F(Room7, AContinuedGameKeepsHotspot6) {
  addHotspot6();
  saveFun(store, state(), shell().saved(), shell().once());

  toTitle();
  ASSERT_TRUE(touch("loadbtn"));
  // Room 7 is screen f6, so loading returns the player to the room where the game was saved.
  ASSERT_EQ(screen(), "f6");
  EXPECT_EQ(listed(kRoom), kWith6);
  EXPECT_EQ(spot().currentFrame(), 3);
  EXPECT_TRUE(tapHotspot(6));
}

// Each hotspot with one use: the item used, the frame its content ends on, the item left there.
// Taking that item retires the hotspot while the zoom view stays open.
TEST_F(Room7, EachUseLeavesItsItemAndTakingItRetiresTheHotspot) {
  struct Case {
    int hotspot, used, resultFrame, taken;
  };
  // Item and frame numbers can coincide: in {3, 21, 21, 3} item 21 is used on hotspot 3, the
  // content ends on frame 21, and item 3 is left to take.
  const Case cases[] = {{1, 37, 46, 38}, {3, 21, 21, 3}, {4, 14, 15, 34}, {6, 13, 2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hotspot);
    enter(kRoom);
    // Done for every row, though only the last one needs hotspot 6, so that all rows share kWith6
    // as the starting list.
    addHotspot6();
    hold(c.used);
    useOn(c.hotspot, c.used);
    EXPECT_EQ(zoom(c.hotspot).currentFrame(), c.resultFrame);
    EXPECT_FALSE(locked());
    EXPECT_EQ(listed(kRoom), kWith6) << "using retires nothing";
    ASSERT_TRUE(take(c.taken));
    settle();
    EXPECT_EQ(listed(kRoom), without(kWith6, c.hotspot));
    // Frame 2 means open for a zoom view but inactive for a hotspot, so the two checks of frame 2
    // here say different things.
    EXPECT_EQ(zoomView(c.hotspot).currentFrame(), 2) << "stays open until the back button";
    ASSERT_TRUE(tapBack());
    EXPECT_EQ(hotspot(c.hotspot).currentFrame(), 2);
    EXPECT_FALSE(tapHotspot(c.hotspot));
  }
}

TEST_F(Room7, TheLockWaitsForTheLastStageOfItem58AndThenTakesItOutOfTheBar) {
  hold(58);
  // Item 12 plays no part in the lock; it shows that opening removes item 58 alone.
  hold(12);
  EXPECT_FALSE(openCloseUp());
  dialTheAnswer();
  EXPECT_EQ(zoom(2).currentFrame(), 2) << "right answer, item 58 not at its last stage";
  EXPECT_FALSE(done(content::puzzle(8)));
  // Leaves the close-up first, then the zoom view. The second attempt dials from frame 1 again, so
  // it relies on the reopened close-up starting its dial over.
  ASSERT_TRUE(tapOn(part(2, "Down_btn")));
  ASSERT_TRUE(tapBack());

  // A record counts as done when its entry is 0. It is set before the zoom view is opened again,
  // and the hint then shows.
  state().openArr[24] = 0LL;  // the close-up of item 58 reached its last stage
  EXPECT_TRUE(openCloseUp());
  dialTheAnswer();
  EXPECT_TRUE(done(content::puzzle(8)));
  EXPECT_EQ(zoom(2).currentFrame(), 5);
  EXPECT_FALSE(locked());
  EXPECT_FALSE(held(58));
  EXPECT_TRUE(held(12));
  // Two items were held and one is gone, so a single entry remains with no gap where item 58 was.
  EXPECT_EQ(state().array.size(), 1u) << "the bar laid out again";
  for (int r = 1; r <= kRoomCount; ++r) {
    SCOPED_TRACE(r);
    // Room 1 starts with seven hotspots and the others with five; all are checked because opening
    // the lock must leave every list alone.
    EXPECT_EQ(listed(r).size(), r == 1 ? 7u : 5u) << "opening retires no hotspot";
  }

  ASSERT_TRUE(take(41));
  settle();
  EXPECT_TRUE(held(41));
  EXPECT_EQ(listed(kRoom), without(kFirstList, 2));
}

// The shared items 21 and 14 stay in the bar, visible and selected, until their last place is
// done, whichever that is.
TEST_F(Room7, SharedItemsAreConsumedOnlyAtTheirLastPlace) {
  struct Case {
    const char* what;
    int hotspot, item;
    content::Rec here;
    std::vector<content::Rec> doneBefore;
    bool consumed;
  };
  // Item 21 has three places, recorded by hit(21), open(7) and open(10); item 14 has two, hit(14)
  // and open(18). With only hit(21) done before, this use adds open(10), open(7) is still due, and
  // item 21 stays.
  const Case cases[] = {
      {"21, first place", 3, 21, content::open(10), {}, false},
      {"21, room 3 done before", 3, 21, content::open(10), {content::hit(21)}, false},
      {"21, room 6 done before", 3, 21, content::open(10), {content::open(7)}, false},
      {"21, last place", 3, 21, content::open(10), {content::hit(21), content::open(7)}, true},
      {"14, first place", 4, 14, content::hit(14), {}, false},
      {"14, item 30 done before", 4, 14, content::hit(14), {content::open(18)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    // Set after enter, which starts each row on a new game.
    for (content::Rec r : c.doneBefore) rooms::setDone(state(), r);
    hold(c.item);
    useOn(c.hotspot, c.item);
    EXPECT_TRUE(done(c.here));
    EXPECT_EQ(held(c.item), !c.consumed);
    if (!c.consumed) {
      EXPECT_TRUE(selected(c.item));
      EXPECT_EQ(inventory::itemIcon(game.bar(), c.item)->alpha, 1);
    }
  }
}

// All pieces share the one icon of item 3, whose text shows how many are held.
TEST_F(Room7, ThePieceOfHotspot3CountsOnFromThePiecesHeld) {
  for (int before : {0, 1, 2}) {
    SCOPED_TRACE(before);
    enter(kRoom);
    // Marks pieces 1 up to `before`, so at most 1 and 2; piece 3 is the one lying here and must
    // still be free.
    for (int p = 1; p <= before; ++p) {
      state().BlackArr[p] = 0LL;
      ++state().BlackCount;
    }
    if (before > 0) hold(3);
    state().openArr[10] = 0LL;  // item 21 already used here
    ASSERT_TRUE(tapHotspot(3));
    EXPECT_EQ(zoom(3).currentFrame(), 21);
    ASSERT_TRUE(take(3));
    settle();
    EXPECT_EQ(state().BlackCount, before + 1);
    EXPECT_EQ(pieceCount(), std::to_string(before + 1));
    // A further piece raises the number on the icon but adds no second entry to the bar. With two
    // held before, the count is 3 and item 3 is still listed once.
    EXPECT_EQ(std::count(state().array.begin(), state().array.end(), ListElement{3LL}), 1);
    EXPECT_EQ(listed(kRoom), without(kFirstList, 3));
  }
}

TEST_F(Room7, Hotspot5TakesItem40ThenItem16AndStaysActiveUntilItem31IsTaken) {
  hold(16);
  hold(40);
  ASSERT_TRUE(tapHotspot(5));
  EXPECT_EQ(zoom(5).currentFrame(), 1);
  // Item 16 belongs to the second stage; tried on the first stage's spot it must be neither
  // recorded nor used up.
  select(16);
  ASSERT_TRUE(tapOn(part(5, "mc1")));
  EXPECT_FALSE(done(content::hit(16))) << "stage 2 only after stage 1";
  EXPECT_TRUE(held(16));

  useOn(5, 40);
  EXPECT_EQ(zoom(5).currentFrame(), 16) << "the first animation stops on a2";
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(listed(kRoom), kFirstList);

  ASSERT_TRUE(tapHotspot(5));
  EXPECT_EQ(zoom(5).currentFrame(), 16) << "the next visit opens on a2";
  // The second stage has its own spot, mc2. The zoom view is already open, so useOn skips tapping
  // the hotspot.
  useOn(5, 16, "mc2");
  EXPECT_EQ(zoom(5).currentFrame(), 33);
  EXPECT_FALSE(held(16));
  EXPECT_EQ(listed(kRoom), kFirstList);
  ASSERT_TRUE(tapBack());

  ASSERT_TRUE(tapHotspot(5));
  EXPECT_EQ(zoom(5).currentFrame(), 33) << "both stages skipped";
  ASSERT_TRUE(take(31));
  settle();
  EXPECT_EQ(listed(kRoom), without(kFirstList, 5));
}

// The twins read the records when the room is shown.
TEST_F(Room7, TheTwinsMirrorTheLockAndHotspots3To5) {
  using content::black;
  using content::hit;
  using content::obj;
  using content::open;
  using content::puzzle;
  struct Case {
    const char* what;
    std::vector<content::Rec> done;
    const char* twin;
    int frame;
    bool itemShown;
  };
  // Each twin follows the record of its own hotspot: item 21 used in other rooms leaves t3 on
  // frame 1. The stages of t5 count in order, so item 16 without item 40 also shows frame 1.
  const Case cases[] = {
      {"new game", {}, "t2", 1, false},
      {"lock open", {puzzle(8)}, "t2", 3, true},
      {"item 41 taken", {puzzle(8), obj(41)}, "t2", 3, false},
      {"item 21 used", {open(10)}, "t3", 3, true},
      {"item 21 used elsewhere only", {hit(21), open(7)}, "t3", 1, false},
      {"piece taken", {open(10), black(3)}, "t3", 3, false},
      {"item 14 used", {hit(14)}, "t4", 3, true},
      {"item 14 used on item 30 only", {open(18)}, "t4", 1, false},
      {"item 34 taken", {hit(14), obj(34)}, "t4", 3, false},
      {"item 16 alone", {hit(16)}, "t5", 1, false},
      {"item 40 used", {hit(40)}, "t5", 3, false},
      {"both stages", {hit(40), hit(16)}, "t5", 4, true},
      {"item 31 taken", {hit(40), hit(16), obj(31)}, "t5", 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    for (content::Rec r : c.done) rooms::setDone(state(), r);
    // The records were set while the room was on screen, so the twins show them only after it is
    // shown again.
    reenter(kRoom);
    View& twin = room(c.twin);
    EXPECT_EQ(twin.currentFrame(), c.frame);
    // In t3 the item is pt2, elsewhere pt1. The std::string makes this compare text instead of
    // pointers.
    View* item = twin.child(c.twin == std::string("t3") ? "pt2" : "pt1");
    // A twin may lack the item on its current frame; a null child counts as not shown.
    EXPECT_EQ(item && item->visible, c.itemShown);
  }
}

TEST_F(Room7, TheFreeItems42And53LieInTheRoomAndRetireNothing) {
  for (int id : {42, 53}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(take(id)) << "in sight on entering the room";
    settle();
    EXPECT_TRUE(held(id));
  }
  EXPECT_EQ(listed(kRoom), kFirstList);
  reenter(kRoom);
  EXPECT_FALSE(take(42));
  EXPECT_FALSE(take(53));
}

// Every clue spot of the room opens its page, before and after the work of its zoom view.
TEST_F(Room7, EachClueSpotOpensItsPageUntilItsHotspotRetires) {
  using content::hit;
  struct Case {
    int hotspot, page;
    std::vector<content::Rec> work;  // the zoom view's work done, its item still there
    int frame;                       // where the content shows it then
  };
  const Case cases[] = {
      {1, 16, {hit(37)}, 46}, {2, 17, {content::puzzle(8)}, 5}, {3, 25, {content::open(10)}, 21},
      {4, 30, {hit(14)}, 15}, {5, 31, {hit(40)}, 16},           {5, 31, {hit(40), hit(16)}, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    for (bool finished : {false, true}) {
      SCOPED_TRACE(finished ? "done" : "not done");
      enter(kRoom);
      if (finished) {
        // No reenter is needed here: unlike a twin, the content reads the records when its zoom
        // view opens.
        for (content::Rec r : c.work) rooms::setDone(state(), r);
      }
      ASSERT_TRUE(tapHotspot(c.hotspot));
      EXPECT_EQ(zoom(c.hotspot).currentFrame(), finished ? c.frame : 1);
      ASSERT_TRUE(tapOn(part(c.hotspot, "clue" + std::to_string(c.page))));
      EXPECT_EQ(cluePage(), c.page);
      ASSERT_TRUE(touch("panel1/close_btn"));
      EXPECT_EQ(cluePage(), 1);
    }
  }
  // The lock's clue also lies beside the dial close-up.
  ASSERT_TRUE(tapBack());
  // The last round's new game has the lock still shut, so mc1 leads to the dial close-up.
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  ASSERT_TRUE(tapOn(part(2, "clue17")));
  EXPECT_EQ(cluePage(), 17);
}

}  // namespace

}  // namespace sr::testing
