// The functions the page calls: the player's touches, in stage coordinates, which do nothing
// until a host has started, and the sound worker's way back for a take it cannot render.
#include <emscripten.h>

#include "backends/web/web_host.h"
#include "backends/web/web_sound.h"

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

// A take the page's sound worker could not render (a sound it does not know).
EMSCRIPTEN_KEEPALIVE void sr_sound_render_here(const char* name, int take) {
  sr::web::WebSound::renderCurrent(name, take);
}
}
