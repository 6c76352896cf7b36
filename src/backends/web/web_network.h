#pragma once
// Network information from the browser: one interface, "web", active while the browser says
// it is online; the page's online and offline events become the change event.
#include "platform/event_slot.h"
#include "platform/network.h"

namespace sr::web {

class WebNetwork final : public Network {
 public:
  WebNetwork();

  bool offered() const override { return offered_; }
  std::vector<NetworkInterface> interfaces() const override;
  void onChange(SharedFn<void()> handler) override { onChange_.set(std::move(handler)); }

  // The page's online or offline event: fires the change event if the state changed.
  void pageChanged();

 private:
  bool offered_;
  bool online_;
  EventSlot<> onChange_;
};

}  // namespace sr::web
