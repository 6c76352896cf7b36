#pragma once
// What the rooms' blocks, managers and twins reach in the game: the state, the inventory bar,
// the input lock, sound and the screens. One `Context` serves every run of the game; each new
// shell is attached to it. Handlers capture it when their symbols are registered.
#include <string>
#include <string_view>

#include "inventory/bar.h"
#include "shell/shell_parts.h"
#include "state/my_var.h"

namespace sr::rooms {

class Context {
 public:
  explicit Context(inventory::Bar& bar) : bar_(bar) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // A new run: its shell's parts.
  void attach(const shell::ShellParts& parts) { shell_.attach(parts); }

  inventory::Bar& bar() { return bar_; }
  MyVar& state();
  // The bar icon `md<id>`, or null; whether item `id` is the selected item (its icon shows
  // frame 2).
  View* icon(int id);
  bool selected(int id);
  void lockInput();
  void unlockInput();
  void playSound(const std::string& name);
  void showScreen(std::string_view label);
  // Says a name to the player (the announcer service).
  void announce(const std::string& text);

 private:
  inventory::Bar& bar_;
  shell::AttachedShell shell_;
};

}  // namespace sr::rooms
