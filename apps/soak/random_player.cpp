#include "random_player.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "engine/canvas.h"
#include "inventory/bar_layout.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "rooms/hotspot_manager.h"
#include "shell/screens.h"
#include "state/state_list.h"

namespace sr::soak {

namespace {

// Virtual time from the launch until the title screen takes touch, with room to spare.
constexpr double kToTitleMs = 14'000;
// The longest the input lock may stay on while the game has the screen to itself.
constexpr double kLongestLockMs = 10'000;
// Waits run in slices this long, so the lock is watched while time passes.
constexpr double kSliceMs = 100;
// Spacing of the grid of stage points whose hit tests give the views that take touch; the grid
// moves by a random offset each time, so over many steps small views are found too.
constexpr double kGridStep = 40;

bool takesTouch(const View* v) {
  for (; v; v = v->parent()) {
    if (v->hasHandler(TouchKind::Press) || v->hasHandler(TouchKind::Tap)) return true;
  }
  return false;
}

std::string point(double x, double y) {
  std::ostringstream s;
  s << static_cast<int>(x) << ' ' << static_cast<int>(y);
  return s.str();
}

std::string toDisplay(const ListElement& v) {
  if (const long long* n = std::get_if<long long>(&v)) return std::to_string(*n);
  return '"' + std::get<std::string>(v) + '"';
}

std::size_t treeSize(const View& v) {
  std::size_t n = 1;
  for (const auto& c : v.children()) n += treeSize(*c);
  return n;
}

}  // namespace

App::App(KeyValueStore& store, bool servicesOffered, bool networkOn)
    : platform(HeadlessOptions{.servicesOffered = servicesOffered, .networkOn = networkOn}, store) {
  platform.attachClock(stage.scheduler());
  game.start(stage, platform.platform());
  platform.lifecycle().invoke();
}

void RandomPlayer::launch() {
  app_.reset();
  app_ = std::make_unique<App>(store_, run_.servicesOffered, networkOn_);
  if (run_.drawEveryTick) {
    app_->stage.scheduler().onTick([this] {
      Canvas canvas;
      stage().render(canvas);
    });
  }
}

std::string RandomPlayer::play() {
  launch();
  waitMs(kToTitleMs);
  lockedMs_ = 0;
  tapNamed("play_btn");
  tapNamed("next_btn");
  for (step_ = 1; step_ <= run_.steps; ++step_) {
    std::string fault;
    try {
      act();
      if (!stage().inputLocked()) lockedMs_ = 0;
      fault = violation();
    } catch (const std::exception& e) {
      fault = std::string("exception: ") + e.what();
    }
    if (!fault.empty()) return report(fault);
  }
  return "";
}

int RandomPlayer::roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
double RandomPlayer::coordinate(double limit) {
  return std::uniform_real_distribution<double>(0, limit)(rng_);
}

void RandomPlayer::log(const std::string& action) {
  last_.push_back(action);
  if (last_.size() > 20) last_.pop_front();
}

// One step of a player: mostly touch, now and then time, the app's events or a restart.
void RandomPlayer::act() {
  if (platform().adOnScreen()) {
    // The ad covers the game: the player closes it or waits.
    if (roll(2) == 0) {
      log("dismiss");
      platform().dismiss();
    } else {
      randomWait();
    }
    return;
  }
  if (!platform().lifecycle().active()) {
    if (roll(2) == 0) {
      log("foreground");
      platform().lifecycle().activate();
    } else {
      randomWait();
    }
    return;
  }
  int r = roll(100);
  if (r < 50) {
    tapTouchable();
  } else if (r < 68) {
    double x = coordinate(Stage::kWidth), y = coordinate(Stage::kHeight);
    log("tapxy " + point(x, y));
    tapAt(x, y, x, y);
  } else if (r < 74) {
    double x = coordinate(Stage::kWidth), y = coordinate(Stage::kHeight);
    double ux = coordinate(Stage::kWidth), uy = coordinate(Stage::kHeight);
    log("press " + point(x, y) + ", release " + point(ux, uy));
    tapAt(x, y, ux, uy);
  } else if (r < 90) {
    randomWait();
  } else if (r < 94) {
    background();
  } else if (r < 99) {
    networkOn_ = !networkOn_;
    log(networkOn_ ? "online" : "offline");
    platform().network().setAllActive(networkOn_);
  } else {
    saveAndContinue();
  }
}

// A tap on a view that takes touch, picked from a grid of hit tests, at a point of it that a
// finger reaches.
void RandomPlayer::tapTouchable() {
  std::vector<View*> found;
  std::vector<std::pair<double, double>> at;
  std::set<View*> seen;
  double dx = coordinate(kGridStep), dy = coordinate(kGridStep);
  for (double y = dy; y < Stage::kHeight; y += kGridStep) {
    for (double x = dx; x < Stage::kWidth; x += kGridStep) {
      View* v = stage().hitTest(x, y);
      if (!v || !takesTouch(v) || !seen.insert(v).second) continue;
      found.push_back(v);
      at.emplace_back(x, y);
    }
  }
  if (found.empty()) {
    randomWait();
    return;
  }
  // Half of the time the view tapped least so far, so that play reaches new places.
  std::size_t i = static_cast<std::size_t>(roll(static_cast<int>(found.size())));
  if (roll(2) == 0) {
    for (std::size_t j = 0; j < found.size(); ++j) {
      if (taps_[key(*found[j])] < taps_[key(*found[i])]) i = j;
    }
  }
  ++taps_[key(*found[i])];
  auto [x, y] = at[i];
  stage().reachablePoint(*found[i], x, y);
  log("tapxy " + point(x, y) + "  # " + found[i]->name());
  tapAt(x, y, x, y);
}

// A view as the tap counts know it: its screen, parent and name.
std::string RandomPlayer::key(const View& v) {
  return std::to_string(stage().root()->currentFrame()) + ":" +
         (v.parent() ? v.parent()->name() + "/" : "") + v.name();
}

void RandomPlayer::tapAt(double x, double y, double ux, double uy) {
  stage().pointerDown(x, y);
  stage().pointerUp(ux, uy);
}

void RandomPlayer::tapNamed(const char* name) {
  View* v = stage().root()->find(name);
  double x, y;
  if (!v || !stage().reachablePoint(*v, x, y)) return;
  log(std::string("tap ") + name);
  tapAt(x, y, x, y);
}

void RandomPlayer::randomWait() {
  int ms = roll(1501);
  log("wait " + std::to_string(ms));
  waitMs(ms);
}

// Advances the clock, timing how long the lock stays on while the game has the screen (an ad
// on screen or the app in the background hold it up as they should).
void RandomPlayer::waitMs(double ms) {
  for (double left = ms; left > 0; left -= kSliceMs) {
    double slice = std::min(left, kSliceMs);
    stage().scheduler().advanceBy(millis(slice));
    playedMs_ += slice;
    bool heldUp = platform().adOnScreen() || !platform().lifecycle().active();
    if (!stage().inputLocked()) {
      lockedMs_ = 0;
    } else if (!heldUp) {
      lockedMs_ += slice;
      longestLockMs_ = std::max(longestLockMs_, lockedMs_);
    }
  }
}

// The app goes to the background: the game saves its progress.
void RandomPlayer::background() {
  log("background");
  platform().lifecycle().deactivate();
  if (onSaved && store_.size() > 0) onSaved(store_, step_);
}

// Progress saved on the way out, then the app launched anew on the same store and Continue.
void RandomPlayer::saveAndContinue() {
  background();
  log("restart");
  launch();
  waitMs(kToTitleMs);
  lockedMs_ = 0;
  tapNamed("loadbtn");
}

// What must hold after every step; "" when it all does.
std::string RandomPlayer::violation() {
  std::ostringstream out;
  int screen = stage().root()->currentFrame();
  if (screen < 1 || screen > shell::kScreens || screen == 11) {
    out << "screen " << screen << " is none of the game's";
  } else if (lockedMs_ > kLongestLockMs) {
    out << "input locked for " << lockedMs_ << " ms in a row";
  }
  if (!out.str().empty()) return out.str();
  if (std::string views = viewViolation(); !views.empty()) return views;
  if (std::string bar = barViolation(); !bar.empty()) return bar;
  return zoomViolation(screen);
}

// Every view alive is in the tree: a discarded view went, and its handlers with it.
std::string RandomPlayer::viewViolation() {
  const std::size_t inTree = treeSize(*stage().root());
  if (View::alive() == inTree) return "";
  return std::to_string(View::alive() - inTree) + " discarded views are still alive";
}

// The bar holds distinct item ids; each held item's icon stands on its slot (off the bar only
// while a take's flight holds the lock), every other icon is out of the bar, and at most one
// icon, of a held item, shows as selected.
std::string RandomPlayer::barViolation() {
  std::ostringstream out;
  std::set<long long> held;
  for (const ListElement& e : state().array) {
    const long long* id = std::get_if<long long>(&e);
    if (!id || *id < 1 || *id > MyVar::total || !held.insert(*id).second) {
      out << "the bar holds an entry that is no new item id in 1.." << MyVar::total << ":";
      for (const ListElement& f : state().array) out << ' ' << toDisplay(f);
      return out.str();
    }
  }
  if (!inventory::itemIcon(app_->game.bar(), 1)) return "";  // the bar is not on screen
  const bool settled = !stage().inputLocked();
  int selected = 0;
  for (int id = 1; id <= MyVar::total; ++id) {
    View* icon = inventory::itemIcon(app_->game.bar(), id);
    bool holds = held.count(id) > 0;
    if (!icon) {
      if (holds) out << "held item " << id << " has no icon md" << id;
    } else if (icon->currentFrame() == 2 && (!holds || ++selected > 1)) {
      out << "icon md" << id << (holds ? " is a second selected icon" : " selected, not held");
    } else if (holds && icon->x == inventory::kParkedX) {
      out << "held item " << id << " has its icon parked off the bar";
    } else if (!holds && settled && icon->x != inventory::kParkedX) {
      out << "icon md" << id << " of an item not held stands at " << point(icon->x, icon->y);
    }
    if (!out.str().empty()) return out.str();
  }
  for (std::size_t slot = 0; settled && slot < state().array.size(); ++slot) {
    View* icon = inventory::itemIcon(app_->game.bar(), static_cast<int>(num(state().array, slot)));
    View* marker = inventory::slotMarker(app_->game.bar(), slot);
    if (icon && marker && (icon->x != marker->x || icon->y != marker->y)) {
      out << "icon " << icon->name() << " stands at " << point(icon->x, icon->y) << ", not on slot "
          << slot << " at " << point(marker->x, marker->y);
      return out.str();
    }
  }
  return "";
}

std::string RandomPlayer::zoomViolation(int screen) {
  int k = state().TopCount;
  if (k == 0 || !shell::isRoomScreen(screen)) return "";
  View* dor = stage().root()->find("room/dor");
  rooms::Manager* manager = dor ? dor->behaviour<rooms::Manager>() : nullptr;
  if (manager && k >= 1 && k <= hotspotCount(manager->room()) && manager->hotspot(k)) return "";
  std::ostringstream out;
  out << "TopCount " << k << " names no hotspot of the room on screen " << screen;
  return out.str();
}

std::string RandomPlayer::report(const std::string& fault) {
  std::ostringstream out;
  out << fault << "\n  at step " << step_ << ", seed " << run_.seed
      << (run_.servicesOffered ? "" : " (no services)") << "; the last actions:\n";
  for (const std::string& a : last_) out << "    " << a << '\n';
  return out.str();
}

}  // namespace sr::soak
