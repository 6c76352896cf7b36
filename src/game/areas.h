#pragma once
// The areas of the game beyond the shell (inventory, rooms, services): their symbols, made
// once per game, and each new shell's parts handed to them.
#include "engine/symbol.h"
#include "inventory/bar.h"
#include "rooms/context.h"
#include "services/services.h"
#include "shell/ads.h"

namespace sr::game {

class Areas {
 public:
  Areas() = default;
  Areas(const Areas&) = delete;
  Areas& operator=(const Areas&) = delete;

  // Registers the symbols of every area; runs once, after the shell's own.
  void registerSymbols(Library& library);
  // A new shell: its parts go to the areas, the areas' steps to the shell, before its
  // construction steps run.
  void attach(shell::Ads& shell);

  services::Services& services() { return services_; }
  inventory::Bar& bar() { return bar_; }
  rooms::Context& rooms() { return rooms_; }

 private:
  services::Services services_;
  inventory::Bar bar_;
  rooms::Context rooms_{bar_};
};

}  // namespace sr::game
