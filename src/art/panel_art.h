#pragma once
// The pictures of the inspection panel, its close-ups, the clue viewer and the clue spots.
#include "art/game_art.h"
#include "engine/art.h"

namespace sr {

void registerPanelArt(ArtRegistry& art, const ArtContext& context);
// A close-up's tap targets take a touch on the item drawn large as well as on their own face:
// an item is used on, or a tap opens, the thing the close-up is about (each frame of a close-up
// has one target at most). Run once the picture files are bound, which give the faces' areas.
void reachOverTheItem(ArtRegistry& art);

}  // namespace sr
