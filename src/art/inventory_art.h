#pragma once
// The inventory bar's pictures: the bar, its arrows, the item icons, the slot markers and the
// flying item.
#include "platform/art.h"

namespace sr {

void registerInventoryArt(ArtRegistry& art);

}  // namespace sr
