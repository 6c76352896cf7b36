#pragma once
// Sound on the desktop: each registered sound's samples, played through a mixer that the
// audio device pulls from.
#include <map>
#include <string>

#include "platform/desktop/pcm_mixer.h"
#include "platform/sound.h"

namespace sr::desktop {

class DesktopSound final : public Sound {
 public:
  static constexpr int kRate = 44100;

  void registerSound(const std::string& name, const std::string& asset) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll() override;

  PcmMixer& mixer() { return mixer_; }

 private:
  // The samples of a registered sound; null when nothing is registered under the name, or
  // when it has no samples.
  PcmMixer::Samples samples(const std::string& name) const;

  PcmMixer mixer_{kRate};
  std::map<std::string, PcmMixer::Samples> sounds_;
};

}  // namespace sr::desktop
