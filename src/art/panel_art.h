#pragma once
// The pictures of the inspection panel, its close-ups, the clue viewer and the clue spots.
#include "art/game_art.h"
#include "engine/art.h"

namespace sr {

void registerPanelArt(ArtRegistry& art, const ArtContext& context);

}  // namespace sr
