/*
 * Combines page visibility with a count of covers to decide whether the app is active, recomputing
 * after each change, and runs the end handler at most once.
 */
#include "backends/web/web_lifecycle.h"

#include <emscripten.h>

EM_JS(void, sr_js_keep_awake, (int on), { SrPage.keepAwake(!!on); });

namespace sr::web {

void WebLifecycle::keepScreenAwake(bool on) { sr_js_keep_awake(on ? 1 : 0); }

void WebLifecycle::quit() {
  if (ended_) return;
  // Set before the handler runs, so a quit() made from inside it returns at once.
  ended_ = true;
  end_();
}

void WebLifecycle::setVisible(bool visible) {
  visible_ = visible;
  update();
}

void WebLifecycle::coverStarted() {
  ++covers_;
  update();
}

void WebLifecycle::coverEnded() {
  // An end without a matching start leaves the count at zero, so the next cover still deactivates
  // the app.
  if (covers_ > 0) --covers_;
  update();
}

}  // namespace sr::web
