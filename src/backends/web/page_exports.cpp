// The functions the page calls with the player's touches, in stage coordinates. Each does
// nothing until a host has started.
#include <emscripten.h>

#include "backends/web/web_host.h"

using sr::web::currentHost;

extern "C" {

EMSCRIPTEN_KEEPALIVE void sr_pointer_down(double x, double y) {
  if (auto* host = currentHost()) host->pointerDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void sr_pointer_up(double x, double y) {
  if (auto* host = currentHost()) host->pointerUp(x, y);
}

EMSCRIPTEN_KEEPALIVE void sr_pointer_cancel() {
  if (auto* host = currentHost()) host->pointerCancel();
}
}
