/*
 * Plays sounds by name: the bank picks a take, a cache keyed by name and take holds its resampled
 * samples, and the mixer plays them.
 */
#include "backends/desktop/desktop_sound.h"

#include <utility>

namespace sr::desktop {

void DesktopSound::registerSound(const std::string& name, SoundSource source) {
  bank_.add(name, std::move(source));
  const std::string prefix = name + "#";
  // Takes cached from the earlier source go, so the next play renders the new one. The "#" in the
  // prefix keeps "door" from clearing "door2#0" too.
  std::erase_if(prepared_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

const PcmMixer::Samples& DesktopSound::prepared(const std::string& name, int take) {
  PcmMixer::Samples& samples = prepared_[name + "#" + std::to_string(take)];
  // A take without samples stays a null entry and is tried again next time; the mixer ignores
  // null.
  if (!samples) {
    if (const Pcm* pcm = bank_.samples(name, take)) samples = resample(*pcm, kRate);
  }
  return samples;
}

void DesktopSound::prepareAll() {
  for (const std::string& name : bank_.names()) {
    for (int take = 0; take < bank_.takes(name); ++take) prepared(name, take);
  }
}

void DesktopSound::start(const std::string& name, bool loop) {
  const int take = bank_.nextTake(name);
  if (take < 0) return;
  mixer_.play(prepared(name, take), loop, loop ? kMusicFadeInSeconds : 0);
}

void DesktopSound::play(const std::string& name) { start(name, false); }
void DesktopSound::playLoop(const std::string& name) { start(name, true); }

void DesktopSound::stopAll(Stop how) {
  mixer_.stopAll(how == Stop::Fade ? kFadeOutSeconds : kAtOnceSeconds);
}

}  // namespace sr::desktop
