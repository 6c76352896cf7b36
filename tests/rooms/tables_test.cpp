// The room tables and the table of locks agree: each room table gives exactly its room's
// hotspots (anything else is refused when the room is registered), and each lock stands in
// exactly one hotspot's zoom view, whose hotspot its reward retires.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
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

int frameOf(const ZoomContent& z, const FrameRef& ref) {
  if (const auto* label = std::get_if<std::string_view>(&ref))
    return z.labels.at(std::string(*label));
  return std::get<int>(ref);
}

// The frames of a zoom content on which a place waits for an item, and that item.
std::map<int, int> waitingFrames(const ZoomContent& z) {
  std::map<int, int> waiting;
  for (const Block& b : z.blocks) {
    if (const auto* u = std::get_if<UseSpot>(&b)) waiting[frameOf(z, u->frame)] = u->item;
    if (std::holds_alternative<Holder>(b)) waiting[1] = 3;
  }
  return waiting;
}

// A hint tag pictures what its place needs next: it hangs only on the frames where a place
// waits for an item, every such frame has one tag, and a stage that wants another item than
// the stage before has a tag of its own (its own picture), so none goes stale once its stage
// is done. The locks' tags are their own (their close-up shows what the lock waits for).
TEST(RoomTables, EveryHintTagHangsOnlyWhileItsPlaceWaitsForItsItem) {
  for (int room = 1; room <= 7; ++room) {
    for (const HotspotData& h : roomContent(room).hotspots) {
      const ZoomContent z = fromData(h.zoom);
      if (std::any_of(z.blocks.begin(), z.blocks.end(),
                      [](const Block& b) { return std::holds_alternative<DialLock>(b); }))
        continue;
      SCOPED_TRACE("room " + std::to_string(room) + ", hotspot " + std::to_string(h.number));
      const std::map<int, int> waiting = waitingFrames(z);
      std::map<int, std::string> tagOn;
      for (const Placement& p : z.children) {
        if (!p.name.starts_with("hint")) continue;
        std::vector<int> idle;
        for (int f = p.from; f <= p.to; ++f) {
          if (!waiting.count(f)) idle.push_back(f);
          EXPECT_FALSE(tagOn.count(f)) << "two tags on frame " << f;
          tagOn[f] = p.name;
        }
        EXPECT_TRUE(idle.empty()) << p.name << " hangs on " << idle.size()
                                  << " frames where nothing waits, the first " << idle.front();
      }
      std::map<std::string, std::set<int>> itemsOfTag;
      for (const auto& [frame, item] : waiting) {
        EXPECT_TRUE(tagOn.count(frame)) << "no tag on frame " << frame << " for item " << item;
        if (tagOn.count(frame)) itemsOfTag[tagOn[frame]].insert(item);
      }
      for (const auto& [tag, items] : itemsOfTag) {
        EXPECT_EQ(items.size(), 1u) << tag << " stands for more than one item";
      }
    }
  }
}

}  // namespace
}  // namespace sr::rooms
