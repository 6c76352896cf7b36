#pragma once
// The headless display: the stage is always drawn at its design size; the fit setting and the
// full-screen state are kept so that a test can read them, and a test may take the offer of
// full screen away or change the state from outside the game.
#include "platform/display.h"
#include "platform/event_slot.h"

namespace sr {

class FakeDisplay final : public Display {
 public:
  bool keepsProportions() const override { return keep_; }
  void keepProportions(bool on) override { keep_ = on; }

  bool offersFullScreen() const override { return offered_; }
  bool fullScreen() const override { return full_; }
  void setFullScreen(bool on) override {
    if (!offered_ || on == full_) return;
    full_ = on;
    changed_();
  }
  void onFullScreenChange(SharedFn<void()> handler) override { changed_.set(std::move(handler)); }

  void offerFullScreen(bool on) { offered_ = on; }

 private:
  bool keep_ = false;
  bool offered_ = true;
  bool full_ = false;
  EventSlot<> changed_;
};

}  // namespace sr
