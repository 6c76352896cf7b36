#pragma once
// Network information: the device's network interfaces and a change event.
#include <string>
#include <vector>

#include "engine/shared_fn.h"

namespace sr {

struct NetworkInterface {
  std::string name;
  bool active = false;
};

class Network {
 public:
  virtual ~Network() = default;
  // Whether this platform offers network information at all.
  virtual bool offered() const = 0;
  // The interfaces in the platform's order; empty when not offered.
  virtual std::vector<NetworkInterface> interfaces() const = 0;
  // Installs the handler of the network-change event, replacing any earlier one; an empty
  // function removes it.
  virtual void onChange(SharedFn<void()> handler) = 0;
};

}  // namespace sr
