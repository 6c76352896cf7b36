/*
 * Keeps one yes-or-no choice in a key-value store and passes it to a callback, on construction and
 * after each change.
 */
#include "platform/desktop/desktop_display.h"

#include <variant>

namespace sr::desktop {

namespace {
constexpr const char* kKeepProportions = "keepProportions";
}  // namespace

DesktopDisplay::DesktopDisplay(std::unique_ptr<KeyValueStore> settings,
                               std::function<void(bool)> apply)
    : settings_(std::move(settings)), apply_(std::move(apply)) {
  if (apply_) apply_(keepsProportions());
}

bool DesktopDisplay::keepsProportions() const {
  std::optional<StoreValue> value = settings_->get(kKeepProportions);
  // A missing value, or one stored as another type than bool, counts as false.
  const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
  return on != nullptr && *on;
}

void DesktopDisplay::keepProportions(bool on) {
  settings_->put(kKeepProportions, on);
  settings_->flush();
  if (apply_) apply_(on);
}

}  // namespace sr::desktop
