/*
 * Reads the fit from the settings store on each query, but asks the window itself about full
 * screen. Both setFullScreen() and window events go through windowChanged(), which compares with
 * the last state seen.
 */
#include "backends/desktop/desktop_display.h"

#include <variant>

namespace sr::desktop {

namespace {
constexpr const char* kKeepProportions = "keepProportions";
}  // namespace

DesktopDisplay::DesktopDisplay(std::unique_ptr<KeyValueStore> settings, WindowDisplay window)
    : settings_(std::move(settings)), window_(std::move(window)) {
  if (window_.keepProportions) window_.keepProportions(keepsProportions());
  lastFullScreen_ = fullScreen();
}

bool DesktopDisplay::keepsProportions() const {
  std::optional<StoreValue> value = settings_->get(kKeepProportions);
  // A missing value, or one of another type, counts as off.
  const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
  return on != nullptr && *on;
}

void DesktopDisplay::keepProportions(bool on) {
  settings_->put(kKeepProportions, on);
  settings_->flush();
  if (window_.keepProportions) window_.keepProportions(on);
}

bool DesktopDisplay::fullScreen() const { return window_.fullScreen && window_.fullScreen(); }

void DesktopDisplay::setFullScreen(bool on) {
  if (window_.setFullScreen) window_.setFullScreen(on);
  windowChanged();
}

void DesktopDisplay::windowChanged() {
  const bool now = fullScreen();
  if (now == lastFullScreen_) return;
  // Stored before the handler runs, so a nested call that finds the same state returns early.
  lastFullScreen_ = now;
  changed_();
}

}  // namespace sr::desktop
