#pragma once
// Sound: sounds registered under a name, played once or as an endless loop, all stopped at once.
#include <string>
#include <vector>

#include "engine/shared_fn.h"

namespace sr {

// Mono samples from -1 to 1, `rate` of them a second.
struct Pcm {
  int rate = 44100;
  std::vector<float> samples;
};

// How a sound is made: `takes` versions of it (an effect whose versions differ a little does
// not sound the same each time), each rendered by `render(take)`, take from 0, when first needed.
struct SoundSource {
  int takes = 1;
  SharedFn<Pcm(int take)> render;
};

// How sounds end on a stop: faded out over a short time (music fades in when it starts), or at
// once (still with a ramp of a few milliseconds, so that nothing clicks).
enum class Stop { Fade, AtOnce };

inline constexpr double kMusicFadeInSeconds = 1.5;
inline constexpr double kFadeOutSeconds = 0.6;
inline constexpr double kAtOnceSeconds = 0.01;

class Sound {
 public:
  virtual ~Sound() = default;
  // Makes `source` playable under `name`; registering a name again replaces it.
  virtual void registerSound(const std::string& name, SoundSource source) = 0;
  // Plays a new instance once from its start; instances overlap freely. An unregistered name
  // plays nothing.
  virtual void play(const std::string& name) = 0;
  // Plays a new instance from its start as an endless loop (the music), fading in.
  virtual void playLoop(const std::string& name) = 0;
  // Stops every sound that is playing, loops included.
  virtual void stopAll(Stop how) = 0;
};

}  // namespace sr
