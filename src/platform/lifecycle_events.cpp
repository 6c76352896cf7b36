/*
 * Turns state changes into handler calls; active_ changes before they run, so a handler calling
 * active() sees the new state.
 */
#include "platform/lifecycle_events.h"

namespace sr {

void LifecycleEvents::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    onActivate_();
    onDisplayActivate_();
  } else {
    onDeactivate_();
  }
}

bool LifecycleEvents::keyHandlerCancels(int code) {
  KeyEvent event{code};
  onKeyDown_(event);
  return event.cancelled;
}

}  // namespace sr
