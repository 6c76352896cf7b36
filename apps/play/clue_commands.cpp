/*
 * Carries out the overlay commands by tapping the views a player would tap, so a spot or button
 * that cannot be reached fails the command.
 */
#include "clue_commands.h"

#include <string>

#include "arguments.h"
#include "inventory/clue_viewer.h"

namespace sr::play {

namespace {

// Whether the overlay of that name shows a page.
bool isOpen(Driver& driver, const char* overlay) {
  // Frame 1 counts as closed, and so does a missing root or overlay.
  View* v = driver.stage().root() ? driver.stage().root()->child(overlay) : nullptr;
  return v && v->currentFrame() != 1;
}

}  // namespace

bool clueCommand(const std::string& name, const std::vector<std::string>& args, Driver& driver) {
  if (name == "clue") {
    expectArgs(name, args, 1, 1);
    int page = wholeNumber(name, args[0], inventory::kFirstCluePage, inventory::kLastCluePage,
                           "a clue page");
    driver.tap(driver.reachable(inventory::clueSymbol(page) + "/mc"));
    return true;
  }
  if (name == "close") {
    expectArgs(name, args, 0, 0);
    // The viewer is asked first, so with both overlays open one `close` taps only the viewer's
    // button.
    if (isOpen(driver, "panel1")) {
      driver.tap(driver.reachable("panel1/close_btn"));
    } else if (isOpen(driver, "panel")) {
      driver.tap(driver.reachable("panel/close_btn"));
    } else {
      throw CommandError("close: neither the clue viewer nor the inspection panel is open");
    }
    return true;
  }
  return false;
}

}  // namespace sr::play
