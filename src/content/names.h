#pragma once
// The names of the house's things in the language in use (the text table's "item.", "page.",
// "room." and "spot." ids; in English as the house design, docs/house.md, gives them): what a
// player who listens to the screen hears when they tap or take one, and what a walkthrough
// calls it.
#include <string_view>

namespace sr::content {

// The name of item 1..61; "" for any other id.
std::string_view itemName(int id);
// The name of clue page 2..37; "" for any other page.
std::string_view cluePageName(int page);
// The name of room 1..7; "" for any other room.
std::string_view roomName(int room);
// The name of hotspot k of room 1..7; "" where the room has none.
std::string_view hotspotName(int room, int k);

}  // namespace sr::content
