#pragma once
// Sound (the music and the effects by name, each with its switch) and the options menu
// `menubg`, whose opening pauses play.
#include <string>

#include "engine/view.h"
#include "platform/platform.h"
#include "shell/play_clock.h"
#include "state/my_var.h"

namespace sr::shell {

class SoundMenu {
 public:
  SoundMenu(View& root, Sound& sound, PlayClock& clock, const MyVar& state);
  SoundMenu(const SoundMenu&) = delete;
  SoundMenu& operator=(const SoundMenu&) = delete;

  // An effect, unless effects are switched off.
  void playSound(const std::string& name);
  // Plays the music from its beginning as an endless loop.
  void startMusic();
  // Stops the music and every effect; they fade out unless stopped at once.
  void stopAllSounds(Stop how = Stop::Fade);
  // The music again after an interruption, if play is under way and music is on.
  void soundFun_new();
  void BgonFun();

  // The switches: music off (`bg_mut`) and effects off (`ef_mut`); both on at start-up.
  bool bg_mut() const { return bg_mut_; }
  bool ef_mut() const { return ef_mut_; }
  void resetSwitches() { bg_mut_ = ef_mut_ = false; }
  void bg_sndFun(View& toggle);
  void e_sndFun(View& toggle);
  // The switches' views `sound_switches` show the flags and toggle them on a tap.
  void armSwitches(View& switches);

  // Opening and closing the options menu.
  void menubtnFun();
  void menuTween();
  void armMenu(View& menubg);

 private:
  View& root_;
  Sound& sound_;
  PlayClock& clock_;
  const MyVar& state_;
  bool bg_mut_ = false;
  bool ef_mut_ = false;
};

// The options menu's display switch `fit_btn`: frame 1 off (the stage stretched), frame 2 on
// ("Keep proportions"); a tap toggles the platform's setting, which the platform keeps.
void armFitSwitch(View& toggle, Display& display, SoundMenu& sound);
// The options menu's switch `fullscreen_btn`: frame 2 while the display is in full screen,
// whether the tap, a key or the browser put it there; hidden where the platform cannot do it.
void armFullScreenSwitch(View& toggle, Display& display, SoundMenu& sound);

}  // namespace sr::shell
