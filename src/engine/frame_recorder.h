#pragma once
// Records the stage's picture once a frame and tells whether it differs from the one shown
// last, so a host hands over (or draws) only the frames that changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/stage.h"

namespace sr {

class FrameRecorder {
 public:
  // Records the whole stage; true when the picture differs from the last one recorded (always
  // for the first, and for the first after forget()).
  bool record(const Stage& stage);
  // The picture recorded last.
  const Canvas& canvas() const { return canvas_; }
  // The next record counts as changed whatever it shows (the surface it is shown on changed).
  void forget() { changes_ = 0; }
  // Records that counted as changed, so far.
  std::uint64_t newFrames() const { return newFrames_; }

 private:
  Canvas canvas_;
  std::vector<float> shownCommands_;
  std::vector<std::string> shownStrings_;
  std::uint64_t changes_ = 0;  // since the last forget()
  std::uint64_t newFrames_ = 0;
};

}  // namespace sr
