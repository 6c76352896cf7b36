#include "inventory_commands.h"

#include <string>

#include "arguments.h"
#include "inventory/bar_layout.h"
#include "inventory/inventory.h"
#include "state/my_var.h"
#include "state/state_list.h"

namespace sr::play {

namespace {

// Virtual time a scroll may take before the runner gives up on it.
constexpr double kScrollLimitMs = 2000;
// Pages of the strip.
constexpr int kPages = static_cast<int>(-inventory::kLastPageY / inventory::kPageStep) + 1;

int itemId(const std::string& name, const std::vector<std::string>& args) {
  expectArgs(name, args, 1, 1);
  return wholeNumber(name, args[0], 1, MyVar::total, "an item id");
}

// Presses one of the bar's arrows as a player would and waits for the scroll to end.
void scroll(Driver& driver, const char* arrow) {
  driver.tap(driver.reachable("pannals/" + std::string(arrow)));
  Stage& stage = driver.stage();
  const Micros limit = stage.scheduler().now() + millis(kScrollLimitMs);
  while (stage.inputLocked() && stage.scheduler().now() < limit) {
    stage.scheduler().advanceTo(stage.scheduler().nextTickTime());
  }
}

// Scrolls until the icon stands in the bar's window, then taps it.
void tapItem(inventory::Bar& bar, Driver& driver, int id) {
  View* icon = inventory::itemIcon(bar, id);
  if (!icon) throw CommandError("the inventory bar is not on screen");
  if (!contains(bar.state().array, id)) {
    throw CommandError("item " + std::to_string(id) + " is not in the inventory bar");
  }
  const View& strip = *icon->parent();
  for (int pages = 0; pages <= 2 * kPages; ++pages) {
    double x = 0, y = 0;
    icon->localToGlobal(x, y);
    const char* arrow = y < inventory::kWindowTop                              ? "Down_Arr"
                        : y > inventory::kWindowTop + inventory::kWindowHeight ? "Up_Arr"
                                                                               : nullptr;
    if (!arrow) break;
    double before = strip.y;
    scroll(driver, arrow);
    if (strip.y == before) break;  // the bar cannot go further (or input is locked)
  }
  driver.tap(driver.reachable("pannals/md" + std::to_string(id)));
}

}  // namespace

bool inventoryCommand(const std::string& name, const std::vector<std::string>& args,
                      inventory::Bar& bar, Driver& driver) {
  if (name != "item" && name != "select") return false;
  int id = itemId(name, args);
  if (name == "select" && inventory::isSelected(bar, id)) return true;
  tapItem(bar, driver, id);
  return true;
}

}  // namespace sr::play
