#pragma once
// The connectivity watch: once a game has begun, the popup `popUp` covers the game and the
// game is marked offline while the network interfaces listed are all inactive.
#include "engine/symbol.h"
#include "services/services.h"

namespace sr::services {

// How long the network may be away before the popup shows.
inline constexpr double kOfflinePopupDelayMs = 2000;

// The popup with its quit button, and the re-check view `netcheck` of the room screens.
void registerConnectivitySymbols(Library& library, Services& services);

// Start-up screen: the first check, then the network-change watch.
void watchConnectivity(Services& services);
void isConnectionOn(Services& services);
void onNetwork_ChangeHandler(Services& services);

}  // namespace sr::services
