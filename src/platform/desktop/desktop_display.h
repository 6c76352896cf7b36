#pragma once
// The window's fit of the stage as the player chose it in the options menu: kept in the data
// folder's display settings file (outside the progress record), and handed to the window.
#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/key_value_store.h"

namespace sr::desktop {

class DesktopDisplay final : public Display {
 public:
  // `settings` keeps the choice; `apply` makes the window follow it (at once, and on each
  // change).
  DesktopDisplay(std::unique_ptr<KeyValueStore> settings, std::function<void(bool)> apply);

  bool keepsProportions() const override;
  void keepProportions(bool on) override;

 private:
  std::unique_ptr<KeyValueStore> settings_;
  std::function<void(bool)> apply_;
};

}  // namespace sr::desktop
