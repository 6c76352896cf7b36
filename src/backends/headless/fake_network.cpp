/*
 * Keeps one active flag behind both interfaces and reports each change of it.
 */
#include "backends/headless/fake_network.h"

namespace sr {

std::vector<NetworkInterface> FakeNetwork::interfaces() const {
  if (!offered_) return {};
  return {{"wifi0", active_}, {"cellular0", active_}};
}

void FakeNetwork::setAllActive(bool active) {
  if (active == active_) return;
  // Set before the handler runs, so interfaces() already shows the new state there.
  active_ = active;
  fire(onChange_);
}

}  // namespace sr
