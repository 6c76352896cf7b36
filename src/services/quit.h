#pragma once
// The quit button `okBtn` of the connectivity popup.
#include "services/services.h"

namespace sr::services {

// Ends the app at once; nothing is saved on the way.
void okBtnFun(Services& services);

}  // namespace sr::services
