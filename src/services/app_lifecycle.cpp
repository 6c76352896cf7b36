#include "services/app_lifecycle.h"

#include "services/ad_break.h"
#include "services/bound.h"
#include "services/save_notice.h"
#include "services/taken_over.h"
#include "state/progress.h"

namespace sr::services {

namespace {

auto deactivateHandler(Services& services) {
  return bound(services, [](Services& s) { handleDeactivate(s); });
}

}  // namespace

// Every architecture gets all four handlers: a device that went without the deactivate
// handler would never save its progress.
void watchLifecycle(Services& services) {
  Lifecycle& app = services.platform().lifecycle;
  app.onDisplayActivate(bound(services, [](Services& s) { onResume(s); }));
  app.onActivate(bound(services, [](Services& s) { handleActivate(s); }));
  app.onDeactivate(deactivateHandler(services));
  app.onKeyDown(bound(services, [](Services& s, KeyEvent& e) { handleKeys(s, e); }));
}

void handleActivate(Services& services) { services.platform().lifecycle.keepScreenAwake(true); }

void handleDeactivate(Services& services) {
  services.sound().stopAllSounds();
  freezeBreak(services);
  if (services.clock().gametimeStart()) services.clock().setTimedeactive(true);
  if (services.once()) {
    noteSave(services, saveFun(services.platform().store, services.state(), services.saved(),
                               services.once()));
  }
}

void onResume(Services& services) {
  resumeBreak(services);
  services.clock().setTimedeactive(false);
  services.sound().soundFun_new();
  showIfTakenOver(services);
  tellFailedSave(services);
}

// The back key keeps its default action (the app goes to the background, and the deactivate
// handler, installed once more here, runs then).
void handleKeys(Services& services, KeyEvent& event) {
  if (event.code == kBackKey)
    services.platform().lifecycle.onDeactivate(deactivateHandler(services));
}

}  // namespace sr::services
