/*
 * Records sound calls instead of playing them, leaving out plays of unregistered names, and counts
 * the loops started.
 */
#include "platform/headless/fake_sound.h"

#include "platform/log.h"

namespace sr {

void FakeSound::registerSound(const std::string& name, const std::string& asset) {
  assets_[name] = asset;
}

bool FakeSound::known(const std::string& name) const {
  if (assets_.count(name)) return true;
  debugLog("sound: nothing registered as " + name);
  return false;
}

void FakeSound::play(const std::string& name) {
  if (known(name)) record("play " + name);
}

void FakeSound::playLoop(const std::string& name) {
  if (!known(name)) return;
  record("loop " + name);
  // Counted only for a registered name, so an unknown loop does not make musicPlaying() true.
  ++loops_;
}

void FakeSound::stopAll() {
  record("stopAll");
  loops_ = 0;
}

}  // namespace sr
