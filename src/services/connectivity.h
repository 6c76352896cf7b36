#pragma once
// The connectivity watch: once a game has begun, the popup `popUp` covers the game and the
// game is marked offline while the network interfaces listed are all inactive.
#include "platform/symbol.h"
#include "shell/ads.h"

namespace sr::services {

// How long the network may be away before the popup shows.
inline constexpr double kOfflinePopupDelayMs = 2000;

struct NetState : Behaviour {
  bool hasWifi = false;  // at the last check: an interface was active, or none was listed
};

// The popup with its quit button, and the re-check view `netcheck` of the room screens.
void registerConnectivitySymbols(Library& library);

// Start-up screen: the first check, then the network-change watch.
void watchConnectivity(shell::Ads& shell);
void isConnectionOn(shell::Ads& shell);
void onNetwork_ChangeHandler(shell::Ads& shell);

}  // namespace sr::services
