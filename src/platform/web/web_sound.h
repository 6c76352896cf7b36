#pragma once
// Sound through Web Audio (web/sound.js): each take of a sound is rendered here on its first
// play and handed to the page once, as a buffer of samples; the page plays buffers. Browsers
// start audio only after the player's first touch: an effect asked for before then is dropped,
// the music starts then.
#include <set>
#include <string>

#include "platform/sound.h"
#include "platform/sound_bank.h"

namespace sr::web {

class WebSound final : public Sound {
 public:
  void registerSound(const std::string& name, SoundSource source) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll(Stop how) override;

 private:
  void start(const std::string& name, bool loop);
  SoundBank bank_;
  std::set<std::string> handed_;  // ids of the buffers the page has ("name#take")
};

}  // namespace sr::web
