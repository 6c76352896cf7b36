#include "platform/desktop/desktop_sound.h"

#include "platform/log.h"

namespace sr::desktop {

namespace {
// Stopping every sound ramps them down this fast, so that nothing clicks.
constexpr double kStopSeconds = 0.01;
}  // namespace

// An asset named by text gives no samples here: the desktop plays only sounds made as PCM.
void DesktopSound::registerSound(const std::string& name, const std::string&) {
  sounds_[name] = nullptr;
}

PcmMixer::Samples DesktopSound::samples(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) {
    debugLog("sound: nothing registered as " + name);
    return nullptr;
  }
  return it->second;
}

void DesktopSound::play(const std::string& name) { mixer_.play(samples(name), false); }

void DesktopSound::playLoop(const std::string& name) { mixer_.play(samples(name), true); }

void DesktopSound::stopAll() { mixer_.stopAll(kStopSeconds); }

}  // namespace sr::desktop
