// Sound (the music and the effects by name) and the options menu with its sound switches and
// the display's switches, "Keep proportions" and "Full screen".
#include "shell/sound_menu.h"

#include "engine/shared_fn.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace sr::shell {

SoundMenu::SoundMenu(View& root, Sound& sound, PlayClock& clock, const MyVar& state)
    : root_(root), sound_(sound), clock_(clock), state_(state) {}

void SoundMenu::playSound(const std::string& name) {
  if (!ef_mut_) sound_.play(name);
}

void SoundMenu::startMusic() { sound_.playLoop(kMusic); }
void SoundMenu::stopAllSounds(Stop how) { sound_.stopAll(how); }
void SoundMenu::BgonFun() { startMusic(); }

void SoundMenu::soundFun_new() {
  if (!clock_.gametimeStart() || clock_.timedeactive() || state_.monVal || state_.Hint_clicked ||
      bg_mut_) {
    return;
  }
  stopAllSounds();
  startMusic();
}

void SoundMenu::bg_sndFun(View& toggle) {
  if (!bg_mut_) {
    bg_mut_ = true;
    stopAllSounds(Stop::AtOnce);
    toggle.gotoAndStop(2);
  } else {
    bg_mut_ = false;
    toggle.gotoAndStop(1);
    BgonFun();
  }
}

void SoundMenu::e_sndFun(View& toggle) {
  ef_mut_ = !ef_mut_;
  toggle.gotoAndStop(ef_mut_ ? 2 : 1);
}

void SoundMenu::menubtnFun() {
  playSound("Button");
  if (View* notice = root_.child("ntxt")) notice->gotoAndStop("end");
  clock_.setGametimePause(true);
  if (View* menu = root_.child("menubg")) menu->y = kMenuOpenY;
}

void SoundMenu::menuTween() {
  playSound("Button");
  if (View* menu = root_.child("menubg")) menu->y = kMenuClosedY;
  clock_.setGametimePause(false);
}

void SoundMenu::armMenu(View& menubg) {
  if (View* close = menubg.child("menuclose_btn")) {
    close->on(TouchKind::Tap, [this](View&) { menuTween(); });
  }
}

// Each switch shows its flag (frame 2: off) and toggles it on a tap.
void SoundMenu::armSwitches(View& switches) {
  View* music = switches.child("bg_snd");
  View* effects = switches.child("e_snd");
  if (!music || !effects) return;
  music->gotoAndStop(bg_mut_ ? 2 : 1);
  effects->gotoAndStop(ef_mut_ ? 2 : 1);
  music->on(TouchKind::Tap, [this](View& t) { bg_sndFun(t); });
  effects->on(TouchKind::Tap, [this](View& t) { e_sndFun(t); });
}

namespace {

// A display switch shows frame 2 while `isOn` holds; a tap plays "Button" and asks for the
// other state, then shows the state there is (a platform may grant it only later).
void armDisplaySwitch(View& toggle, SoundMenu& sound, SharedFn<bool()> isOn,
                      SharedFn<void(bool)> set) {
  toggle.gotoAndStop(isOn() ? 2 : 1);
  toggle.on(TouchKind::Tap, [&sound, isOn, set](View& t) {
    sound.playSound("Button");
    set(!isOn());
    t.gotoAndStop(isOn() ? 2 : 1);
  });
}

}  // namespace

void armFitSwitch(View& toggle, Display& display, SoundMenu& sound) {
  armDisplaySwitch(
      toggle, sound, [&display] { return display.keepsProportions(); },
      [&display](bool on) { display.keepProportions(on); });
}

void armFullScreenSwitch(View& toggle, Display& display, SoundMenu& sound) {
  toggle.visible = display.offersFullScreen();
  armDisplaySwitch(
      toggle, sound, [&display] { return display.fullScreen(); },
      [&display](bool on) { display.setFullScreen(on); });
  display.onFullScreenChange([shown = toggle.ref(), &display] {
    if (View* t = shown.get()) t->gotoAndStop(display.fullScreen() ? 2 : 1);
  });
}

}  // namespace sr::shell
