#pragma once
// The inventory of a game: the bar, the inspection panel and the clue viewer. One `Bar`
// serves every run of the game; each new shell is attached to it, and the bar's run state
// starts afresh.
#include "engine/view.h"
#include "shell/shell_parts.h"

namespace sr::inventory {

class Bar {
 public:
  Bar() = default;
  Bar(const Bar&) = delete;
  Bar& operator=(const Bar&) = delete;

  // A new run: its shell's parts, and no icon tapped yet.
  void attach(const shell::ShellParts& parts) {
    shell_.attach(parts);
    anothermov = {};
  }

  // The run's shell, as the inventory uses it.
  View& view() { return shell_.parts().root; }
  Platform& platform() { return shell_.parts().platform; }
  MyVar& state() { return shell_.parts().state; }
  shell::InputLock& lock() { return shell_.parts().lock; }
  shell::SoundMenu& sound() { return shell_.parts().sound; }
  shell::PlayClock& clock() { return shell_.parts().clock; }
  ShellRecord& saved() { return shell_.parts().saved; }

  // The icon tapped most recently.
  ViewRef anothermov;

 private:
  shell::AttachedShell shell_;
};

}  // namespace sr::inventory
