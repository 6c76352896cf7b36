#pragma once
// The placeholder pictures of the rooms: every hotspot, zoom view, pickup, use spot, overlay,
// dial and button drawn plainly and labelled with its number or item id.
#include <vector>

#include "platform/art.h"
#include "rooms/looks.h"

namespace sr {

// The art of the seven rooms' tables.
void registerRoomsArt(ArtRegistry& art);
// The art of some room views (a fixture's, an item close-up's).
void registerLookArt(ArtRegistry& art, const std::vector<rooms::Look>& looks);

}  // namespace sr
