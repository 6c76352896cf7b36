#pragma once
// The pictures of the inspection panel, its close-ups, the clue viewer and the clue spots.
#include "platform/art.h"

namespace sr {

void registerPanelArt(ArtRegistry& art);

}  // namespace sr
