/*
 * Plays named sounds through the mixer. Starting a sound asks the bank for its next take,
 * resamples that take to the mixer's rate on first use and keeps the result for later plays.
 */
#include "platform/desktop/desktop_sound.h"

#include <utility>

namespace sr::desktop {

void DesktopSound::registerSound(const std::string& name, SoundSource source) {
  bank_.add(name, std::move(source));
  const std::string prefix = name + "#";
  // Takes prepared from an earlier source must go, or they would still play. The "#" ends the
  // name, so "hit#" leaves "hit2#0" alone.
  std::erase_if(prepared_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void DesktopSound::start(const std::string& name, bool loop) {
  const int take = bank_.nextTake(name);
  if (take < 0) return;
  // A take without samples stays null here, which the mixer ignores.
  PcmMixer::Samples& samples = prepared_[name + "#" + std::to_string(take)];
  if (!samples) {
    if (const Pcm* pcm = bank_.samples(name, take)) samples = resample(*pcm, kRate);
  }
  mixer_.play(samples, loop, loop ? kMusicFadeInSeconds : 0);
}

void DesktopSound::play(const std::string& name) { start(name, false); }
void DesktopSound::playLoop(const std::string& name) { start(name, true); }

void DesktopSound::stopAll(Stop how) {
  mixer_.stopAll(how == Stop::Fade ? kFadeOutSeconds : kAtOnceSeconds);
}

}  // namespace sr::desktop
