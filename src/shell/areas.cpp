#include "shell/areas.h"

#include "inventory/clue_viewer.h"
#include "inventory/inventory_setup.h"
#include "inventory/panel.h"
#include "rooms/content.h"
#include "services/services.h"
#include "shell/ads.h"

namespace sr::shell {

// Each area adds one call to each function below, e.g. `registerInventorySymbols(library);`.
void registerAreaSymbols(Library& library) {
  inventory::registerInventorySymbols(library);
  inventory::registerPanelSymbols(library);
  inventory::registerClueSymbols(library);
  services::registerServicesSymbols(library);
  rooms::registerRoomSymbols(library);
}

// E.g. `plugInServices(shell);`: fills shell.hooks.services and keeps its state in
// shell.part<...>().
void plugInAreas(Ads& shell) {
  inventory::plugInInventory(shell);
  services::plugInServices(shell);
}

}  // namespace sr::shell
