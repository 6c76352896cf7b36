#include "clue_commands.h"

#include <string>

#include "inventory/clue_viewer.h"

namespace sr::play {

namespace {

int pageOf(const std::string& word) {
  const std::string usage = "usage: clue PAGE (" + std::to_string(inventory::kFirstCluePage) +
                            ".." + std::to_string(inventory::kLastCluePage) + ")";
  if (word.empty() || word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError(usage);
  int page = std::stoi(word);
  if (page < inventory::kFirstCluePage || page > inventory::kLastCluePage)
    throw CommandError(usage);
  return page;
}

// Whether the overlay of that name shows a page.
bool isOpen(Driver& driver, const char* overlay) {
  View* v = driver.stage().root() ? driver.stage().root()->child(overlay) : nullptr;
  return v && v->currentFrame() != 1;
}

}  // namespace

bool clueCommand(const std::string& name, const std::vector<std::string>& args, Driver& driver) {
  if (name == "clue") {
    if (args.size() != 1) throw CommandError("usage: clue PAGE");
    driver.tap(driver.reachable(inventory::clueSymbol(pageOf(args[0])) + "/mc"));
    return true;
  }
  if (name == "close") {
    if (!args.empty()) throw CommandError("'close' takes 0 argument(s)");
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
