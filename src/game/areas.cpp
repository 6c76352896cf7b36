#include "game/areas.h"

#include <memory>

#include "game/area_steps.h"
#include "inventory/clue_viewer.h"
#include "inventory/inventory_setup.h"
#include "inventory/panel.h"
#include "rooms/blocks.h"
#include "services/ad_break.h"
#include "services/services.h"

namespace sr::game {

void registerAreaSymbols(Library& library) {
  inventory::registerInventorySymbols(library);
  inventory::registerPanelSymbols(library, rooms::planAnyBlock);
  inventory::registerClueSymbols(library);
  services::registerServicesSymbols(library);
  rooms::registerRoomSymbols(library);
}

void plugInAreas(shell::Ads& shell) {
  shell.useSteps(std::make_unique<GameAreaSteps>(shell));
  services::setUpBreakHolder(shell);
}

}  // namespace sr::game
