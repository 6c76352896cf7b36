#pragma once
// Checks that a value read from the progress store is fit to become game state. Each returns
// an empty text when the value is fit, else the reason it is not.
#include <cstddef>
#include <string>

#include "platform/key_value_store.h"

namespace sr {

// A room screen number, 4 to 10.
std::string checkRoomScreen(int screen);

// A progress list shaped like `defaults`: as long, the placeholder "" first, and each entry
// either its default or `doneMark` (0 for flag lists, "Done" for the dial locks).
std::string checkProgressList(const StoreList& list, const StoreList& defaults,
                              const ListElement& doneMark);

// A hotspot list of a room with `hotspots` hotspots: the placeholder "" then distinct hotspot
// numbers 1 to `hotspots`.
std::string checkHotspotList(const StoreList& list, long long hotspots);

// The inventory: distinct item ids 1 to `items`, no placeholder.
std::string checkInventory(const StoreList& list, long long items);

}  // namespace sr
