#pragma once
// The game's sounds bound to the names the game plays them by.
#include "platform/sound.h"

namespace sr {

// Registers the music and the effects "Button", "object" and "click", each rendered by the
// synthesizer when first needed.
void registerGameSounds(Sound& sound);

}  // namespace sr
