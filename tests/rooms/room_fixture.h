#pragma once
// The game headless with a fixture room of building blocks in place of a real room: register
// the room, walk in, and act as a player (tap hotspots, hold and select items, take pickups).
#include <gtest/gtest.h>

#include <string>

#include "../content/room_table.h"
#include "art/rooms_art.h"
#include "inventory/inventory.h"
#include "rooms/hotspot_manager.h"
#include "rooms/looks.h"
#include "rooms/records.h"
#include "rooms/room_frame.h"
#include "rooms/tables.h"
#include "shell/shell_fixture.h"

namespace sr::testing {

// A child of fixture content on frames from..to; children of one content take their own spots.
inline Placement at(const std::string& name, int from, int to, double x = 445, double y = 260) {
  return {.name = name, .from = from, .to = to, .x = x, .y = y};
}

// Enough virtual time for any fixture animation, fade or flight to end.
inline constexpr double kSettleMs = 8000;

class RoomTest : public ShellTest {
 protected:
  // Puts fixture rooms in place of real ones (symbols and art); call before `enter`. The
  // hotspots a fixture leaves out are plain ones in a grid, with an empty zoom view.
  void use(RoomRows rows) { use(RoomTable(std::move(rows))); }
  void use(const content::RoomData& table) { use(RoomTable(table)); }
  void use(RoomTable room) {
    for (int k = 1; k <= hotspotCount(room.room()); ++k) {
      bool given = false;
      for (const content::HotspotData& h : room.hotspots) given = given || h.number == k;
      if (!given) room.hotspots.push_back({.number = k, .area = plainArea(k)});
    }
    rooms::registerRoom(game.library(), room.data(), game.rooms());
    registerLookArt(game.art(), rooms::roomLooks(room.data()));
  }
  static content::Box plainArea(int k) {
    return {150.0 + 150.0 * ((k - 1) % 4), 110.0 + 160.0 * ((k - 1) / 4), 120, 100};
  }
  // Starts a game and walks into room 1..7 (screens 4..10).
  void enter(int room = 1) {
    toFirstRoom();
    if (room != 1) shell().showScreen(3 + room);
  }
  // Leaves for the title and comes back through Continue-free navigation: shows room r anew.
  void reenter(int room) {
    shell().showScreen(room == 1 ? 5 : 4);
    shell().showScreen(3 + room);
  }

  View& frame() { return view("room"); }
  rooms::Manager& manager() { return *frame().child("dor")->behaviour<rooms::Manager>(); }
  View& hotspot(int k) { return *manager().hotspot(k); }
  View& zoomView(int k) { return *manager().zoomView(k); }
  View& zoom(int k) {
    View* z = zoomView(k).child("zoom");
    if (!z) ADD_FAILURE() << "zoom view " << k << " is not open";
    return *z;
  }
  View& part(int k, const std::string& child) {
    View* c = zoom(k).child(child);
    if (!c) ADD_FAILURE() << "no " << child << " in zoom view " << k;
    return *c;
  }
  View& back() { return *frame().behaviour<rooms::RoomFrame>()->backButton(); }

  // A finger down and up on a view; false if no point of it can be reached now.
  bool tapOn(View& v) {
    double x, y;
    if (!stage.reachablePoint(v, x, y)) return false;
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    return true;
  }
  bool tapHotspot(int k) { return tapOn(hotspot(k)); }
  bool tapBack() { return tapOn(back()); }

  // Puts an item into the bar as a take does, flight included.
  void hold(int id) {
    View& spot = frame().addChild("test_spot", "test_spot");
    inventory::subtakeInv(game.bar(), spot, id);
    advanceMs(kSettleMs);
  }
  // Makes `id` the selected item by tapping its icon.
  void select(int id) {
    View* icon = inventory::itemIcon(game.bar(), id);
    ASSERT_NE(icon, nullptr);
    if (icon->currentFrame() != 2) {
      ASSERT_TRUE(tapOn(*icon));
    }
  }
  bool selected(int id) { return inventory::isSelected(game.bar(), id); }
  bool held(int id) {
    for (const auto& e : state().array) {
      if (std::get_if<long long>(&e) && std::get<long long>(e) == id) return true;
    }
    return false;
  }
  bool locked() { return stage.inputLocked(); }
  void settle() { advanceMs(kSettleMs); }
  // The entries of a room's hotspot list.
  std::vector<long long> listed(int room) {
    std::vector<long long> out;
    const StoreList& l = rooms::hotspotList(state(), room);
    for (std::size_t i = 1; i < l.size(); ++i) out.push_back(std::get<long long>(l[i]));
    return out;
  }
};

}  // namespace sr::testing
