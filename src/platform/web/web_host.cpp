#include "platform/web/web_host.h"

#include <emscripten/html5.h>

#include "platform/web/present.h"

namespace sr::web {

namespace {
WebHost* current = nullptr;

EM_BOOL onAnimationFrame(double ms, void* host) {
  static_cast<WebHost*>(host)->frame(ms);
  return EM_TRUE;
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

void WebHost::frame(double ms) {
  Scheduler& clock = stage_.scheduler();
  if (!firstFrameMs_) {
    firstFrameMs_ = ms;
    clockAtFirstFrame_ = clock.now();
  }
  Micros target = clockAtFirstFrame_ + static_cast<Micros>((ms - *firstFrameMs_) * 1000.0);
  if (target > clock.now()) clock.advanceTo(target);
  draw();
}

void WebHost::draw() {
  canvas_.clear();
  stage_.render(canvas_);
  if (presented_ > 0 && canvas_.buffer() == shownCommands_ && canvas_.strings() == shownStrings_) {
    return;
  }
  present(canvas_);
  shownCommands_ = canvas_.buffer();
  shownStrings_ = canvas_.strings();
  ++presented_;
}

}  // namespace sr::web
