#include "room_commands.h"

#include <functional>

#include "rooms/pickup_spot.h"

namespace sr::play {

namespace {

int number(const std::string& command, const std::string& arg, int lo, int hi) {
  bool digits =
      !arg.empty() && arg.size() <= 3 && arg.find_first_not_of("0123456789") == std::string::npos;
  int n = digits ? std::stoi(arg) : -1;
  if (n < lo || n > hi) {
    throw CommandError("'" + command + "' needs a number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", not '" + arg + "'");
  }
  return n;
}

void expectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t lo,
                std::size_t hi) {
  if (args.size() < lo || args.size() > hi) {
    throw CommandError("'" + command + "' takes " + std::to_string(lo) +
                       (hi > lo ? " to " + std::to_string(hi) : "") + " argument(s)");
  }
}

// The room frame on screen, or an error.
View& roomFrame(shell::Ads& shell) {
  View* frame = shell.view().child("room");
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
  std::vector<View*> found;
  std::vector<View*> stack{&top};
  while (!stack.empty()) {
    View* v = stack.back();
    stack.pop_back();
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
  int k = number("hotspot", args[0], 1, 99);
  View* d = roomFrame(shell).child("dor")->child("d" + std::to_string(k));
  if (!d) throw CommandError("the room has no hotspot d" + std::to_string(k));
  driver.tap(*d);
}

void take(const std::vector<std::string>& args, shell::Ads& shell, Driver& driver) {
  expectArgs("take", args, 1, 1);
  int id = number("take", args[0], 1, MyVar::total);
  auto holds = [id](View& v) {
    auto* tag = v.behaviour<rooms::PickupTag>();
    return tag && tag->item == id && v.hasHandler(TouchKind::Press);
  };
  driver.tap(theOne(reachableUnder(driver, shell.view(), holds),
                    "a pickup spot of item " + std::to_string(id)));
}

void dial(const std::vector<std::string>& args, shell::Ads& shell, Driver& driver) {
  expectArgs("dial", args, 1, 2);
  int i = number("dial", args[0], 1, 9);
  int times = args.size() == 2 ? number("dial", args[1], 1, 999) : 1;
  std::string name = "d" + std::to_string(i);
  // A dial is a child of an open zoom content, not a hotspot of the manager.
  auto isDial = [&name](View& v) {
    return v.name() == name && v.parent() && v.parent()->name() == "zoom";
  };
  View& d = theOne(reachableUnder(driver, roomFrame(shell), isDial), "dial " + name);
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
