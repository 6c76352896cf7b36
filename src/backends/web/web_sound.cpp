/*
 * Registering a sound only banks its source and starts a timer; renderAll() later hands every take
 * to the page, and start() hands over the take it needs if that comes sooner. Both go through
 * hand(), where handed_ keeps an id from being offered twice until its name is registered again.
 * The page's worker is asked first; renderHere() is the fallback, called at once or later by the
 * page through renderCurrent().
 */
#include "backends/web/web_sound.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <utility>

#include "engine/log.h"

// HEAPF32 counts in floats, so the byte address is divided by 4: address 4096 with 3 samples gives
// elements 1024 to 1026. The subarray is a view of the program's memory, not a copy.
EM_JS(void, sr_js_sound_define, (const char* id, const float* samples, int count, int rate), {
  SrSound.define(UTF8ToString(id), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});

EM_JS(int, sr_js_sound_render_elsewhere, (const char* id, const char* name, int take),
      { return SrSound.renderElsewhere(UTF8ToString(id), UTF8ToString(name), take) ? 1 : 0; });

EM_JS(void, sr_js_sound_play, (const char* id, int loop, double fadeIn),
      { SrSound.play(UTF8ToString(id), !!loop, fadeIn); });

EM_JS(void, sr_js_sound_stop_all, (double fadeOut), { SrSound.stopAll(fadeOut); });

namespace sr::web {

namespace {
// How long after the first registration the takes are rendered: after the first frames.
constexpr int kRenderAheadMs = 300;
// The sound the page's way back in renders for (the one the game plays through).
WebSound* current = nullptr;
}  // namespace

void WebSound::registerSound(const std::string& name, SoundSource source) {
  current = this;
  bank_.add(name, std::move(source));
  const std::string prefix = name + "#";
  // A name registered again has new takes, so its old ids are forgotten. The "#" ends the prefix:
  // "step" drops "step#0" but leaves "step2#0".
  std::erase_if(handed_, [&](const std::string& id) { return id.starts_with(prefix); });
  // One timer serves all sounds registered before it fires, as renderAll() reads the names only
  // then.
  if (!renderingAhead_) {
    renderingAhead_ = true;
    // A plain timer: emscripten_async_call would bring in the main-loop library.
    emscripten_set_timeout(&WebSound::renderAll, kRenderAheadMs, this);
  }
}

void WebSound::renderAll(void* self) {
  auto& sound = *static_cast<WebSound*>(self);
  // Cleared so that a later registration starts a timer of its own.
  sound.renderingAhead_ = false;
  for (const std::string& name : sound.bank_.names())
    for (int take = 0; take < sound.bank_.takes(name); ++take) sound.hand(name, take);
}

std::string WebSound::hand(const std::string& name, int take) {
  const std::string id = name + "#" + std::to_string(take);
  if (handed_.count(id)) return id;
  // Marked before the outcome is known, so a take without samples is not rendered again on each
  // play.
  handed_.insert(id);
  if (sr_js_sound_render_elsewhere(id.c_str(), name.c_str(), take) == 0) renderHere(name, take);
  return id;
}

void WebSound::renderHere(const std::string& name, int take) {
  const std::string id = name + "#" + std::to_string(take);
  const double began = emscripten_get_now();
  const Pcm& pcm = *bank_.samples(name, take);
  debugLog("sound: rendered " + id + " in " +
           std::to_string(std::lround(emscripten_get_now() - began)) + " ms");
  // Web Audio refuses a buffer without samples (it throws): such a take stays silent.
  if (pcm.samples.empty() || pcm.rate <= 0) {
    debugLog("sound: " + id + " has no samples");
    return;
  }
  sr_js_sound_define(id.c_str(), pcm.samples.data(), static_cast<int>(pcm.samples.size()),
                     pcm.rate);
}

void WebSound::renderCurrent(const std::string& name, int take) {
  if (current) current->renderHere(name, take);
}

void WebSound::start(const std::string& name, bool loop) {
  const int take = bank_.nextTake(name);
  // A negative take means there is nothing to play.
  if (take < 0) return;
  sr_js_sound_play(hand(name, take).c_str(), loop ? 1 : 0, loop ? kMusicFadeInSeconds : 0);
}

void WebSound::play(const std::string& name) { start(name, false); }
void WebSound::playLoop(const std::string& name) { start(name, true); }

void WebSound::stopAll(Stop how) {
  sr_js_sound_stop_all(how == Stop::Fade ? kFadeOutSeconds : kAtOnceSeconds);
}

}  // namespace sr::web
