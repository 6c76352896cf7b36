// The room tables and the table of locks agree: each room table gives exactly its room's
// hotspots (anything else is refused when the room is registered), and each lock stands in
// exactly one hotspot's zoom view, whose hotspot its reward retires.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

#include "../content/room_table.h"
#include "content/rooms.h"
#include "inventory/bar.h"
#include "rooms/dial_lock.h"
#include "rooms/tables.h"
#include "state/my_var.h"

namespace sr::rooms {
using namespace content;
namespace {

struct Place {
  int room = 0;
  int hotspot = 0;
};

// Every hotspot whose zoom view holds lock `lock`.
std::vector<Place> placesOf(int lock) {
  std::vector<Place> found;
  for (int room = 1; room <= kRoomCount; ++room) {
    for (const HotspotData& h : roomContent(room).hotspots) {
      for (const Block& b : blocksOf(h.zoom)) {
        const auto* d = std::get_if<DialLock>(&b);
        if (d && d->lock == lock) found.push_back({room, h.number});
      }
    }
  }
  return found;
}

TEST(RoomTables, EachGivesExactlyTheHotspotsOfItsRoom) {
  for (int room = 1; room <= kRoomCount; ++room) {
    SCOPED_TRACE("room " + std::to_string(room));
    std::vector<int> numbers;
    for (const HotspotData& h : roomContent(room).hotspots) numbers.push_back(h.number);
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected;
    for (int k = 1; k <= hotspotCount(room); ++k) expected.push_back(k);
    EXPECT_EQ(numbers, expected);
  }
}

TEST(RoomTables, ATableThatDoesNotGiveEachHotspotOnceIsRefusedAtRegistration) {
  inventory::Bar bar;
  Context ctx{bar};
  struct Case {
    const char* what;
    void (*change)(testing::RoomTable&);
  } cases[] = {
      {"one left out", [](testing::RoomTable& r) { r.hotspots.pop_back(); }},
      {"one given twice", [](testing::RoomTable& r) { r.hotspots.push_back(r.hotspots.front()); }},
      {"one the room lacks",
       [](testing::RoomTable& r) { r.hotspots.push_back({.number = hotspotCount(r.room()) + 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RoomTable room(roomContent(2));
    c.change(room);
    Library library;
    EXPECT_THROW(registerRoom(library, room.data(), ctx), std::invalid_argument);
  }
  Library library;
  EXPECT_NO_THROW(registerRoom(library, roomContent(2), ctx));
}

TEST(RoomTables, EachLockStandsInOneHotspotThatItsRewardRetires) {
  for (const LockParams& p : allLocks()) {
    SCOPED_TRACE("lock " + std::to_string(p.lock));
    std::vector<Place> places = placesOf(p.lock);
    ASSERT_EQ(places.size(), 1u);
    int retires = std::visit([](const auto& reward) { return reward.retires; }, p.reward);
    EXPECT_EQ(retires, places.front().hotspot);
    EXPECT_EQ(lockAt(places.front().room, places.front().hotspot), &p);
  }
}

}  // namespace
}  // namespace sr::rooms
