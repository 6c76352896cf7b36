// Every view that the rooms' tables and the close-ups' table place has a picture file for each
// frame it shows on: the test walks the tables and names every symbol and frame without one.
// Left out by design: a hotspot's used-up frame 2 (the room picture and the place's twin show
// the place then, and the hotspot takes no touch), a room-level spot's own symbol (its
// children are its picture) and the lock's buttons (drawn by the game in the house look, with
// their labels). An item lying anywhere is its item picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/picture_book.h"
#include "backends/native/picture_folder.h"
#include "content/rooms.h"
#include "inventory/panel.h"
#include "rooms/looks.h"
#include "rooms/room_build.h"
#include "rooms/tables.h"

namespace sr::art {
namespace {

using content::Role;
using rooms::Look;

struct Gaps {
  const PictureBook& book;
  std::vector<std::string> missing;

  void frame(const std::string& symbol, int frame) {
    if (!book.frame(symbol, frame)) missing.push_back(symbol + " frame " + std::to_string(frame));
  }
  void frames(const std::string& symbol, int count) {
    for (int f = 1; f <= count; ++f) frame(symbol, f);
  }
  void item(const std::string& symbol, int id) {
    if (!book.item(id)) missing.push_back(symbol + ": item " + std::to_string(id));
  }
  void look(const Look& l) {
    switch (l.kind) {
      case Look::Kind::Content:
        frames(l.symbol, l.frames);
        return;
      case Look::Kind::Twin:  // frame 2 of a twin is never shown
        frame(l.symbol, 1);
        for (int f = 3; f <= l.frames; ++f) frame(l.symbol, f);
        return;
      case Look::Kind::Hotspot:
        frame(l.symbol, 1);
        return;
      case Look::Kind::Spot:
        return;
      case Look::Kind::Child:
        break;
    }
    switch (l.role) {
      case Role::Pickup:
        item(l.symbol, std::stoi(l.label.substr(l.label.find(' ') + 1)));
        return;
      case Role::Piece:
        item(l.symbol, 3);
        return;
      case Role::Button:
        return;
      default:
        frames(l.symbol, l.frames);
    }
  }
};

TEST(RoomPictures, EveryPlacedSymbolHasAPictureOnEachFrameItShowsOn) {
  const PictureBook book(loadPictures(SR_ART_DIR));
  Gaps gaps{book, {}};
  for (int room = 1; room <= kRoomCount; ++room) {
    const content::RoomData& table = content::roomContent(room);
    gaps.frame("room" + std::to_string(room), 1);
    for (const Look& l : rooms::roomLooks(table)) gaps.look(l);
    for (const content::HotspotData& h : table.hotspots) {
      if (h.lastLook) gaps.frame(rooms::roomPrefix(room) + "d" + std::to_string(h.number), 3);
    }
  }
  for (const content::ZoomContent& closeup : inventory::closeups()) {
    for (const Look& l : rooms::contentLooks(closeup)) gaps.look(l);
  }
  std::string list;
  for (const std::string& m : gaps.missing) list += "\n  " + m;
  EXPECT_TRUE(gaps.missing.empty()) << gaps.missing.size() << " without a picture:" << list;
}

}  // namespace
}  // namespace sr::art
