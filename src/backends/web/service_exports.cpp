// The functions through which the page's events reach the platform services (web/*.js calls
// them). Each does nothing before the platform starts or after the game has quit; each wakes
// the host's loop, and the stage frees what the game's handlers discarded once the event is
// over.
#include <emscripten.h>

#include <type_traits>

#include "backends/web/answer_codes.h"
#include "backends/web/web_platform.h"

using sr::web::WebPlatform;

namespace {
// The platform an event runs on, with the host's loop woken; null before the platform starts
// or after the game has quit. Kept out of line: every event shares it.
[[gnu::noinline]] WebPlatform* eventPlatform() {
  WebPlatform* platform = sr::web::currentPlatform();
  if (!platform || platform->lifecycle().ended()) return nullptr;
  if (auto* host = sr::web::currentHost()) host->stir();
  return platform;
}

// Frees what the event's handlers discarded; shared by every event as well.
[[gnu::noinline]] void eventOver() {
  if (auto* host = sr::web::currentHost()) host->stage().collect();
}

// Runs the event on the platform; returns what it returns (0 for nothing).
template <typename F>
int deliver(F&& event) {
  WebPlatform* platform = eventPlatform();
  if (!platform) return 0;
  int result = 0;
  if constexpr (std::is_void_v<std::invoke_result_t<F, WebPlatform&>>) {
    event(*platform);
  } else {
    result = event(*platform);
  }
  eventOver();
  return result;
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sr_visibility(int visible) {
  deliver([&](WebPlatform& p) { return p.pageVisibility(visible != 0); });
}

EMSCRIPTEN_KEEPALIVE void sr_page_hide() {
  deliver([](WebPlatform& p) { return p.pageHidden(); });
}

EMSCRIPTEN_KEEPALIVE void sr_page_show() {
  deliver([](WebPlatform& p) { return p.pageRestored(); });
}

EMSCRIPTEN_KEEPALIVE void sr_network_change() {
  deliver([](WebPlatform& p) { return p.network().pageChanged(); });
}

EMSCRIPTEN_KEEPALIVE void sr_full_screen_change() {
  deliver([](WebPlatform& p) { return p.display().fullScreenChanged(); });
}

// Returns 1 when a handler cancelled the key (the page then stops its default action).
EMSCRIPTEN_KEEPALIVE int sr_key_down(int code) {
  return deliver([&](WebPlatform& p) { return p.lifecycle().keyDown(code) ? 1 : 0; });
}

EMSCRIPTEN_KEEPALIVE void sr_banner_event(int request, int answer, const char* reason) {
  deliver([&](WebPlatform& p) {
    return p.ads().bannerAnswer(request, static_cast<sr::AdAnswer>(answer), reason);
  });
}

EMSCRIPTEN_KEEPALIVE void sr_interstitial_event(int request, int answer, const char* reason) {
  deliver([&](WebPlatform& p) {
    return p.ads().interstitialAnswer(request, static_cast<sr::AdAnswer>(answer), reason);
  });
}

EMSCRIPTEN_KEEPALIVE void sr_video_event(int request, int answer) {
  deliver([&](WebPlatform& p) {
    return p.videoAds().answer(request, static_cast<sr::VideoAnswer>(answer));
  });
}

// Lets the page check that it numbers its answers as the engine does (see answer_codes.h).
EMSCRIPTEN_KEEPALIVE int sr_answer_code(const char* qualified) {
  return sr::web::answerCode(qualified);
}

EMSCRIPTEN_KEEPALIVE void sr_rating_answer(int answer) {
  deliver([&](WebPlatform& p) { return p.rating().answer(static_cast<sr::RatingAnswer>(answer)); });
}
}
