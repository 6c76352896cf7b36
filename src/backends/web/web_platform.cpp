/*
 * Puts one object behind the page's events: start() registers it, and the visibility, restore and
 * ad-cover calls drive the lifecycle. On each way out of sight the lifecycle is told before the
 * store is written, so what the game puts while it is being deactivated goes into the same write.
 * When the lifecycle ends the app, end() writes the store before it stops the host.
 */
#include "backends/web/web_platform.h"

#include <emscripten.h>

#include "backends/web/web_log.h"

EM_JS(int, sr_js_page_visible, (), { return SrPage.visible() ? 1 : 0; });
EM_JS(void, sr_js_show_quit_card, (), { SrPage.showQuitCard(); });

namespace sr::web {

namespace {
WebPlatform* current = nullptr;
}

WebPlatform* currentPlatform() { return current; }

WebPlatform::ConsoleLog::ConsoleLog() { logToConsole(); }

// Members are built in the header's order, not this list's: rating_ and platform_ refer to members
// declared above them.
WebPlatform::WebPlatform(WebHost& host, const std::string& storeName)
    : host_(host),
      store_(storeName),
      lifecycle_([this] { end(); }),
      ratingStore_(storeName + ".rating"),
      rating_(network_, browser_, ratingStore_, pageClockMs, showRatingDialog),
      platform_{sound_,    store_,  browser_, network_,   lifecycle_, ads_,
                videoAds_, rating_, display_, announcer_, locale_} {
  ads_.onCover([this](bool on) { covered(on); });
  videoAds_.onCover([this](bool on) { covered(on); });
}

WebPlatform::~WebPlatform() {
  // A platform started later may have taken the pointer; it must not be cleared then.
  if (current == this) current = nullptr;
}

void WebPlatform::start() {
  current = this;
  lifecycle_.invoked();
  if (!sr_js_page_visible()) pageHidden();
}

void WebPlatform::pageVisibility(bool visible) {
  if (visible) {
    lifecycle_.pageShown();
  } else {
    pageHidden();
  }
}

void WebPlatform::pageHidden() {
  lifecycle_.pageHidden();
  store_.writePending();
}

void WebPlatform::covered(bool on) {
  if (on) {
    lifecycle_.coverStarted();
    store_.writePending();
  } else {
    lifecycle_.coverEnded();
  }
}

void WebPlatform::pageRestored() {
  lifecycle_.pageShown();
  lifecycle_.invoked();
}

void WebPlatform::end() {
  store_.writePending();
  sound_.stopAll(Stop::AtOnce);
  ads_.destroyBanner();
  host_.stop();
  sr_js_show_quit_card();
}

}  // namespace sr::web
