#include "art/game_art.h"

#include "art/inventory_art.h"
#include "art/panel_art.h"
#include "art/rooms_art.h"
#include "art/services_art.h"
#include "inventory/clue_viewer.h"
#include "state/my_var.h"

namespace sr {

void registerGameArt(ArtRegistry& art, const ArtSettings& settings) {
  ArtContext context{Shared<const art::PictureBook>::make(settings.pictures), settings.debugLabels};
  registerShellArt(art, context);
  registerInventoryArt(art, context);
  registerPanelArt(art, context);
  registerServicesArt(art, context);
  registerRoomsArt(art, context);
  // Each later area adds its own call here; the files bound to symbols come last.
  art::bindPictures(art, context.book, MyVar::total, inventory::kFirstCluePage,
                    inventory::kLastCluePage);
}

}  // namespace sr
