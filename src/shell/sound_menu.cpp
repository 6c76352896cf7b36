// Sound (the music and the effects by name) and the options menu with its sound switches and
// the display's "Keep proportions" switch.
#include "shell/ads.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace sr::shell {

void registerSounds(Sound& sound) {
  // Synthesised placeholder assets until the real sounds exist.
  sound.registerSound(kMusic, "synth:music");
  sound.registerSound("Button", "synth:button");
  sound.registerSound("object", "synth:object");
  sound.registerSound("click", "synth:click");
}

void Ads::playSound(const std::string& name) {
  if (!ef_mut) platform_.sound.play(name);
}

void Ads::startMusic() { platform_.sound.playLoop(kMusic); }
void Ads::stopAllSounds() { platform_.sound.stopAll(); }
void Ads::BgonFun() { startMusic(); }

void Ads::soundFun_new() {
  if (!gametimeStart || timedeactive || state_.monVal || state_.Hint_clicked || bg_mut) return;
  stopAllSounds();
  startMusic();
}

void Ads::bg_sndFun(View& toggle) {
  if (!bg_mut) {
    bg_mut = true;
    stopAllSounds();
    toggle.gotoAndStop(2);
  } else {
    bg_mut = false;
    toggle.gotoAndStop(1);
    BgonFun();
  }
}

void Ads::e_sndFun(View& toggle) {
  ef_mut = !ef_mut;
  toggle.gotoAndStop(ef_mut ? 2 : 1);
}

void Ads::menubtnFun() {
  playSound("Button");
  root_.child("ntxt")->gotoAndStop("end");
  gametimePause = true;
  root_.child("menubg")->y = kMenuOpenY;
}

void Ads::menuTween() {
  playSound("Button");
  root_.child("menubg")->y = kMenuClosedY;
  gametimePause = false;
}

void setUpMenu(View& menubg) {
  menubg.child("menuclose_btn")->on(TouchKind::Tap, [](View& b) { shellOf(b).menuTween(); });
}

// Each switch shows its flag (frame 2: off) and toggles it on a tap.
void setUpSwitches(View& switches) {
  Ads& shell = shellOf(switches);
  View& music = *switches.child("bg_snd");
  View& effects = *switches.child("e_snd");
  music.gotoAndStop(shell.bg_mut ? 2 : 1);
  effects.gotoAndStop(shell.ef_mut ? 2 : 1);
  music.on(TouchKind::Tap, [](View& t) { shellOf(t).bg_sndFun(t); });
  effects.on(TouchKind::Tap, [](View& t) { shellOf(t).e_sndFun(t); });
}

// The display setting: frame 1 off (the stage stretched), frame 2 on; the platform keeps it.
void setUpFitSwitch(View& toggle) {
  Display& display = shellOf(toggle).platform().display;
  toggle.gotoAndStop(display.keepsProportions() ? 2 : 1);
  toggle.on(TouchKind::Tap, [](View& t) {
    Ads& shell = shellOf(t);
    Display& d = shell.platform().display;
    shell.playSound("Button");
    d.keepProportions(!d.keepsProportions());
    t.gotoAndStop(d.keepsProportions() ? 2 : 1);
  });
}

}  // namespace sr::shell
