/*
 * Reports the browser's online state as one interface named "web" and fires the change handler
 * only when that state differs from the last one noted.
 */
#include "backends/web/web_network.h"

#include <emscripten.h>

EM_JS(int, sr_js_network_offered, (), { return 'onLine' in navigator ? 1 : 0; });
EM_JS(int, sr_js_online, (), { return navigator.onLine ? 1 : 0; });

namespace sr::web {

WebNetwork::WebNetwork() : offered_(sr_js_network_offered() != 0), online_(sr_js_online() != 0) {}

std::vector<NetworkInterface> WebNetwork::interfaces() const {
  // Without navigator.onLine the list is empty, rather than showing an interface that is offline.
  if (!offered_) return {};
  return {{"web", sr_js_online() != 0}};
}

void WebNetwork::pageChanged() {
  bool online = sr_js_online() != 0;
  if (!offered_ || online == online_) return;
  // Stored before the handler runs, so a repeated event with the same state fires nothing.
  online_ = online;
  onChange_();
}

}  // namespace sr::web
