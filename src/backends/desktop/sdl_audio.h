#pragma once
// The audio device: SDL pulls the mixer's mono stream at its rate, on SDL's own thread. With no
// device to be had, the game plays on in silence.
#include <SDL.h>

#include "backends/desktop/pcm_mixer.h"

namespace sr::desktop {

class SdlAudio {
 public:
  // Starts SDL's audio, opens the default output device and starts it. The mixer must outlive
  // this.
  explicit SdlAudio(PcmMixer& mixer);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool playing() const { return device_ != 0; }

 private:
  static void SDLCALL pull(void* mixer, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
};

}  // namespace sr::desktop
