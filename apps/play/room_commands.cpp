/*
 * Carries out the commands for the room on screen by finding a view and tapping it. A hotspot is
 * looked up by its name in the room, while pickup spots and dials are searched for through the
 * view tree and must match exactly one reachable view. Failures leave as a CommandError, and false
 * is returned only for a name that belongs to no command here.
 */
#include "room_commands.h"

#include <functional>

#include "arguments.h"
#include "rooms/pickup_spot.h"

namespace sr::play {

namespace {

// The room frame on screen, or an error.
View& roomFrame(shell::Ads& shell) {
  View* frame = shell.view().child("room");
  // A frame without a "dor" child is treated as no room, so callers can use that child without a
  // check.
  if (!frame || !frame->child("dor")) throw CommandError("no room on screen");
  return *frame;
}

bool reachable(Driver& driver, View& v) {
  double x, y;
  return driver.stage().reachablePoint(v, x, y);
}

// Every view under `top` that `keep` accepts and a finger could touch now.
std::vector<View*> reachableUnder(Driver& driver, View& top,
                                  const std::function<bool(View&)>& keep) {
  // Walks the tree with its own stack, `top` included. The order of the results does not matter,
  // because theOne() accepts a single match only.
  std::vector<View*> found;
  std::vector<View*> stack{&top};
  while (!stack.empty()) {
    View* v = stack.back();
    stack.pop_back();
    // The cheaper test comes first, so the stage is asked only about views that match.
    if (keep(*v) && reachable(driver, *v)) found.push_back(v);
    for (const auto& c : v->children()) stack.push_back(c.get());
  }
  return found;
}

View& theOne(const std::vector<View*>& found, const std::string& what) {
  if (found.empty()) throw CommandError(what + " is not reachable");
  if (found.size() > 1) throw CommandError(what + " is ambiguous");
  return *found.front();
}

void hotspot(const std::vector<std::string>& args, shell::Ads& shell, Driver& driver) {
  expectArgs("hotspot", args, 1, 1);
  int k = wholeNumber("hotspot", args[0], 1, 99);
  View* d = roomFrame(shell).child("dor")->child("d" + std::to_string(k));
  if (!d) throw CommandError("the room has no hotspot d" + std::to_string(k));
  // The tap itself fails if the hotspot exists but cannot be touched.
  driver.tap(*d);
}

void take(const std::vector<std::string>& args, shell::Ads& shell, Driver& driver) {
  expectArgs("take", args, 1, 1);
  int id = wholeNumber("take", args[0], 1, MyVar::total);
  auto holds = [id](View& v) {
    auto* tag = v.behaviour<rooms::PickupTag>();
    // A tagged view with no press handler is passed over, as a touch there would take nothing.
    return tag && tag->item == id && v.hasHandler(TouchKind::Press);
  };
  driver.tap(theOne(reachableUnder(driver, shell.view(), holds),
                    "a pickup spot of item " + std::to_string(id)));
}

void dial(const std::vector<std::string>& args, shell::Ads& shell, Driver& driver) {
  expectArgs("dial", args, 1, 2);
  int i = wholeNumber("dial", args[0], 1, 9);
  int times = args.size() == 2 ? wholeNumber("dial", args[1], 1, 999) : 1;
  std::string name = "d" + std::to_string(i);
  // A dial is a child of an open zoom content, not a hotspot of the manager.
  auto isDial = [&name](View& v) {
    // Hotspots use the same "d" names, so the parent's name tells the two apart.
    return v.name() == name && v.parent() && v.parent()->name() == "zoom";
  };
  View& d = theOne(reachableUnder(driver, roomFrame(shell), isDial), "dial " + name);
  // The dial is found once and tapped again and again with no virtual time in between, so its view
  // has to outlive its own tap handlers. Each tap looks for a reachable point anew.
  for (int n = 0; n < times; ++n) driver.tap(d);
}

}  // namespace

bool roomCommand(const std::string& name, const std::vector<std::string>& args, shell::Ads& shell,
                 Driver& driver) {
  if (name == "hotspot") {
    hotspot(args, shell, driver);
  } else if (name == "back") {
    expectArgs("back", args, 0, 0);
    driver.tap(*roomFrame(shell).child("Down_btn"));
  } else if (name == "take") {
    take(args, shell, driver);
  } else if (name == "dial") {
    dial(args, shell, driver);
  } else {
    return false;
  }
  return true;
}

}  // namespace sr::play
