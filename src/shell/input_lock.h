#pragma once
// The input lock: one switch over the whole display.
#include "engine/stage.h"

namespace sr::shell {

class InputLock {
 public:
  explicit InputLock(Stage& stage) : stage_(stage) {}

  void DisabledFunc() { stage_.setInputLocked(true); }
  void EnabledFunc() { stage_.setInputLocked(false); }
  bool locked() const { return stage_.inputLocked(); }

 private:
  Stage& stage_;
};

}  // namespace sr::shell
