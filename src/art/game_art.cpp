#include "art/game_art.h"

namespace sr {

void registerGameArt(ArtRegistry& art) {
  registerShellArt(art);
  // Each later area adds its own call here.
}

}  // namespace sr
