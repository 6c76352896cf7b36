#pragma once
// App lifecycle: activation, device keys, invocation, screen wake, quitting, architecture.
//
// Each on...() installs the one handler of its event, replacing any earlier one (so installing
// the same handler again changes nothing); an empty function removes it.
#include <string>

#include "engine/shared_fn.h"

namespace sr {

// Key code of the device's back key; other keys carry the platform's own codes.
inline constexpr int kBackKey = 1;

struct KeyEvent {
  int code = 0;
  // A handler that cancels the event stops the platform's default action for the key (for the
  // back key: sending the app to the background).
  bool cancelled = false;
  void cancel() { cancelled = true; }
};

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  // The app came to the foreground / went to the background.
  virtual void onActivate(SharedFn<void()> handler) = 0;
  virtual void onDeactivate(SharedFn<void()> handler) = 0;
  // The display surface became active again (after the app's own activate event).
  virtual void onDisplayActivate(SharedFn<void()> handler) = 0;
  // A device key went down; runs before the key's default action.
  virtual void onKeyDown(SharedFn<void(KeyEvent&)> handler) = 0;
  // The app was invoked: its launch, and each later invocation.
  virtual void onInvoke(SharedFn<void()> handler) = 0;

  // Keeps the screen from dimming or sleeping while the app is active (or lets it again).
  virtual void keepScreenAwake(bool on) = 0;
  // Ends the app at once.
  virtual void quit() = 0;
  // The processor architecture name, such as "ARM" or "x86".
  virtual std::string architecture() const = 0;
};

}  // namespace sr
