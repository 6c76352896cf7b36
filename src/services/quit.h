#pragma once
// The quit button `okBtn` of the connectivity popup.
#include "platform/view.h"

namespace sr::services {

// Ends the app at once; nothing is saved on the way.
void okBtnFun(View& button);

}  // namespace sr::services
