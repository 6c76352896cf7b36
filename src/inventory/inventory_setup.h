#pragma once
// The inventory bar joins the game: its symbols.
#include "engine/symbol.h"
#include "inventory/bar.h"

namespace sr::inventory {

// The bar `pannals`, its strip, arrows, icons and slot markers, and the flying item `called`.
void registerInventorySymbols(Library& library, Bar& bar);

}  // namespace sr::inventory
