#pragma once
// Sound through Web Audio (web/sound.js): each take of a sound is rendered once, by the page's
// sound worker (the synthesizer off the main thread) where it has one and knows the sound, else
// here, and handed to the page as a buffer of samples; the page plays buffers. The takes are
// rendered soon
// after they are registered, while the start-up screen stands still, or on first play if that
// comes sooner. Browsers start audio only after the player's first touch: an effect asked for
// before then is dropped, the music starts then.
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
  // Renders a take here and hands it to the page: for the page, when its worker cannot.
  static void renderCurrent(const std::string& name, int take);

 private:
  // The page's id of a take ("name#take"), asked of the worker or rendered here first if need be.
  std::string hand(const std::string& name, int take);
  void renderHere(const std::string& name, int take);
  void start(const std::string& name, bool loop);
  static void renderAll(void* self);
  SoundBank bank_;
  std::set<std::string> handed_;
  bool renderingAhead_ = false;
};

}  // namespace sr::web
