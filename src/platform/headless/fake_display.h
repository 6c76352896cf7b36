#pragma once
// The headless display: the stage is always drawn at its design size; the setting is kept.
#include "platform/display.h"

namespace sr {

class FakeDisplay final : public Display {
 public:
  bool keepsProportions() const override { return keep_; }
  void keepProportions(bool on) override { keep_ = on; }

 private:
  bool keep_ = false;
};

}  // namespace sr
