#include "services/services.h"

#include <stdexcept>

#include "services/ad_break.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/privacy.h"

namespace sr::services {

void Services::attach(const shell::ShellParts& parts) {
  parts_.reset();
  parts_.emplace(parts);
  advert = {};
  video = {};
  net = {};
  breaks = {};
}

const shell::ShellParts& Services::parts() {
  if (!parts_) throw std::logic_error("services: no shell attached");
  return *parts_;
}

void registerServicesSymbols(Library& library, Services& services) {
  registerBreakSymbols(library, services);
  registerHintSymbols(library, services);
  registerConnectivitySymbols(library, services);
  registerPrivacySymbols(library, services);
}

}  // namespace sr::services
