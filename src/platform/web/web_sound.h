#pragma once
// Sound through the page's Web Audio synthesiser (web/sound.js): each registered asset gets a
// sound made for it, a short tone when played once, a soft tune when looped. Browsers start
// audio only after the player's first touch; a loop asked for before that starts then.
#include <map>
#include <string>

#include "platform/sound.h"

namespace sr::web {

class WebSound final : public Sound {
 public:
  void registerSound(const std::string& name, const std::string& asset) override;
  void play(const std::string& name) override;
  void playLoop(const std::string& name) override;
  void stopAll() override;

 private:
  const std::string* asset(const std::string& name) const;
  std::map<std::string, std::string> assets_;
};

}  // namespace sr::web
