/*
 * Binds each sound name the game plays to a function that synthesizes it, along with the number of
 * takes it has.
 */
#include "game/game_sounds.h"

#include "audio/designs.h"
#include "audio/render.h"
#include "shell/sounds.h"

namespace sr {

namespace {

// The take number is ignored, since one design gives one take.
SoundSource oneTake(audio::Score (*design)()) {
  return {1, [design](int) { return audio::render(design()); }};
}

}  // namespace

void registerGameSounds(Sound& sound) {
  sound.registerSound(shell::kMusic, oneTake(audio::music));
  sound.registerSound("Button", oneTake(audio::buttonTap));
  sound.registerSound("object", oneTake(audio::pickupIntoBag));
  sound.registerSound("click", {audio::kClickTakes,
                                [](int take) { return audio::render(audio::dialClick(take)); }});
}

}  // namespace sr
