// Start-up and screen flow: the shell's construction, the screens that are not rooms, their
// buttons, the input lock and the per-game reset.
#include "content/texts.h"
#include "engine/stage.h"
#include "shell/ads.h"
#include "shell/screens.h"

namespace sr::shell {

namespace {
constexpr double kStartupDelayMs = 5000;
constexpr int kStartupAdFrame = 245;
}  // namespace

Ads::Ads(View& root, Platform& platform, MyVar& state)
    : root_(root),
      platform_(platform),
      state_(state),
      lock_(root.stage()),
      clock_(root, saved_, state, lock_),
      sound_(root, platform.sound, clock_, state),
      steps_(std::make_unique<AreaSteps>()) {}

void Ads::construct() {
  attachScreenCues();
  steps_->setUpAds();
  steps_->setUpRating();
  steps_->setUpVideo();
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

void Ads::showScreen(std::string_view label) { root_.gotoAndStop(label); }
void Ads::showScreen(int screen) { root_.gotoAndStop(screen); }
std::string Ads::screenLabel() const { return root_.currentLabel(); }

void Ads::startupScreen() {
  if (View* startup = root_.child("startup")) armStartup(*startup);
  if (View* popUp = root_.child("popUp")) popUp->visible = false;
  steps_->watchConnectivity();
  root_.stop();
  // The display settings (stage stretched over the whole screen, aligned top left, single
  // touch points) are the platform host's.
  clock_.resetFlags();
  steps_->watchLifecycle();
  sound_.resetSwitches();
  Rstr_.clear();
  Tstr_.clear();
  resetvaribl();
}

// The start-up sequence: waits, plays its animation and leads to the title screen, whether or
// not an advertisement could be shown on the way. It is made before the shell; the start-up
// screen's cue gives it its cues before its own frame 1 is entered.
void Ads::armStartup(View& startup) {
  startup.setCue(1, [this](View& v) {
    v.stop();
    steps_->preloadInterstitialAd();
    steps_->requestVideo();
    v.stage().scheduler().after(kStartupDelayMs, [ref = v.ref()] {
      if (View* s = ref.get()) s->gotoAndPlay(2);
    });
  });
  startup.setCue(kStartupAdFrame, [this](View&) { steps_->showPendingInterstitial(); });
  startup.setCue(kStartupFrames, [this](View& v) {
    v.stop();
    showScreen("playpage");
  });
}

void Ads::armRateButton() {
  if (View* rate = root_.child("rateBtn")) {
    rate->on(TouchKind::Press, [this](View&) { steps_->showRatingsPageNow(); });
  }
}

void Ads::titleScreen() {
  root_.stop();
  platform_.announcer.announce(std::string(content::texts().text(kTitleHeading)));
  armRateButton();
  if (View* v = root_.expectChild("play_btn"))
    v->on(TouchKind::Press, [this](View&) { playNow1(); });
  View* load = root_.expectChild("loadbtn");
  if (!load) return;
  // Continue is offered only for a saved room; a store naming no room screen (damaged or
  // foreign) would leave the player on a screen without a way out.
  if (platform_.store.size() > 0 && storedRoomScreen(platform_.store, steps_->usedUp())) {
    load->gotoAndStop(2);
    load->on(TouchKind::Tap, [this](View&) { loadbtn_fun(); });
  } else {
    load->gotoAndStop(1);
  }
}

void Ads::playNow1() {
  clearProgress(platform_.store);
  if (View* v = root_.expectChild("play_btn")) v->off(TouchKind::Press);
  lock_.DisabledFunc();
  showScreen("instrcutionpage");
}

void Ads::loadbtn_fun() {
  clock_.setGametimeStart(true);
  clock_.restartCountdownTimer();
  loadFun(platform_.store, state_, saved_, steps_->usedUp());
  state_.monopen = true;
  if (isRoomScreen(state_.lastFrame)) showScreen(state_.lastFrame);
}

void Ads::instructionsScreen() {
  root_.stop();
  platform_.announcer.announce(std::string(content::texts().text(kInstructionsHeading)));
  armRateButton();
  lock_.EnabledFunc();
  if (View* v = root_.expectChild("next_btn"))
    v->on(TouchKind::Press, [this](View&) { nxtpage(); });
}

void Ads::nxtpage() {
  lock_.DisabledFunc();
  clock_.setGametimeStart(true);
  saved_.gameStatus = false;
  saved_.timeCnt = 0;
  state_.monopen = true;
  clock_.initAds();
  showScreen("main");
}

void Ads::finalScreen() {
  root_.stop();
  platform_.announcer.announce(std::string(content::texts().text(kFinalHeading)));
  armRateButton();
  clock_.setGametimeStart(false);
  sound_.stopAllSounds();
  steps_->destroyAd();
  clock_.stopCountdown();
  if (View* v = root_.expectChild("total_txt")) v->text = std::to_string(saved_.score);
  if (View* v = root_.expectChild("again_btn"))
    v->on(TouchKind::Press, [this](View&) { playNow(); });
}

void Ads::playNow() {
  resetvaribl();
  clock_.stopCountdown();
  state_.reset_fun();
  clearProgress(platform_.store);
  clock_.setGametimeStart(false);
  steps_->destroyAd();
  showScreen("playpage");
}

void Ads::resetvaribl() {
  once_ = false;
  saved_.score = saved_.timerunss = 0;
  saved_.min.clear();
  saved_.sec.clear();
  saved_.ans = saved_.ksk = saved_.objectTaken = saved_.gesec = saved_.sub = saved_.mm = 0;
  saved_.backArray.clear();
  saved_.puzzlearry.clear();
  saved_.arr.clear();
}

}  // namespace sr::shell
