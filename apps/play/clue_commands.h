#pragma once
// The runner's commands for the overlays: `clue P` taps the reachable clue spot of page P,
// `close` closes the clue viewer if it is open, else the inspection panel.
#include <string>
#include <vector>

#include "driver.h"

namespace sr::play {

// Runs an overlay command; false when `name` is not one.
bool clueCommand(const std::string& name, const std::vector<std::string>& args, Driver& driver);

}  // namespace sr::play
