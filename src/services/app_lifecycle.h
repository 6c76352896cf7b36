#pragma once
// The app's lifecycle: to the background (sounds off, a running break frozen, clocks paused,
// progress saved) and back (all of it undone, the screen kept awake).
#include "platform/lifecycle.h"
#include "shell/ads.h"

namespace sr::services {

// Start-up screen: installs the display's activate handler and the app's activate,
// deactivate and key-down handlers, on every processor architecture.
void watchLifecycle(shell::Ads& shell);

void handleActivate(shell::Ads& shell);
void handleDeactivate(shell::Ads& shell);
void onResume(shell::Ads& shell);
void handleKeys(shell::Ads& shell, KeyEvent& event);

}  // namespace sr::services
