// The glint marks a place whose close-up answers now. A place whose close-up holds only a use of
// an item found elsewhere (nothing to take, open or read there) stays plain until that item is
// found, and glints from the next entry into its room; every other place of the house glints at
// once. Played on the house's own room tables.
#include "content/house_ids.h"
#include "content/rooms.h"
#include "room_walk.h"
#include "rooms/hotspot_manager.h"

namespace sr::testing {

namespace {

struct Waiting {
  int room, hotspot;
  int item;  // the item the close-up waits for
};

// The places of rooms 2 to 7 that wait for an item from elsewhere (room 1's are in its test).
constexpr Waiting kWaiting[] = {{3, 3, content::kOilCan},
                                {6, 3, content::kCrowbar},
                                {6, 4, content::kOilCan},
                                {7, 6, content::kFreshLoaf}};

class Glints : public RoomWalk {
 protected:
  void SetUp() override {
    for (const content::RoomData* table :
         {&content::room2Content(), &content::room3Content(), &content::room4Content(),
          &content::room5Content(), &content::room6Content(), &content::room7Content()}) {
      use(*table);
    }
  }
  bool glints(int k) { return hotspot(k).behaviour<rooms::HotspotNum>()->glints; }
  bool waits(int room, int k) {
    for (const Waiting& w : kWaiting) {
      if (w.room == room && w.hotspot == k) return true;
    }
    return false;
  }
};

TEST_F(Glints, APlaceThatWaitsForAnItemGlintsOnceTheItemIsFound) {
  for (const Waiting& w : kWaiting) {
    SCOPED_TRACE("room " + std::to_string(w.room) + ", hotspot " + std::to_string(w.hotspot));
    enter(w.room);
    EXPECT_FALSE(glints(w.hotspot)) << "before its item is found";
    markDone(content::obj(w.item));
    reenter(w.room);
    EXPECT_TRUE(glints(w.hotspot)) << "with its item found";
  }
}

TEST_F(Glints, EveryOtherListedPlaceGlintsAtANewGame) {
  for (int room = 2; room <= 7; ++room) {
    enter(room);
    for (int k = 1; k <= hotspotCount(room); ++k) {
      if (waits(room, k)) continue;
      EXPECT_TRUE(glints(k)) << "room " << room << ", hotspot " << k;
    }
  }
}

}  // namespace
}  // namespace sr::testing
