#pragma once
// Handlers that the platform or the clock runs later hold the root view of the run they were
// made for, so one that arrives after that run is gone does nothing.
#include <utility>

#include "engine/view.h"
#include "services/services.h"

namespace sr::services {

// Wraps `fn(services, args...)` as a handler that acts only while this run's root lives.
template <class F>
auto bound(Services& services, F fn) {
  return [&services, root = services.view().ref(), fn = std::move(fn)](auto&&... args) {
    if (root) fn(services, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace sr::services
