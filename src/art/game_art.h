#pragma once
// Every picture of the game, registered by symbol name.
#include "platform/art.h"

namespace sr {

void registerGameArt(ArtRegistry& art);

// One entry per area.
void registerShellArt(ArtRegistry& art);

}  // namespace sr
