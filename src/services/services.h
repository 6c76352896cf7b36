#pragma once
// The services join the game: their symbols, and their steps in the shell's flow.
#include "platform/symbol.h"
#include "shell/ads.h"

namespace sr::services {

// The ad break's content, the hint button and offer, the connectivity popup and its re-check
// view, and the privacy link.
void registerServicesSymbols(Library& library);

// Fills the shell's service hooks; the ad break holder stops taking touch.
void plugInServices(shell::Ads& shell);

}  // namespace sr::services
