/*
 * Connects the inventory, rooms and services to the program in two phases. Their symbols go into
 * the library first; later, each new shell hands its parts to the same long-lived area objects and
 * receives steps that act on them.
 */
#include "game/areas.h"

#include <memory>

#include "game/game_area_steps.h"
#include "inventory/clue_viewer.h"
#include "inventory/inventory_setup.h"
#include "inventory/panel.h"
#include "rooms/blocks.h"
#include "services/ad_break.h"

namespace sr::game {

void Areas::registerSymbols(Library& library) {
  inventory::registerInventorySymbols(library, bar_);
  inventory::registerPanelSymbols(library, rooms::blockPlanner(rooms_), bar_);
  inventory::registerClueSymbols(library, bar_);
  services::registerServicesSymbols(library, services_);
  rooms::registerRoomSymbols(library, rooms_);
}

void Areas::attach(shell::Ads& shell) {
  services_.attach(shell.parts());
  bar_.attach(shell.parts());
  rooms_.attach(shell.parts());
  shell.useSteps(std::make_unique<GameAreaSteps>(bar_, services_));
  services::setUpBreakHolder(services_);
}

}  // namespace sr::game
