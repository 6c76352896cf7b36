#include "services/services.h"

#include "services/ad_break.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/privacy.h"

namespace sr::services {

void registerServicesSymbols(Library& library) {
  registerBreakSymbols(library);
  registerHintSymbols(library);
  registerConnectivitySymbols(library);
  registerPrivacySymbols(library);
}

}  // namespace sr::services
