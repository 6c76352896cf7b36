#pragma once
// Runs a stage in the browser: requestAnimationFrame time drives the stage's one scheduler,
// a frame whose picture changed is handed to the page, and the page's pointer events
// (already in stage coordinates) reach the stage as touches.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/stage.h"

namespace sr::web {

class WebHost {
 public:
  explicit WebHost(Stage& stage) : stage_(stage) {}
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Makes this the host that the page reaches and starts the animation-frame loop; returns
  // at once. The host must outlive the page's use of it.
  void start();
  // One animation frame at page time `ms` (milliseconds, as requestAnimationFrame gives
  // them): the clock moves by the time passed since the first frame, then the stage draws.
  void frame(double ms);

  void pointerDown(double x, double y) { stage_.pointerDown(x, y); }
  void pointerUp(double x, double y) { stage_.pointerUp(x, y); }
  void pointerCancel() { stage_.pointerCancel(); }

  Stage& stage() { return stage_; }
  // Frames handed to the page so far (an unchanged picture is not handed again).
  std::uint64_t presented() const { return presented_; }

 private:
  void draw();

  Stage& stage_;
  Canvas canvas_;
  std::vector<float> shownCommands_;
  std::vector<std::string> shownStrings_;
  std::optional<double> firstFrameMs_;
  Micros clockAtFirstFrame_ = 0;
  std::uint64_t presented_ = 0;
};

// The host started last, or null.
WebHost* currentHost();

}  // namespace sr::web
