#pragma once
// The app lifecycle of a desktop window: the window losing the focus, being minimised or
// standing taller than wide (it then asks to be made wider, as a phone asks to be turned)
// deactivates the app; focused, shown and wide again activates it (then its display). Escape is the
// device's back key, whose default action minimises the window (the app goes to the
// background). Closing the window deactivates the app as going to the background does, then
// ends it; quitting ends it at once.
#include <string>

#include "engine/shared_fn.h"
#include "platform/lifecycle_events.h"

namespace sr::desktop {

// What the lifecycle asks of the window.
struct WindowControl {
  SharedFn<void()> minimise;
  SharedFn<void(bool on)> keepAwake;
};

class DesktopLifecycle final : public LifecycleEvents {
 public:
  DesktopLifecycle(WindowControl window, std::string architecture)
      : window_(std::move(window)), architecture_(std::move(architecture)) {}

  void keepScreenAwake(bool on) override;
  void quit() override { ended_ = true; }
  std::string architecture() const override { return architecture_; }

  // The window's events. A change that leaves the active state as it was fires nothing.
  void focusChanged(bool focused);
  void minimisedChanged(bool minimised);
  void portraitChanged(bool portrait);
  // A key went down; unless a handler cancels it, the back key minimises the window.
  void keyDown(int code);
  // The player closes the window.
  void close();

  // The app has ended (closed or quit): the window's loop stops.
  bool ended() const { return ended_; }

 private:
  void update() { setActive(focused_ && !minimised_ && !portrait_ && !ended_); }

  WindowControl window_;
  std::string architecture_;
  bool focused_ = true;
  bool minimised_ = false;
  bool portrait_ = false;
  bool ended_ = false;
};

// The processor architecture this program runs on, as the system names it ("x86_64").
std::string machineArchitecture();

}  // namespace sr::desktop
