#pragma once
// Headless sound: plays nothing, records each play ("play NAME", "loop NAME", "stopAll") and
// knows whether a loop (the music) is playing.
#include <map>
#include <string>

#include "platform/headless/fake_support.h"
#include "platform/sound.h"

namespace sr {

class FakeSound final : public Sound, public CallLog {
 public:
  void registerSound(const std::string& name, const std::string& asset) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll() override;

  bool musicPlaying() const { return loops_ > 0; }

 private:
  bool known(const std::string& name) const;
  std::map<std::string, std::string> assets_;
  int loops_ = 0;  // loops playing since the last stopAll
};

}  // namespace sr
