#include "art/game_art.h"

#include "art/inventory_art.h"
#include "art/panel_art.h"
#include "art/rooms_art.h"
#include "art/services_art.h"

namespace sr {

void registerGameArt(ArtRegistry& art) {
  registerShellArt(art);
  registerInventoryArt(art);
  registerPanelArt(art);
  registerServicesArt(art);
  registerRoomsArt(art);
  // Each later area adds its own call here.
}

}  // namespace sr
