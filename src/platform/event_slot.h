#pragma once
// The one handler of a service event: installed, replaced or removed by the game, and run
// through a copy so that a handler may replace itself while it runs.
#include <utility>

#include "engine/shared_fn.h"

namespace sr {

template <typename... Args>
class EventSlot {
 public:
  void set(SharedFn<void(Args...)> handler) { handler_ = std::move(handler); }
  void operator()(Args... args) const {
    if (!handler_) return;
    auto copy = handler_;
    copy(args...);
  }

 private:
  SharedFn<void(Args...)> handler_;
};

}  // namespace sr
