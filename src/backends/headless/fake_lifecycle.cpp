/*
 * Each switch sets the flag before firing its events, so handlers already see the new state.
 */
#include "backends/headless/fake_lifecycle.h"

namespace sr {

void FakeLifecycle::deactivate() {
  if (!active_) return;
  active_ = false;
  fire(onDeactivate_);
}

void FakeLifecycle::activate() {
  if (active_) return;
  active_ = true;
  fire(onActivate_);
  fire(onDisplayActivate_);
}

bool FakeLifecycle::pressKey(int code) {
  KeyEvent event{code};
  fire(onKeyDown_, event);
  // Handlers cancel through the event's reference.
  if (event.cancelled || code != kBackKey) return false;
  deactivate();
  return true;
}

}  // namespace sr
