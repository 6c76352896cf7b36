#pragma once
// How the stage fits the screen: stretched over all of it (the default), or scaled evenly with
// its proportions kept and bands beside it. The player's choice; the platform remembers it,
// outside the progress record. And full screen: a state of the window or page, not a kept
// choice, which the player may also change outside the game (a key, the browser's own exit).
#include "engine/shared_fn.h"

namespace sr {

class Display {
 public:
  virtual ~Display() = default;
  virtual bool keepsProportions() const = 0;
  virtual void keepProportions(bool on) = 0;

  // Whether the platform can switch full screen from the game (some browsers cannot).
  virtual bool offersFullScreen() const = 0;
  virtual bool fullScreen() const = 0;
  // Asks for full screen or leaves it; the state may follow later (a browser answers after).
  virtual void setFullScreen(bool on) = 0;
  // The one handler run whenever full screen comes or goes, for whatever reason.
  virtual void onFullScreenChange(SharedFn<void()> handler) = 0;
};

}  // namespace sr
