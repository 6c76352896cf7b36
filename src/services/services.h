#pragma once
// The services join the game: their symbols.
#include "platform/symbol.h"

namespace sr::services {

// The ad break's content, the hint button and offer, the connectivity popup and its re-check
// view, and the privacy link.
void registerServicesSymbols(Library& library);

}  // namespace sr::services
