/*
 * Resets the services' own state for a run and registers the symbols of all the services in one
 * call.
 */
#include "services/services.h"

#include "services/ad_break.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/privacy.h"
#include "services/rating_card.h"
#include "services/save_notice.h"
#include "services/taken_over.h"

namespace sr::services {

void Services::attach(const shell::ShellParts& parts) {
  shell_.attach(parts);
  // Fresh values keep a previous run's filled video, frozen break or failed save from carrying
  // over; the save notice may then be shown again.
  advert = {};
  video = {};
  net = {};
  breaks = {};
  saving = {};
}

void registerServicesSymbols(Library& library, Services& services) {
  registerBreakSymbols(library, services);
  registerHintSymbols(library, services);
  registerConnectivitySymbols(library, services);
  registerPrivacySymbols(library, services);
  registerSaveNoticeSymbols(library);
  registerTakenOverSymbols(library, services);
  registerRatingCardSymbols(library, services);
}

}  // namespace sr::services
