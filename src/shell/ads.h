#pragma once
// Ads: the game shell. It is the behaviour of the root view (symbol "Ads"), whose twelve frames
// are the game's screens. It runs the screen flow and room navigation, and is made of small
// parts, each with one job: the input lock, the play clock with the ad countdown, sound and the
// options menu, and the saved record of its values.
//
// How to plug in:
// - The shell lives in namespace sr::shell (sr::Ads is the platform's ad service).
// - Register your symbols in `registerAreaSymbols` (src/game/areas.cpp) and your art in
//   `registerGameArt` (src/art/game_art.cpp). The shell already places these views of later
//   areas, as plain views until their symbol is registered: `pannals`, `panel`, `panel1`,
//   `called`, `walk_btn`, `watch_vid`, `popUp`, `privacy_btn`, the content `ins` of the ad break
//   holder `nMc` (on its label "adv"), and each room screen's room frame `room` (symbols
//   "room1".."room7", room number in walk order, registered by the rooms).
// - The shell asks the areas for their steps through `AreaSteps` (src/shell/area_steps.h),
//   which the game gives each new shell (src/game/area_steps.cpp).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/view.h"
#include "platform/platform.h"
#include "shell/area_steps.h"
#include "shell/input_lock.h"
#include "shell/play_clock.h"
#include "shell/shell_parts.h"
#include "shell/sound_menu.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace sr::shell {

class Ads final : public Behaviour, public ScreenFlow {
 public:
  Ads(View& root, Platform& platform, MyVar& state);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  View& view() { return root_; }
  Platform& platform() { return platform_; }
  MyVar& state() { return state_; }

  // The parts.
  InputLock& lock() { return lock_; }
  PlayClock& clock() { return clock_; }
  SoundMenu& sound() { return sound_; }
  // The per-game values the saved game keeps: saved and loaded in place.
  ShellRecord& saved() { return saved_; }
  const ShellRecord& saved() const { return saved_; }

  // The parts as the areas get them.
  ShellParts parts() {
    return {root_, platform_, state_, lock_, clock_, sound_, saved_, once_, *this};
  }

  // The areas' steps; until they are given, every step does nothing.
  void useSteps(std::unique_ptr<AreaSteps> steps) { steps_ = std::move(steps); }
  AreaSteps& steps() { return *steps_; }

  // --- Screens and flow (flow.cpp) ---
  // The construction steps after the cues are attached; run once by the root's construct hook.
  void construct();
  // Stops the shell on a screen (label or number), running its cue; the current screen again
  // does nothing.
  void showScreen(std::string_view label) override;
  void showScreen(int screen);
  // The label of the current screen, "" on screens without one.
  std::string screenLabel() const;
  // The shell's per-game reset.
  void resetvaribl();
  // Button handlers. Play on the title: clears the saved game, shows the instructions.
  void playNow1();
  // Continue: loads the saved game and shows the room it was left in.
  void loadbtn_fun();
  // Next on the instructions: room 1.
  void nxtpage();
  // Again on the final screen: resets the whole game and returns to the title.
  void playNow();

  // --- Room navigation (navigation.cpp) ---
  void roomEntry(int screen);
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();
  // The once-per-game set-up; does nothing once `once` is true.
  void coomonfunscalls();
  // Whether this game's set-up has run (a room was entered).
  bool once() const { return once_; }
  // The arrows' targets on the room shown: `Rstr` right, `Tstr` left ("" for none).
  const std::string& Rstr() const { return Rstr_; }
  const std::string& Tstr() const { return Tstr_; }

 private:
  void attachScreenCues();
  void startupScreen();
  void titleScreen();
  void instructionsScreen();
  void finalScreen();
  void armRateButton();
  void armStartup(View& startup);
  void armRoomViews();

  View& root_;
  Platform& platform_;
  MyVar& state_;
  ShellRecord saved_;
  InputLock lock_;
  PlayClock clock_;
  SoundMenu sound_;
  std::unique_ptr<AreaSteps> steps_;
  bool once_ = false;
  std::string Rstr_, Tstr_;
  ViewRef armedTmt_;  // the clock of the room screens, once its views are set up
};

}  // namespace sr::shell
