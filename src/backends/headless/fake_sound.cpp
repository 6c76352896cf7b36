/*
 * Turns sound requests into log lines and counters, with the bank deciding whether a name can be
 * played. Requests it cannot serve are not recorded.
 */
#include "backends/headless/fake_sound.h"

#include <utility>

#include "engine/log.h"

namespace sr {

void FakeSound::registerSound(const std::string& name, SoundSource source) {
  bank_.add(name, std::move(source));
}

void FakeSound::play(const std::string& name) {
  int take = bank_.nextTake(name);
  // A negative take leaves the log, the counters and the last effect unchanged.
  if (take < 0) return;
  record("play " + name);
  ++effects_;
  ++plays_[name];
  lastEffect_ = name;
  lastTake_ = take;
}

int FakeSound::plays(const std::string& name) const {
  auto it = plays_.find(name);
  return it == plays_.end() ? 0 : it->second;
}

void FakeSound::playLoop(const std::string& name) {
  if (!bank_.has(name)) {
    debugLog("sound: nothing registered as " + name);
    return;
  }
  record("loop " + name);
  ++loops_;
  ++musicStarts_;
}

void FakeSound::stopAll(Stop how) {
  record(how == Stop::Fade ? "stopAll fade" : "stopAll now");
  // One stop ends every loop, however many were started.
  loops_ = 0;
  lastStop_ = how;
}

}  // namespace sr
