#pragma once
// Headless app lifecycle: the runner and tests fire the events; requests are recorded.
// The app starts active.
#include "backends/headless/fake_support.h"
#include "platform/lifecycle.h"

namespace sr {

class FakeLifecycle final : public Lifecycle {
 public:
  explicit FakeLifecycle(std::string architecture = "ARM") : arch_(std::move(architecture)) {}

  void onActivate(SharedFn<void()> h) override { onActivate_ = std::move(h); }
  void onDeactivate(SharedFn<void()> h) override { onDeactivate_ = std::move(h); }
  void onDisplayActivate(SharedFn<void()> h) override { onDisplayActivate_ = std::move(h); }
  void onKeyDown(SharedFn<void(KeyEvent&)> h) override { onKeyDown_ = std::move(h); }
  void onInvoke(SharedFn<void()> h) override { onInvoke_ = std::move(h); }
  void keepScreenAwake(bool on) override { keptAwake_ = on; }
  void quit() override { quitRequested_ = true; }
  std::string architecture() const override { return arch_; }

  // To the background: the app's deactivate event. Nothing happens if already there.
  void deactivate();
  // Back to the foreground: the app's activate event, then the display's. Nothing happens if
  // already there.
  void activate();
  // A key goes down; unless a handler cancels it, the back key then sends the app to the
  // background. Returns whether the key's default action ran.
  bool pressKey(int code);
  void invoke() { fire(onInvoke_); }

  bool active() const { return active_; }
  bool keptAwake() const { return keptAwake_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::string arch_;
  bool active_ = true;
  bool keptAwake_ = false;
  bool quitRequested_ = false;
  SharedFn<void()> onActivate_, onDeactivate_, onDisplayActivate_, onInvoke_;
  SharedFn<void(KeyEvent&)> onKeyDown_;
};

}  // namespace sr
