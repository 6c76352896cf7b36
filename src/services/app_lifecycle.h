#pragma once
// The app's lifecycle: to the background (sounds off, a running break frozen, clocks paused,
// progress saved) and back (all of it undone, the screen kept awake).
#include "platform/lifecycle.h"
#include "services/services.h"

namespace sr::services {

// Start-up screen: installs the display's activate handler and the app's activate,
// deactivate and key-down handlers, on every processor architecture.
void watchLifecycle(Services& services);

void handleActivate(Services& services);
void handleDeactivate(Services& services);
void onResume(Services& services);
void handleKeys(Services& services, KeyEvent& event);

}  // namespace sr::services
