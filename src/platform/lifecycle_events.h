#pragma once
// The app lifecycle's events as a platform raises them: one handler of each, installed by the
// game, and the active state from which deactivate and activate (then display activate) follow.
#include "engine/shared_fn.h"
#include "platform/event_slot.h"
#include "platform/lifecycle.h"

namespace sr {

class LifecycleEvents : public Lifecycle {
 public:
  void onActivate(SharedFn<void()> h) override { onActivate_.set(std::move(h)); }
  void onDeactivate(SharedFn<void()> h) override { onDeactivate_.set(std::move(h)); }
  void onDisplayActivate(SharedFn<void()> h) override { onDisplayActivate_.set(std::move(h)); }
  void onKeyDown(SharedFn<void(KeyEvent&)> h) override { onKeyDown_.set(std::move(h)); }
  void onInvoke(SharedFn<void()> h) override { onInvoke_.set(std::move(h)); }

  // The app was invoked (its launch, or later).
  void invoked() { onInvoke_(); }
  bool active() const { return active_; }

 protected:
  // Fires deactivate, or activate then display activate, when the state changes; the app
  // starts active.
  void setActive(bool active);
  // Runs the key-down handler; returns whether it cancelled the key.
  bool keyHandlerCancels(int code);

 private:
  bool active_ = true;
  EventSlot<> onActivate_, onDeactivate_, onDisplayActivate_, onInvoke_;
  EventSlot<KeyEvent&> onKeyDown_;
};

}  // namespace sr
