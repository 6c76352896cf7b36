#include "backends/desktop/desktop_lifecycle.h"

#include <sys/utsname.h>

namespace sr::desktop {

void DesktopLifecycle::keepScreenAwake(bool on) {
  if (window_.keepAwake) window_.keepAwake(on);
}

void DesktopLifecycle::focusChanged(bool focused) {
  focused_ = focused;
  update();
}

void DesktopLifecycle::minimisedChanged(bool minimised) {
  minimised_ = minimised;
  update();
}

void DesktopLifecycle::portraitChanged(bool portrait) {
  portrait_ = portrait;
  update();
}

void DesktopLifecycle::keyDown(int code) {
  if (keyHandlerCancels(code) || code != kBackKey) return;
  if (window_.minimise) window_.minimise();
  // A window manager reports the minimising later, and one that refuses it never does: to the
  // game the app is in the background from here.
  minimisedChanged(true);
}

void DesktopLifecycle::close() {
  if (ended_) return;
  focused_ = false;
  update();
  ended_ = true;
}

std::string machineArchitecture() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return name.machine;
}

}  // namespace sr::desktop
