#pragma once
// The one handler of a service event: installed, replaced or removed by the game, and run
// through a copy so that a handler may replace itself while it runs.
#include <functional>
#include <utility>

namespace sr {

template <typename... Args>
class EventSlot {
 public:
  void set(std::function<void(Args...)> handler) { handler_ = std::move(handler); }
  void operator()(Args... args) const {
    if (!handler_) return;
    auto copy = handler_;
    copy(args...);
  }

 private:
  std::function<void(Args...)> handler_;
};

}  // namespace sr
