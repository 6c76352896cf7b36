#pragma once
// The inventory bar's pictures: the bar, its arrows, the item icons, the slot markers and the
// flying item.
#include "art/game_art.h"
#include "platform/art.h"

namespace sr {

void registerInventoryArt(ArtRegistry& art, const ArtContext& context);

}  // namespace sr
