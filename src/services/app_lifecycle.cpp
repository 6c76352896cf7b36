#include "services/app_lifecycle.h"

#include "services/ad_break.h"
#include "services/bound.h"
#include "state/progress.h"

namespace sr::services {

namespace {

auto deactivateHandler(shell::Ads& shell) {
  return bound(shell, [](shell::Ads& s) { handleDeactivate(s); });
}

}  // namespace

// Every architecture gets all four handlers: a device that went without the deactivate
// handler would never save its progress.
void watchLifecycle(shell::Ads& shell) {
  Lifecycle& app = shell.platform().lifecycle;
  app.onDisplayActivate(bound(shell, [](shell::Ads& s) { onResume(s); }));
  app.onActivate(bound(shell, [](shell::Ads& s) { handleActivate(s); }));
  app.onDeactivate(deactivateHandler(shell));
  app.onKeyDown(bound(shell, [](shell::Ads& s, KeyEvent& e) { handleKeys(s, e); }));
}

void handleActivate(shell::Ads& shell) { shell.platform().lifecycle.keepScreenAwake(true); }

void handleDeactivate(shell::Ads& shell) {
  shell.sound().stopAllSounds();
  freezeBreak(shell);
  if (shell.clock().gametimeStart()) shell.clock().setTimedeactive(true);
  if (shell.once()) saveFun(shell.platform().store, shell.state(), shell.saved(), shell.once());
}

void onResume(shell::Ads& shell) {
  resumeBreak(shell);
  shell.clock().setTimedeactive(false);
  shell.sound().soundFun_new();
}

// The back key keeps its default action (the app goes to the background, and the deactivate
// handler, installed once more here, runs then).
void handleKeys(shell::Ads& shell, KeyEvent& event) {
  if (event.code == kBackKey) shell.platform().lifecycle.onDeactivate(deactivateHandler(shell));
}

}  // namespace sr::services
