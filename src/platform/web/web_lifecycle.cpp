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

void WebLifecycle::pageHidden() {
  if (!active_) return;
  active_ = false;
  onDeactivate_();
}

void WebLifecycle::pageShown() {
  if (active_) return;
  active_ = true;
  onActivate_();
  onDisplayActivate_();
}

bool WebLifecycle::keyDown(int code) {
  KeyEvent event{code};
  onKeyDown_(event);
  return event.cancelled;
}

}  // namespace sr::web
