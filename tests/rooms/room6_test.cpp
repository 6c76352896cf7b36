// Room 6: the instant use of item 31 before the lid, the shared item 21 before the door, item
// 59 whose hotspot the lock of room 5 retires, the seen marker of hotspot 5 that the lock of
// room 3 needs and retires, and the twins and free pickups, played on the room's own table.
#include <algorithm>

#include "content/rooms.h"
#include "rooms/records.h"
#include "rooms/room_play.h"

namespace sr::testing {

namespace {

constexpr int kRoom = 6;

class Room6 : public RoomPlay {
 protected:
  void SetUp() override {
    use(content::room6Content());
    enter(kRoom);
  }

  bool done(content::Rec r) { return rooms::isDone(state(), r); }
  // Shows this room afresh (its twins read the state then) with no zoom view open.
  void leaveAndReturn() {
    ASSERT_TRUE(tapBack());
    reenter(kRoom);
  }
  // Taps an openable of the open zoom view k and lets its animation end.
  void openAndSettle(int k, const std::string& target) {
    ASSERT_TRUE(tapOn(part(k, target)));
    EXPECT_TRUE(locked()) << target << " animates with input locked";
    settle();
    EXPECT_FALSE(locked());
  }
  // Takes the item left in the open zoom view of hotspot k, which retires the hotspot; the
  // room shown afresh then has the twin on its last frame without the item.
  void takeLast(int k, int id, const std::string& twin) {
    ASSERT_TRUE(take(id));
    settle();
    EXPECT_TRUE(held(id));
    std::vector<long long> left = listed(kRoom);
    EXPECT_EQ(std::count(left.begin(), left.end(), k), 0) << "hotspot " << k << " retired";
    leaveAndReturn();
    EXPECT_EQ(room(twin).currentFrame(), 3);
    EXPECT_FALSE(room(twin).child("pt1")->visible);
    EXPECT_FALSE(tapHotspot(k));
  }
};

TEST_F(Room6, Item31FreesInputAfterTheFadeAndTheLidWaitsOnFrame2) {
  hold(31);
  ASSERT_TRUE(tapHotspot(1));
  select(31);
  ASSERT_TRUE(tapOn(part(1, "mc1")));
  EXPECT_TRUE(done(content::hit(31)));
  EXPECT_FALSE(held(31));
  EXPECT_TRUE(locked());
  advanceMs(250);
  EXPECT_TRUE(locked()) << "fading";
  advanceMs(100);
  EXPECT_FALSE(locked()) << "free once the 0.3 s fade ends";
  EXPECT_EQ(zoom(1).currentFrame(), 2);
  settle();
  EXPECT_EQ(zoom(1).currentFrame(), 2) << "the lid's stage stops";

  leaveAndReturn();
  EXPECT_EQ(room("t1").currentFrame(), 1);
  EXPECT_TRUE(room("t1").child("d2")->visible) << "item 31 placed, lid shut";
  ASSERT_TRUE(tapHotspot(1));
  EXPECT_EQ(zoom(1).currentFrame(), 2);
  openAndSettle(1, "mc2");
  EXPECT_TRUE(done(content::open(22)));
  EXPECT_EQ(zoom(1).currentFrame(), 17);

  leaveAndReturn();
  EXPECT_EQ(room("t1").currentFrame(), 3);
  EXPECT_TRUE(room("t1").child("pt1")->visible);
  ASSERT_TRUE(tapHotspot(1));
  EXPECT_EQ(zoom(1).currentFrame(), 17);
  takeLast(1, 32, "t1");
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{2, 3, 4, 5}));
}

TEST_F(Room6, Item21StaysInTheBarUntilItsLastPlaceAndTheDoorFollows) {
  struct Case {
    const char* what;
    bool room3Done, room7Done, consumed;
  };
  const Case cases[] = {
      {"first place", false, false, false},
      {"room 3 done before", true, false, false},
      {"room 7 done before", false, true, false},
      {"rooms 3 and 7 done before", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(kRoom);
    if (c.room3Done) state().HitArr[21] = 0LL;
    if (c.room7Done) state().openArr[10] = 0LL;
    hold(21);
    useOn(4, 21);
    EXPECT_TRUE(done(content::open(7)));
    EXPECT_EQ(held(21), !c.consumed);
    if (!c.consumed) {
      EXPECT_TRUE(selected(21));
      EXPECT_EQ(inventory::itemIcon(game.bar(), 21)->alpha, 1);
    }
    EXPECT_EQ(zoom(4).currentFrame(), 11) << "the door waits on a2";
    EXPECT_FALSE(locked());

    leaveAndReturn();
    EXPECT_EQ(room("t4").currentFrame(), 1) << "the twin mirrors the door, not the use";
    ASSERT_TRUE(tapHotspot(4));
    EXPECT_EQ(zoom(4).currentFrame(), 11);
    openAndSettle(4, "mc2");
    EXPECT_TRUE(done(content::open(8)));
    EXPECT_EQ(zoom(4).currentFrame(), 19);
    takeLast(4, 36, "t4");
  }
}

TEST_F(Room6, Hotspot2KeepsItsDoneFrameUntilTheLockOfRoom5RetiresIt) {
  use(content::room5Content());
  hold(59);
  useOn(2, 59);
  EXPECT_EQ(zoom(2).currentFrame(), 90);
  EXPECT_FALSE(held(59));
  leaveAndReturn();
  EXPECT_EQ(room("t2").currentFrame(), 3);
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_EQ(zoom(2).currentFrame(), 90);
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));

  state().HitArr[33] = 0LL;  // item 33 used on item 9 in the inspection panel
  shell().showScreen(3 + 5);
  ASSERT_TRUE(tapHotspot(1));
  ASSERT_TRUE(tapOn(part(1, "mc1")));
  dialTo(1, {1, 8, 1, 7, 1, 9, 1, 5, 1});
  settle();
  ASSERT_TRUE(done(content::puzzle(6)));

  shell().showScreen(3 + kRoom);
  EXPECT_EQ(hotspot(2).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(2));
  EXPECT_EQ(room("t2").currentFrame(), 3);
}

TEST_F(Room6, OpeningHotspot5OnceMeetsTheLockOfRoom3WhichRetiresHotspots3And5) {
  use(content::room3Content());
  EXPECT_FALSE(done(content::open(9)));
  ASSERT_TRUE(tapHotspot(5));
  EXPECT_TRUE(done(content::open(9))) << "recorded as the zoom view opens";
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(tapHotspot(5)) << "it opens again until the lock retires it";
  ASSERT_TRUE(tapBack());

  state().openArr[21] = 0LL;  // item 26 opened in the inspection panel
  hold(26);
  shell().showScreen(3 + 3);
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapOn(part(2, "mc1")));
  dialTo(2, {4, 6, 3, 5});
  settle();
  ASSERT_TRUE(done(content::puzzle(3)));

  shell().showScreen(3 + kRoom);
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 4}));
  for (int k : {3, 5}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(hotspot(k).currentFrame(), 2);
    EXPECT_FALSE(tapHotspot(k));
  }
}

TEST_F(Room6, Item35RetiresHotspot3AndTheFreeItems18And49RetireNothing) {
  for (int id : {18, 49}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(take(id)) << "lies in the room picture";
    settle();
    EXPECT_TRUE(held(id));
  }
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 3, 4, 5}));
  hold(34);
  useOn(3, 34);
  EXPECT_EQ(zoom(3).currentFrame(), 8);
  leaveAndReturn();
  EXPECT_EQ(room("t3").currentFrame(), 3);
  EXPECT_TRUE(room("t3").child("pt1")->visible);
  ASSERT_TRUE(tapHotspot(3));
  takeLast(3, 35, "t3");
  EXPECT_EQ(listed(kRoom), (std::vector<long long>{1, 2, 4, 5}));
  EXPECT_FALSE(take(18));
  EXPECT_FALSE(take(49));
}

TEST_F(Room6, TheCluePagesOfRoom6OpenFromTheirZoomViews) {
  const std::pair<int, int> spots[] = {{1, 15}, {2, 14}, {5, 6}, {5, 13}};  // hotspot, page
  for (auto [k, page] : spots) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_TRUE(tapHotspot(k));
    ASSERT_TRUE(tapOn(*part(k, "clue" + std::to_string(page)).child("mc")));
    EXPECT_EQ(view("panel1").currentFrame(), page);
    ASSERT_TRUE(touch("panel1/close_btn"));
    ASSERT_TRUE(tapBack());
  }
}

}  // namespace

}  // namespace sr::testing
