#pragma once
// The app lifecycle of a browser tab: the page going out of sight or being left, or a house
// ad covering the game, deactivates the app; in sight and uncovered again activates it (then
// its display); the Escape key is the back key; the screen is kept awake through the Screen
// Wake Lock where the browser has one.
// A tab cannot be sent to the background, so the back key has no default action here.
#include "platform/lifecycle_events.h"

namespace sr::web {

class WebLifecycle final : public LifecycleEvents {
 public:
  // `end` ends the app when it quits (the platform saves, stops the loop, shows its card).
  explicit WebLifecycle(SharedFn<void()> end) : end_(std::move(end)) {}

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
  // Returns whether a handler cancelled the key.
  bool keyDown(int code) { return keyHandlerCancels(code); }

  bool ended() const { return ended_; }

 private:
  void setVisible(bool visible);
  void update() { setActive(visible_ && covers_ == 0); }

  SharedFn<void()> end_;
  bool visible_ = true;
  int covers_ = 0;
  bool ended_ = false;
};

}  // namespace sr::web
