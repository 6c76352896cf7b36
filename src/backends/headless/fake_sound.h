#pragma once
// Headless sound: plays nothing, records each request ("play NAME", "loop NAME", "stopAll
// fade", "stopAll now"), counts the effects played and the starts of the music, and keeps the
// registered sounds so that they can be written out (rendered only then).
#include <map>
#include <optional>
#include <string>

#include "backends/headless/fake_support.h"
#include "platform/sound.h"
#include "platform/sound_bank.h"

namespace sr {

class FakeSound final : public Sound, public CallLog {
 public:
  void registerSound(const std::string& name, SoundSource source) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll(Stop how) override;

  // Whether a loop (the music) plays: one started since the last stop.
  bool musicPlaying() const { return loops_ > 0; }
  int musicStarts() const { return musicStarts_; }
  std::optional<Stop> lastStop() const { return lastStop_; }
  // Effects played so far, in all and of one name; the last one and the take it used.
  int effectsPlayed() const { return effects_; }
  int plays(const std::string& name) const;
  const std::optional<std::string>& lastEffect() const { return lastEffect_; }
  int lastTake() const { return lastTake_; }

  SoundBank& bank() { return bank_; }

 private:
  SoundBank bank_;
  int loops_ = 0;
  int musicStarts_ = 0;
  std::optional<Stop> lastStop_;
  int effects_ = 0;
  std::map<std::string, int> plays_;
  std::optional<std::string> lastEffect_;
  int lastTake_ = -1;
};

}  // namespace sr
