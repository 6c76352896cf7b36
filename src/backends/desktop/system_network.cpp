/*
 * Keeps the interface list last read, and poll() replaces it and calls the handler only when a new
 * reading differs. Both the constructor and poll() go through read(), which turns missing
 * information into one active entry.
 */
#include "backends/desktop/system_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace sr::desktop {

namespace {

bool same(const NetworkInterface& a, const NetworkInterface& b) {
  return a.name == b.name && a.active == b.active;
}

}  // namespace

std::optional<std::vector<NetworkInterface>> readSystemInterfaces() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return std::nullopt;
  std::vector<NetworkInterface> found;
  // getifaddrs lists an interface once per address; its flags are the same in each entry.
  for (const ifaddrs* a = all; a != nullptr; a = a->ifa_next) {
    if (a->ifa_name == nullptr || (a->ifa_flags & IFF_LOOPBACK) != 0) continue;
    auto named = [&](const NetworkInterface& i) { return i.name == a->ifa_name; };
    if (std::any_of(found.begin(), found.end(), named)) continue;
    const bool active = (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0;
    found.push_back({a->ifa_name, active});
  }
  freeifaddrs(all);
  return found;
}

SystemNetwork::SystemNetwork() : SystemNetwork(readSystemInterfaces) {}

// read_ must be declared before interfaces_, since filling the list already calls it.
SystemNetwork::SystemNetwork(Reader read) : read_(std::move(read)), interfaces_(this->read()) {}

std::vector<NetworkInterface> SystemNetwork::read() const {
  std::optional<std::vector<NetworkInterface>> found = read_();
  if (!found) return {{"system", true}};
  return *found;
}

void SystemNetwork::poll() {
  std::vector<NetworkInterface> now = read();
  // Order counts too: the same interfaces listed in another order are a change.
  if (std::equal(now.begin(), now.end(), interfaces_.begin(), interfaces_.end(), same)) return;
  // Stored before the handler runs, so interfaces() gives it the new list.
  interfaces_ = std::move(now);
  if (onChange_) {
    // The copy keeps the function alive if the handler sets another one through onChange().
    auto handler = onChange_;
    handler();
  }
}

}  // namespace sr::desktop
