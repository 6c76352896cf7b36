// Room navigation: the room entry with its arrows, and the once-per-game set-up.
#include <array>
#include <string>
#include <string_view>

#include "content/names.h"
#include "shell/ads.h"
#include "shell/screens.h"
#include "state/progress.h"

namespace sr::shell {

namespace {

struct Room {
  std::string_view label;
  std::string_view right;  // target of the right arrow
  std::string_view left;   // target of the left arrow; "" for none
  bool writesZoomCount;
};

// The rooms in walk order, screens 4 to 10.
constexpr std::array<Room, kRoomCount> kRooms{{
    {"main", "f1", "", true},
    {"f1", "f2", "main", false},
    {"f2", "f3", "f1", true},
    {"f3", "f4", "f2", true},
    {"f4", "f5", "f3", true},
    {"f5", "f6", "f4", true},
    {"f6", "f6", "f5", true},
}};

}  // namespace

void Ads::roomEntry(int screen) {
  const Room& room = kRooms[static_cast<size_t>(screen - kFirstRoomScreen)];
  root_.stop();
  platform_.announcer.announce(std::string(content::roomName(screen - kFirstRoomScreen + 1)));
  armRoomViews();
  if (View* right = root_.expectChild("Right_btn")) {
    right->visible = true;
    right->on(TouchKind::Press, [this](View&) { Right_btnFun(); });
  }
  if (screen != kFirstRoomScreen) {
    if (View* left = root_.expectChild("Left_btn")) {
      left->visible = true;
      left->on(TouchKind::Press, [this](View&) { Left_btnFun(); });
    }
  }
  Rstr_ = room.right;
  Tstr_ = room.left;
  if (room.writesZoomCount) state_.ZoomCount = room.label;
  state_.lastFrame = screen;
  putLastFrame(platform_.store, screen);
  coomonfunscalls();  // only while `once` is false
  if (screen == kFirstRoomScreen) {
    steps_->armHintButton();
    armRateButton();
  }
}

// The shell's views shared by the room screens are made with the first room shown and live
// while rooms are shown: the clock and countdown show their values, the menu, its sound
// switches and its display switches wait for taps.
void Ads::armRoomViews() {
  View* tmt = root_.child("tmt");
  if (!tmt || armedTmt_.get() == tmt) return;
  armedTmt_ = tmt->ref();
  clock_.showClock(*tmt);
  if (View* txt1 = root_.child("txt1")) clock_.showCountdown(*txt1);
  if (View* menubg = root_.child("menubg")) {
    sound_.armMenu(*menubg);
    if (View* switches = menubg->child("switches")) sound_.armSwitches(*switches);
    if (View* fit = menubg->child("fit_btn")) armFitSwitch(*fit, platform_.display, sound_);
    if (View* full = menubg->child("fullscreen_btn")) {
      armFullScreenSwitch(*full, platform_.display, sound_);
    }
  }
}

void Ads::Right_btnFun() {
  steps_->clearSelection();
  sound_.playSound("Button");
  showScreen(Rstr_);
}

void Ads::Left_btnFun() {
  sound_.playSound("Button");
  if (!Tstr_.empty()) showScreen(Tstr_);
}

void Ads::Down_btnFun() { sound_.playSound("Button"); }

void Ads::coomonfunscalls() {
  if (once_) return;
  lock_.EnabledFunc();
  if (View* v = root_.expectChild("BlackTween")) v->visible = false;
  if (View* v = root_.expectChild("BlackTween1")) v->visible = false;
  once_ = true;
  if (!sound_.bg_mut()) sound_.startMusic();
  clock_.startClock();
  if (View* v = root_.expectChild("Right_btn"))
    v->on(TouchKind::Press, [this](View&) { Right_btnFun(); });
  if (View* v = root_.expectChild("Left_btn"))
    v->on(TouchKind::Press, [this](View&) { Left_btnFun(); });
  if (View* v = root_.expectChild("Down_btn"))
    v->on(TouchKind::Press, [this](View&) { Down_btnFun(); });
  if (View* v = root_.expectChild("menubtn"))
    v->on(TouchKind::Press, [this](View&) { sound_.menubtnFun(); });
  if (View* menu = root_.expectChild("menubg"))
    if (View* v = menu->expectChild("rateBtn"))
      v->on(TouchKind::Press, [this](View&) { steps_->showRatingsPageNow(); });
  steps_->layOutBar();
  steps_->showSmartBanner();
  steps_->BtextFun();
  steps_->armHintButton();
  steps_->inventrys();
}

}  // namespace sr::shell
