#pragma once
// Headless network information: a wifi and a cellular interface, switched down or up together.
#include "backends/headless/fake_support.h"
#include "platform/network.h"

namespace sr {

class FakeNetwork final : public Network {
 public:
  explicit FakeNetwork(bool active) : active_(active) {}

  bool offered() const override { return offered_; }
  std::vector<NetworkInterface> interfaces() const override;
  void onChange(SharedFn<void()> handler) override { onChange_ = std::move(handler); }

  // Switches every interface down or up; fires the change event when that changed anything.
  void setAllActive(bool active);
  bool allActive() const { return active_; }
  // Pretends the platform has no network information (it then lists no interface).
  void setOffered(bool offered) { offered_ = offered; }

 private:
  bool active_;
  bool offered_ = true;
  SharedFn<void()> onChange_;
};

}  // namespace sr
