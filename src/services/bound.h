#pragma once
// Handlers that the platform or the clock runs later reach the shell through its root view, so
// one that arrives after the shell is gone does nothing.
#include <utility>

#include "platform/view.h"
#include "shell/ads.h"

namespace sr::services {

// Wraps `fn(shell, args...)` as a handler that holds no reference to the shell itself.
template <class F>
auto bound(shell::Ads& shell, F fn) {
  return [root = shell.view().ref(), fn = std::move(fn)](auto&&... args) {
    View* r = root.get();
    if (auto* s = r ? r->behaviour<shell::Ads>() : nullptr) {
      fn(*s, std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace sr::services
