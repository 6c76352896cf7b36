#include "services/connectivity.h"

#include "platform/network.h"
#include "platform/stage.h"
#include "services/advertising.h"
#include "services/bound.h"
#include "services/quit.h"

namespace sr::services {

namespace {

// Where the quit button stands on the popup (stage coordinates: the popup is at 0, 0).
constexpr double kOkX = 400, kOkY = 320;

View& popUp(shell::Ads& shell) { return *shell.view().child("popUp"); }

bool gameStarted(shell::Ads& shell) { return shell.once() || shell.state().monopen; }

void online(shell::Ads& shell) {
  popUp(shell).visible = false;
  MyVar& v = shell.state();
  if (!gameStarted(shell) || !v.monVal) return;
  v.monVal = false;
  if (shell.clock().gametimeStart()) {
    destroyAd(shell);
    banner_new(shell);
    shell.sound().soundFun_new();
  }
}

void offline(shell::Ads& shell) {
  if (!gameStarted(shell)) return;
  shell.state().monVal = true;
  // Each pending delay acts only if the game is still offline when it ends.
  shell.view().stage().scheduler().after(kOfflinePopupDelayMs, bound(shell, [](shell::Ads& s) {
                                           if (!s.state().monVal) return;
                                           s.sound().stopAllSounds();
                                           popUp(s).visible = true;
                                         }));
}

}  // namespace

void registerConnectivitySymbols(Library& library) {
  library.add({.name = "popUp",
               .children = {{"okBtn", "okBtn", 1, 1, kOkX, kOkY}},
               .construct = [](View& p) {
                 p.setCue(1, [](View& v) { v.child("okBtn")->on(TouchKind::Tap, okBtnFun); });
               }});
  library.add({.name = "netcheck", .construct = [](View& check) {
                 check.setCue(1, [](View& v) {
                   v.stop();
                   isConnectionOn(shell::shellOf(v));
                 });
               }});
}

void watchConnectivity(shell::Ads& shell) {
  shell.part<NetState>().hasWifi = false;
  isConnectionOn(shell);
  shell.platform().network.onChange(
      bound(shell, [](shell::Ads& s) { onNetwork_ChangeHandler(s); }));
}

void isConnectionOn(shell::Ads& shell) {
  NetState& net = shell.part<NetState>();
  const Network& network = shell.platform().network;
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
    online(shell);
  } else {
    offline(shell);
  }
}

void onNetwork_ChangeHandler(shell::Ads& shell) { isConnectionOn(shell); }

}  // namespace sr::services
