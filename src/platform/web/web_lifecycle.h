#pragma once
// The app lifecycle of a browser tab: the page going out of sight or being left, or a house
// ad covering the game, deactivates the app; in sight and uncovered again activates it (then
// its display); the Escape key is the back key; the screen is kept awake through the Screen
// Wake Lock where the browser has one.
// A tab cannot be sent to the background, so the back key has no default action here.
#include "platform/lifecycle.h"
#include "platform/web/event_slot.h"

namespace sr::web {

class WebLifecycle final : public Lifecycle {
 public:
  // `end` ends the app when it quits (the platform saves, stops the loop, shows its card).
  explicit WebLifecycle(std::function<void()> end) : end_(std::move(end)) {}

  void onActivate(std::function<void()> h) override { onActivate_.set(std::move(h)); }
  void onDeactivate(std::function<void()> h) override { onDeactivate_.set(std::move(h)); }
  void onDisplayActivate(std::function<void()> h) override { onDisplayActivate_.set(std::move(h)); }
  void onKeyDown(std::function<void(KeyEvent&)> h) override { onKeyDown_.set(std::move(h)); }
  void onInvoke(std::function<void()> h) override { onInvoke_.set(std::move(h)); }
  void keepScreenAwake(bool on) override;
  // Ends the app once; later calls do nothing.
  void quit() override;
  // The engine runs as WebAssembly, whatever processor is underneath.
  std::string architecture() const override { return "wasm32"; }

  // The page's events. Going out of sight while already out of sight (or back while in
  // sight) fires nothing.
  void pageHidden() { setVisible(false); }
  void pageShown() { setVisible(true); }
  // A full-screen ad goes over the game or comes off it, as an ad's own screen covers a
  // device app. Covers may overlap; the game is active again once the last one is gone.
  void coverStarted();
  void coverEnded();
  void invoked() { onInvoke_(); }
  // Returns whether a handler cancelled the key.
  bool keyDown(int code);

  bool active() const { return active_; }
  bool ended() const { return ended_; }

 private:
  void setVisible(bool visible);
  // Fires deactivate or activate (then display activate) when the active state changes.
  void update();

  std::function<void()> end_;
  bool visible_ = true;
  int covers_ = 0;
  bool active_ = true;
  bool ended_ = false;
  EventSlot<> onActivate_, onDeactivate_, onDisplayActivate_, onInvoke_;
  EventSlot<KeyEvent&> onKeyDown_;
};

}  // namespace sr::web
