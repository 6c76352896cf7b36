#include "game/game_sounds.h"

#include <array>
#include <cstddef>

#include "audio/designs.h"
#include "audio/render.h"
#include "shell/sounds.h"

namespace sr {

namespace {

struct Named {
  const char* name;
  int takes;
};

// The game's sounds by name; kRenderers holds their renderers in the same order, apart, so
// that a build registering the names alone does not link the synthesizer.
constexpr std::array<Named, 4> kNames{{
    {shell::kMusic, 1},
    {"Button", 1},
    {"object", 1},
    {"click", audio::kClickTakes},
}};

using Renderer = Pcm (*)(int take);
constexpr std::array<Renderer, kNames.size()> kRenderers{{
    [](int) { return audio::render(audio::music()); },
    [](int) { return audio::render(audio::buttonTap()); },
    [](int) { return audio::render(audio::pickupIntoBag()); },
    [](int take) { return audio::render(audio::dialClick(take)); },
}};

}  // namespace

void registerGameSounds(Sound& sound) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    sound.registerSound(kNames[i].name, {kNames[i].takes, kRenderers[i]});
}

void registerGameSoundNames(Sound& sound) {
  for (const Named& named : kNames)
    sound.registerSound(named.name, {named.takes, [](int) { return Pcm{}; }});
}

}  // namespace sr
