#pragma once
// The areas of the game beyond the shell (inventory, rooms, services) join the game here.
#include "platform/symbol.h"
#include "shell/ads.h"

namespace sr::game {

// Registers the symbols of every area; runs once, after the shell's own.
void registerAreaSymbols(Library& library);

// Plugs every area's steps into a new shell, before its construction steps run.
void plugInAreas(shell::Ads& shell);

}  // namespace sr::game
