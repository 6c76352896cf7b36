#pragma once
// The runner's commands in the rooms.
#include <string>
#include <vector>

#include "driver.h"
#include "shell/ads.h"

namespace sr::play {

// Runs a room command; false when `name` is not one.
//   hotspot K   tap hotspot d<K> of the room on screen
//   back        tap the open room's back button Down_btn
//   take ID     press the reachable pickup spot holding item ID (3 for a piece)
//   dial I [N]  tap dial d<I> of the open dial lock, N times (once by default)
bool roomCommand(const std::string& name, const std::vector<std::string>& args, shell::Ads& shell,
                 Driver& driver);

}  // namespace sr::play
