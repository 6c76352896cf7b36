#pragma once
// The privacy link `privacy_btn`: a press opens the privacy page in the external browser.
#include "platform/symbol.h"
#include "platform/view.h"

namespace sr::services {

void registerPrivacySymbols(Library& library);
void PrivacyFun(View& link);

}  // namespace sr::services
