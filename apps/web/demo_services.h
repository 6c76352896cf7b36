#pragma once
// The demo's use of the platform services, for trying them in a browser and for the browser
// tests: every service event is written to the debug log as "demo: EVENT", and the page's
// Module.demoService("COMMAND ARGS") makes a request of a service.
#include "platform/platform.h"

namespace sr::web {

void attachDemoServices(Platform& platform);

}  // namespace sr::web
