#pragma once
// The inventory bar's pictures: the bar, its arrows, the item icons, the slot markers and the
// flying item.
#include "art/game_art.h"
#include "engine/art.h"

namespace sr {

void registerInventoryArt(ArtRegistry& art, const ArtContext& context);

}  // namespace sr
