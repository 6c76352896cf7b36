/*
 * Derives the active state from page visibility and a count of covers, and fires events only when
 * the result changes.
 */
#include "platform/web/web_lifecycle.h"

#include <emscripten.h>

EM_JS(void, sr_js_keep_awake, (int on), { SrPage.keepAwake(!!on); });

namespace sr::web {

void WebLifecycle::keepScreenAwake(bool on) { sr_js_keep_awake(on ? 1 : 0); }

void WebLifecycle::quit() {
  if (ended_) return;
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
  // Held at 0 when an end comes without a start: at -1 the test for 0 in update would keep the app
  // inactive.
  if (covers_ > 0) --covers_;
  update();
}

void WebLifecycle::update() {
  bool active = visible_ && covers_ == 0;
  if (active == active_) return;
  active_ = active;
  if (active) {
    onActivate_();
    onDisplayActivate_();
  } else {
    onDeactivate_();
  }
}

bool WebLifecycle::keyDown(int code) {
  KeyEvent event{code};
  onKeyDown_(event);
  return event.cancelled;
}

}  // namespace sr::web
