#include "backends/web/web_host.h"

#include <emscripten/html5.h>

#include "backends/web/present.h"

namespace sr::web {

namespace {
WebHost* current = nullptr;

EM_BOOL onAnimationFrame(double ms, void* host) {
  return static_cast<WebHost*>(host)->frame(ms) ? EM_TRUE : EM_FALSE;
}
}  // namespace

WebHost* currentHost() { return current; }

WebHost::~WebHost() {
  if (current == this) current = nullptr;
}

void WebHost::start() {
  current = this;
  emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

bool WebHost::frame(double ms) {
  if (stopped_) return false;
  clock_.frame(ms);
  if (frames_.record(stage_)) present(frames_.canvas());
  return !stopped_;
}

void WebHost::skip(double ms) {
  if (!stopped_) clock_.skip(ms);
}

}  // namespace sr::web
