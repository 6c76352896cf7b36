#include "services/connectivity.h"

#include "engine/stage.h"
#include "engine/symbol_table.h"
#include "platform/network.h"
#include "services/advertising.h"
#include "services/bound.h"
#include "services/quit.h"

namespace sr::services {

namespace {

// Where the quit button stands on the popup (stage coordinates: the popup is at 0, 0).
constexpr double kOkX = 400, kOkY = 320;

View* popUp(Services& services) { return services.view().expectChild("popUp"); }

bool gameStarted(Services& services) { return services.once() || services.state().monopen; }

void online(Services& services) {
  if (View* p = popUp(services)) p->visible = false;
  MyVar& v = services.state();
  if (!gameStarted(services) || !v.monVal) return;
  v.monVal = false;
  if (services.clock().gametimeStart()) {
    destroyAd(services);
    banner_new(services);
    services.sound().soundFun_new();
  }
}

void offline(Services& services) {
  if (!gameStarted(services)) return;
  services.state().monVal = true;
  // Each pending delay acts only if the game is still offline when it ends.
  services.view().stage().scheduler().after(kOfflinePopupDelayMs, bound(services, [](Services& s) {
                                              if (!s.state().monVal) return;
                                              s.sound().stopAllSounds();
                                              if (View* p = popUp(s)) p->visible = true;
                                            }));
}

}  // namespace

void registerConnectivitySymbols(Library& library, Services& services) {
  static constexpr PlacementData kPopup[] = {{"okBtn", "okBtn", 1, 1, kOkX, kOkY}};
  addSymbol(library, {.name = "popUp", .children = kPopup}).construct = [&services](View& p) {
    p.setCue(1, [&services](View& v) {
      if (View* ok = v.child("okBtn")) {
        ok->on(TouchKind::Tap, [&services](View&) { okBtnFun(services); });
      }
    });
  };
  addSymbol(library, {.name = "netcheck"}).construct = [&services](View& check) {
    check.setCue(1, [&services](View& v) {
      v.stop();
      isConnectionOn(services);
    });
  };
}

void watchConnectivity(Services& services) {
  services.net.hasWifi = false;
  isConnectionOn(services);
  services.platform().network.onChange(
      bound(services, [](Services& s) { onNetwork_ChangeHandler(s); }));
}

void isConnectionOn(Services& services) {
  NetState& net = services.net;
  const Network& network = services.platform().network;
  std::vector<NetworkInterface> interfaces;
  if (network.offered()) interfaces = network.interfaces();
  // A platform that lists no interface cannot tell: the device counts as connected, or the
  // popup, whose only button quits, would cover every game for good.
  net.hasWifi = interfaces.empty();
  for (const NetworkInterface& i : interfaces) {
    net.hasWifi = i.active;
    if (i.active) break;
  }
  if (net.hasWifi) {
    online(services);
  } else {
    offline(services);
  }
}

void onNetwork_ChangeHandler(Services& services) { isConnectionOn(services); }

}  // namespace sr::services
