#pragma once
// Sound on the desktop: each take of a sound rendered on its first play, kept as samples at the
// mixer's rate, and played through the mixer that the audio device pulls from.
#include <map>
#include <string>

#include "backends/desktop/pcm_mixer.h"
#include "platform/sound.h"
#include "platform/sound_bank.h"

namespace sr::desktop {

class DesktopSound final : public Sound {
 public:
  static constexpr int kRate = 44100;

  void registerSound(const std::string& name, SoundSource source) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll(Stop how) override;

  // Renders every take of every sound registered, so that no first play waits for it.
  void prepareAll();

  PcmMixer& mixer() { return mixer_; }

 private:
  void start(const std::string& name, bool loop);
  const PcmMixer::Samples& prepared(const std::string& name, int take);

  SoundBank bank_;
  PcmMixer mixer_{kRate};
  std::map<std::string, PcmMixer::Samples> prepared_;  // by "name#take"
};

}  // namespace sr::desktop
