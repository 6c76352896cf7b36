#pragma once
// The game's sounds bound to the names the game plays them by.
#include "platform/sound.h"

namespace sr {

// Registers the music and the effects "Button", "object" and "click", each rendered by the
// synthesizer when first needed.
void registerGameSounds(Sound& sound);

// Registers the same names and takes with no synthesizer behind them: for a build whose sounds
// are rendered elsewhere (the web page's sound worker). A take rendered here has no samples.
void registerGameSoundNames(Sound& sound);

}  // namespace sr
