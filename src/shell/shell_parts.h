#pragma once
// The parts of the shell of the run under way, as the game hands them to the areas: the root
// view with the screens, the platform, the game's state and the shell's small parts.
#include "platform/platform.h"
#include "platform/view.h"
#include "shell/input_lock.h"
#include "shell/play_clock.h"
#include "shell/sound_menu.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace sr::shell {

struct ShellParts {
  View& root;
  Platform& platform;
  MyVar& state;
  InputLock& lock;
  PlayClock& clock;
  SoundMenu& sound;
  ShellRecord& saved;
  const bool& once;  // the once-per-game set-up has run: a room was entered in this game
};

}  // namespace sr::shell
