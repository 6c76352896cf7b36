#include "backends/desktop/sdl_audio.h"

#include <string>

#include "engine/log.h"

namespace sr::desktop {

namespace {
// Samples a pull asks for: some 23 ms at 44.1 kHz, short enough for effects to follow a tap.
constexpr Uint16 kPullFrames = 1024;
}  // namespace

SdlAudio::SdlAudio(PcmMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    debugLog(std::string("sound: no audio (") + SDL_GetError() + "); playing in silence");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = mixer.rate();
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kPullFrames;
  want.callback = pull;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // SDL converts the mono float stream to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    debugLog(std::string("sound: no audio device (") + SDL_GetError() + "); playing in silence");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<PcmMixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                     static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace sr::desktop
