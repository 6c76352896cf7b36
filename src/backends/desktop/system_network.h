#pragma once
// Network information from the system: its network interfaces other than loopback, each
// active while it is up and running. A change event fires when a look at them (poll())
// finds the list or a state changed. When the system gives no information, one interface
// stands for it and is active, so the game plays on.
#include <functional>
#include <optional>
#include <vector>

#include "engine/shared_fn.h"
#include "platform/network.h"

namespace sr::desktop {

class SystemNetwork final : public Network {
 public:
  // Reads the interfaces with `read` (the system's own reader by default); a reader that
  // returns nothing has no information.
  using Reader = std::function<std::optional<std::vector<NetworkInterface>>()>;
  SystemNetwork();
  explicit SystemNetwork(Reader read);

  bool offered() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override { return interfaces_; }
  void onChange(SharedFn<void()> handler) override { onChange_ = std::move(handler); }

  // Looks at the interfaces again; fires the change event when anything changed.
  void poll();

 private:
  std::vector<NetworkInterface> read() const;

  Reader read_;
  std::vector<NetworkInterface> interfaces_;
  SharedFn<void()> onChange_;
};

// The system's interfaces (getifaddrs), loopback left out, in the system's order.
std::optional<std::vector<NetworkInterface>> readSystemInterfaces();

}  // namespace sr::desktop
