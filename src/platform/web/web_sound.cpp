/*
 * Maps sound names to assets and has the page's SrSound play them, looped or not. play and
 * playLoop both look the name up through asset, so an unregistered name is logged and plays
 * nothing. Registering a name again replaces its asset.
 */
#include "platform/web/web_sound.h"

#include <emscripten.h>

#include "platform/log.h"

EM_JS(void, sr_js_sound_play, (const char* asset, int loop),
      { SrSound.play(UTF8ToString(asset), !!loop); });

EM_JS(void, sr_js_sound_stop_all, (), { SrSound.stopAll(); });

namespace sr::web {

void WebSound::registerSound(const std::string& name, const std::string& asset) {
  assets_[name] = asset;
}

const std::string* WebSound::asset(const std::string& name) const {
  auto it = assets_.find(name);
  if (it != assets_.end()) return &it->second;
  debugLog("sound: nothing registered as " + name);
  return nullptr;
}

void WebSound::play(const std::string& name) {
  if (const std::string* a = asset(name)) sr_js_sound_play(a->c_str(), 0);
}

void WebSound::playLoop(const std::string& name) {
  if (const std::string* a = asset(name)) sr_js_sound_play(a->c_str(), 1);
}

void WebSound::stopAll() { sr_js_sound_stop_all(); }

}  // namespace sr::web
