// Start-up and screen flow: the shell's construction, the screens that are not rooms, their
// buttons, the input lock and the per-game reset.
#include <cassert>

#include "platform/stage.h"
#include "shell/ads.h"
#include "shell/screens.h"

namespace sr::shell {

namespace {
constexpr double kStartupDelayMs = 5000;
constexpr int kStartupAdFrame = 245;
}  // namespace

Ads::Ads(View& root, Platform& platform, MyVar& state)
    : tInt(root.stage().scheduler(), 1000, [this] { timerFun(); }),
      gid(root.stage().scheduler(), 1000, [this] { gametimer(); }),
      root_(root),
      platform_(platform),
      state_(state) {}

Ads& shellOf(View& v) {
  Ads* shell = v.root().behaviour<Ads>();
  assert(shell && "every game view lives under the shell");
  return *shell;
}

void Ads::construct() {
  attachScreenCues();
  call(hooks.services.setUpAds);
  call(hooks.services.setUpRating);
  call(hooks.services.setUpVideo);
}

void Ads::attachScreenCues() {
  root_.setCue(kStartupScreen, [this](View&) { startupScreen(); });
  root_.setCue(kTitleScreen, [this](View&) { titleScreen(); });
  root_.setCue(kInstructionsScreen, [this](View&) { instructionsScreen(); });
  for (int s = kFirstRoomScreen; s <= kLastRoomScreen; ++s) {
    root_.setCue(s, [this, s](View&) { roomEntry(s); });
  }
  root_.setCue(kFinalScreen, [this](View&) { finalScreen(); });
}

void Ads::DisabledFunc() { root_.stage().setInputLocked(true); }
void Ads::EnabledFunc() { root_.stage().setInputLocked(false); }

void Ads::showScreen(std::string_view label) { root_.gotoAndStop(label); }
void Ads::showScreen(int screen) { root_.gotoAndStop(screen); }
std::string Ads::screenLabel() const { return root_.currentLabel(); }

void Ads::startupScreen() {
  if (View* popUp = root_.child("popUp")) popUp->visible = false;
  call(hooks.services.watchConnectivity);
  root_.stop();
  // The display settings (stage stretched over the whole screen, aligned top left, single
  // touch points) are the platform host's.
  gametimePause = saved.gameStatus = timedeactive = gametimeStart = false;
  saved.timeCnt = 0;
  call(hooks.services.watchLifecycle);
  bg_mut = ef_mut = false;
  Rstr.clear();
  Tstr.clear();
  resetvaribl();
}

// The start-up sequence: waits, plays its animation and leads to the title screen, whether or
// not an advertisement could be shown on the way.
void setUpStartup(View& startup) {
  startup.setCue(1, [](View& v) {
    v.stop();
    Ads& shell = shellOf(v);
    call(shell.hooks.services.preloadInterstitialAd);
    call(shell.hooks.services.requestVideo);
    v.stage().scheduler().after(kStartupDelayMs, [ref = v.ref()] {
      if (View* s = ref.get()) s->gotoAndPlay(2);
    });
  });
  startup.setCue(kStartupAdFrame,
                 [](View& v) { call(shellOf(v).hooks.services.showPendingInterstitial); });
  startup.setCue(kStartupFrames, [](View& v) {
    v.stop();
    shellOf(v).showScreen("playpage");
  });
}

void Ads::armRateButton() {
  if (View* rate = root_.child("rateBtn")) {
    rate->on(TouchKind::Press, [this](View&) { call(hooks.services.showRatingsPageNow); });
  }
}

void Ads::titleScreen() {
  root_.stop();
  armRateButton();
  root_.child("play_btn")->on(TouchKind::Press, [this](View&) { playNow1(); });
  View& load = *root_.child("loadbtn");
  // Continue is offered only for a saved room; a store naming no room screen (damaged or
  // foreign) would leave the player on a screen without a way out.
  if (platform_.store.size() > 0 && storedRoomScreen(platform_.store)) {
    load.gotoAndStop(2);
    load.on(TouchKind::Tap, [this](View&) { loadbtn_fun(); });
  } else {
    load.gotoAndStop(1);
  }
}

void Ads::playNow1() {
  clearProgress(platform_.store);
  root_.child("play_btn")->off(TouchKind::Press);
  DisabledFunc();
  showScreen("instrcutionpage");
}

void Ads::loadbtn_fun() {
  gametimeStart = true;
  restartCountdownTimer();
  loadFun(platform_.store, state_, saved);
  state_.monopen = true;
  if (isRoomScreen(state_.lastFrame)) showScreen(state_.lastFrame);
}

void Ads::instructionsScreen() {
  root_.stop();
  armRateButton();
  EnabledFunc();
  root_.child("next_btn")->on(TouchKind::Press, [this](View&) { nxtpage(); });
}

void Ads::nxtpage() {
  DisabledFunc();
  gametimeStart = true;
  saved.gameStatus = false;
  saved.timeCnt = 0;
  state_.monopen = true;
  initAds();
  showScreen("main");
}

void Ads::finalScreen() {
  root_.stop();
  armRateButton();
  gametimeStart = false;
  stopAllSounds();
  call(hooks.services.destroyAd);
  tInt.stop();
  root_.child("total_txt")->text = std::to_string(saved.score);
  root_.child("again_btn")->on(TouchKind::Press, [this](View&) { playNow(); });
}

void Ads::playNow() {
  resetvaribl();
  tInt.stop();
  state_.reset_fun();
  clearProgress(platform_.store);
  gametimeStart = false;
  call(hooks.services.destroyAd);
  showScreen("playpage");
}

void Ads::resetvaribl() {
  once = false;
  saved.score = saved.timerunss = 0;
  saved.min.clear();
  saved.sec.clear();
  saved.ans = saved.ksk = saved.objectTaken = saved.gesec = saved.sub = saved.mm = 0;
  saved.backArray.clear();
  saved.puzzlearry.clear();
  saved.arr.clear();
}

}  // namespace sr::shell
