#pragma once
// What each symbol of the rooms is, for its placeholder picture: the art draws every room view
// plainly and labels it with its number or item id.
#include <string>
#include <vector>

#include "rooms/blocks.h"
#include "rooms/tables.h"

namespace sr::rooms {

struct Look {
  enum class Kind { Content, Spot, Hotspot, Twin, Child } kind = Kind::Child;
  std::string symbol;
  std::string label;
  content::Role role = content::Role::Plain;  // children only
  content::Box box;                           // hotspots and twins: their size
  int frames = 1;
};

std::vector<Look> contentLooks(const content::ZoomContent& content);
std::vector<Look> roomLooks(const content::RoomData& room);

}  // namespace sr::rooms
