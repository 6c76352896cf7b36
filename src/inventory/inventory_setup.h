#pragma once
// The inventory bar joins the game: its symbols, and its steps in each new shell.
#include "platform/symbol.h"

namespace sr::shell {
class Ads;
}

namespace sr::inventory {

// The bar `pannals`, its strip, arrows, icons and slot markers, and the flying item `called`.
void registerInventorySymbols(Library& library);

// The bar's steps of the once-per-game set-up: the held icons onto their slots, the counted
// item's count, every icon tappable.
void plugInInventory(shell::Ads& shell);

}  // namespace sr::inventory
