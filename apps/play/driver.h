#pragma once
// Touch and time as a player gives them, for the runner's commands.
#include <stdexcept>
#include <string>

#include "engine/stage.h"

namespace sr::play {

// A command that cannot be carried out; the runner reports it with its line number.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(Stage& stage) : stage_(stage) {}
  Stage& stage() { return stage_; }

  void waitMs(double ms);
  // Advances until input is unlocked and nothing moves or waits; fails after 120 s.
  void settle();
  // The one reachable view that a `/` path names, or a CommandError.
  View& reachable(const std::string& path);
  // Presses and releases a finger on a reachable point of the view.
  void tap(View& view);
  void tapAt(double x, double y);

 private:
  Stage& stage_;
};

}  // namespace sr::play
