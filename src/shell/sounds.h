#pragma once
// The game's sounds, registered by name.
#include "platform/sound.h"

namespace sr::shell {

// The music, played as a loop during a game.
inline constexpr const char* kMusic = "bgSound";

// Registers the music and the effects "Button", "object" and "click".
void registerSounds(Sound& sound);

}  // namespace sr::shell
