#pragma once
// Ads: the game shell. It is the behaviour of the root view (symbol "Ads"), whose twelve frames
// are the game's screens; it owns the input lock, the screen flow, room navigation, the play
// clock and ad countdown, sound and the options menu.
//
// How to plug in:
// - The shell lives in namespace sr::shell (sr::Ads is the platform's ad service).
// - Reach the shell from any view of the game with `shell::shellOf(view)`.
// - Register your symbols in `registerAreaSymbols` (src/game/areas.cpp) and your art in
//   `registerGameArt` (src/art/game_art.cpp). The shell already places these views of later
//   areas, as plain views until their symbol is registered: `pannals`, `panel`, `panel1`,
//   `called`, `walk_btn`, `watch_vid`, `popUp`, `privacy_btn`, the content `ins` of the ad break
//   holder `nMc` (on its label "adv"), and each room screen's room frame `room` (symbols
//   "room1".."room7", room number in walk order, registered by the rooms).
// - Plug your steps into each new shell in `plugInAreas` (src/game/areas.cpp): fill the
//   members of `hooks.services` / `hooks.inventory` (see src/shell/hooks.h; an empty hook is a
//   step that does nothing), and keep your own run-time state on the shell with `part<T>()`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/scheduler.h"
#include "platform/view.h"
#include "shell/hooks.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace sr::shell {

class Ads final : public Behaviour {
 public:
  // Seconds of play between two ad breaks.
  static constexpr int kAdInterval = kAdIntervalSeconds;

  Ads(View& root, Platform& platform, MyVar& state);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  View& view() { return root_; }
  Platform& platform() { return platform_; }
  MyVar& state() { return state_; }
  ShellHooks hooks;

  // Run-time state of a later area, made on first use; it lives as long as the shell.
  template <class T>
  T& part() {
    for (auto& p : parts_) {
      if (auto* t = dynamic_cast<T*>(p.get())) return *t;
    }
    parts_.push_back(std::make_unique<T>());
    return static_cast<T&>(*parts_.back());
  }

  // --- Screens and flow (flow.cpp) ---
  // The construction steps after the cues are attached; run once by the root's construct hook.
  void construct();
  // Input lock on / off: one switch over the whole display.
  void DisabledFunc();
  void EnabledFunc();
  // Stops the shell on a screen (label or number), running its cue; the current screen again
  // does nothing.
  void showScreen(std::string_view label);
  void showScreen(int screen);
  // The label of the current screen, "" on screens without one.
  std::string screenLabel() const;
  // The shell's per-game reset.
  void resetvaribl();
  // Button handlers: Play, Continue, Next, Again.
  void playNow1();
  void loadbtn_fun();
  void nxtpage();
  void playNow();

  // --- Room navigation (navigation.cpp) ---
  void roomEntry(int screen);
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();
  // The once-per-game set-up; does nothing once `once` is true.
  void coomonfunscalls();

  // --- Play clock, score and ad countdown (play_clock.cpp) ---
  void gametimer();
  void initAds();
  void timerFun();
  // Stops the countdown's timer and starts it anew: there is one countdown timer at a time.
  void restartCountdownTimer();
  // Whether a pause condition holds for the play clock / the ad countdown now.
  bool clockPaused() const;
  bool countdownPaused() const;
  // "mm:ss" of the clock; "00:00" before its first tick.
  std::string clockText() const;

  // --- Sound and options menu (sound_menu.cpp) ---
  void playSound(const std::string& name);
  // Plays the music from its beginning as an endless loop.
  void startMusic();
  // Stops the music and every effect; they fade out unless stopped at once.
  void stopAllSounds(Stop how = Stop::Fade);
  void soundFun_new();
  void BgonFun();
  void bg_sndFun(View& toggle);
  void e_sndFun(View& toggle);
  void menubtnFun();
  void menuTween();

  // The per-game values the saved game keeps: saved and loaded in place.
  ShellRecord saved;
  // Per-game values of this run only.
  bool once = false;
  bool gametimeStart = false;
  bool gametimePause = false;
  bool timedeactive = false;
  std::string Rstr, Tstr;
  bool bg_mut = false, ef_mut = false;
  RepeatingTimer tInt;  // the ad countdown's 1-second timer
  RepeatingTimer gid;   // the play clock's 1-second timer

 private:
  void attachScreenCues();
  void startupScreen();
  void titleScreen();
  void instructionsScreen();
  void finalScreen();
  void armRateButton();

  View& root_;
  Platform& platform_;
  MyVar& state_;
  std::vector<std::unique_ptr<Behaviour>> parts_;
};

// The shell of the tree that `v` is in.
Ads& shellOf(View& v);

}  // namespace sr::shell
