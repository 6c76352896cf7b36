#pragma once
// One game is live at a time: when another instance of the game (another tab) has saved over
// this one's store, this one writes nothing more, and when the player comes back to it a card
// says so, with a button that takes the game over here on the newest record.
#include "engine/symbol.h"
#include "services/services.h"

namespace sr::services {

// The card `takenover` with its button `here_btn`; hidden until it is needed.
void registerTakenOverSymbols(Library& library, Services& services);

// The game is in front again: shows the card when another instance has the game.
void showIfTakenOver(Services& services);

}  // namespace sr::services
