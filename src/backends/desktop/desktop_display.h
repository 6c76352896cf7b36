#pragma once
// The window's fit of the stage as the player chose it in the options menu, kept in the data
// folder's display settings file (outside the progress record) and handed to the window; and
// the window's full screen, which the menu, F11 or the window manager may change.
#include <memory>

#include "engine/shared_fn.h"
#include "platform/display.h"
#include "platform/event_slot.h"
#include "platform/key_value_store.h"

namespace sr::desktop {

// What the display asks of the window.
struct WindowDisplay {
  SharedFn<void(bool on)> keepProportions;
  SharedFn<bool()> fullScreen;
  SharedFn<void(bool on)> setFullScreen;
};

class DesktopDisplay final : public Display {
 public:
  // `settings` keeps the fit; the window follows it (at once, and on each change).
  DesktopDisplay(std::unique_ptr<KeyValueStore> settings, WindowDisplay window);

  bool keepsProportions() const override;
  void keepProportions(bool on) override;

  bool offersFullScreen() const override { return true; }
  bool fullScreen() const override;
  void setFullScreen(bool on) override;
  void onFullScreenChange(SharedFn<void()> handler) override { changed_.set(std::move(handler)); }

  // The display settings file, which other kept settings share.
  KeyValueStore& settings() { return *settings_; }

  // The window may have changed (a window event): a change of full screen since the last look
  // runs the game's handler.
  void windowChanged();

 private:
  std::unique_ptr<KeyValueStore> settings_;
  WindowDisplay window_;
  bool lastFullScreen_ = false;
  EventSlot<> changed_;
};

}  // namespace sr::desktop
