#pragma once
// The parts of the shell of the run under way, as the game hands them to the areas: the root
// view with the screens, the platform, the game's state and the shell's small parts.
#include <optional>
#include <string_view>

#include "engine/fault.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "shell/input_lock.h"
#include "shell/play_clock.h"
#include "shell/sound_menu.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace sr::shell {

// Shows a screen of the shell by its label.
class ScreenFlow {
 public:
  virtual void showScreen(std::string_view label) = 0;

 protected:
  ~ScreenFlow() = default;
};

struct ShellParts {
  View& root;
  Platform& platform;
  MyVar& state;
  InputLock& lock;
  PlayClock& clock;
  SoundMenu& sound;
  ShellRecord& saved;
  const bool& once;  // the once-per-game set-up has run: a room was entered in this game
  ScreenFlow& screens;
};

// The shell parts of the run under way, for an area that serves every run of a game: the game
// attaches each new shell's parts.
class AttachedShell {
 public:
  void attach(const ShellParts& parts) {
    parts_.reset();
    parts_.emplace(parts);
  }
  const ShellParts& parts() const {
    if (!parts_) fault("no shell attached");
    return *parts_;
  }

 private:
  std::optional<ShellParts> parts_;
};

}  // namespace sr::shell
