#pragma once
// The runner's commands on the inventory bar.
#include <string>
#include <vector>

#include "driver.h"
#include "inventory/bar.h"

namespace sr::play {

// Runs a bar command; false when `name` is not one.
//   item ID     tap icon md<ID>, scrolling the bar to its page first with the arrows
//   select ID   the same, unless item ID is selected already
bool inventoryCommand(const std::string& name, const std::vector<std::string>& args,
                      inventory::Bar& bar, Driver& driver);

}  // namespace sr::play
