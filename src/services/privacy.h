#pragma once
// The privacy link `privacy_btn`: a press opens the privacy page in the external browser.
#include "engine/symbol.h"
#include "engine/view.h"
#include "services/services.h"

namespace sr::services {

void registerPrivacySymbols(Library& library, Services& services);
void PrivacyFun(Services& services);

}  // namespace sr::services
