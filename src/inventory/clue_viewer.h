#pragma once
// The clue viewer `panel1`: an overlay of the shell, above the inspection panel, that shows one
// clue page large (frames 2..37; frame 1 is closed). Clue spots "clue2".."clue37" open its
// pages; content tables place a spot as a child with name and symbol `clueSymbol(page)`.
#include <string>

#include "engine/symbol.h"
#include "engine/view.h"
#include "inventory/bar.h"

namespace sr::inventory {

inline constexpr int kFirstCluePage = 2;
inline constexpr int kLastCluePage = 37;

// The symbol (and the usual child name) of the clue spot of a page: "clue<page>".
std::string clueSymbol(int page);

// The viewer `panel1` with its close button, and the clue spots of every page.
void registerClueSymbols(Library& library, Bar& bar);
// The clue spots alone (clue_spot.cpp).
void registerClueSpots(Library& library, Bar& bar);

// The viewer, or null while it is not on screen.
View* clueViewer(Bar& bar);

}  // namespace sr::inventory
