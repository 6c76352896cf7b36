/*
 * Renders the stage afresh and compares strings as well as commands, since a text command holds
 * only an index.
 */
#include "engine/frame_recorder.h"

namespace sr {

bool FrameRecorder::record(const Stage& stage) {
  canvas_.clear();
  stage.render(canvas_);
  if (changes_ > 0 && canvas_.buffer() == shownCommands_ && canvas_.strings() == shownStrings_) {
    return false;
  }
  shownCommands_ = canvas_.buffer();
  shownStrings_ = canvas_.strings();
  ++changes_;
  ++newFrames_;
  return true;
}

}  // namespace sr
