#pragma once
// A player tapping anywhere: seeded random play of the whole game, headless, checking after
// every step what must always hold (the bar, the open zoom view, the input lock, the screen,
// and that every discarded view is gone with its handlers). The soak tool and the random-play
// test run it; the softlock check takes the records it saves.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "backends/headless/headless_platform.h"
#include "engine/stage.h"
#include "game/game.h"
#include "platform/memory_store.h"

namespace sr::soak {

// One run: its seed, whether the platform offers ad and rating services, how many steps.
struct SeededRun {
  std::uint32_t seed;
  bool servicesOffered;
  long long steps;
  bool drawEveryTick = false;  // record the picture at each display tick, as a screen would
};

// One run of the app, from its launch, on a store that outlives it.
struct App {
  App(KeyValueStore& store, bool servicesOffered, bool networkOn);

  Game game;
  Stage stage{game.library(), game.art()};
  HeadlessPlatform platform;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(const SeededRun& run) : run_(run), rng_(run.seed) {}

  // Called with the store each time the game has saved progress (it went to the background).
  std::function<void(const KeyValueStore& store, long long step)> onSaved;

  // Plays the run; returns "" or what went wrong, with the step and the last actions.
  std::string play();

  // Virtual time played so far, and the longest the input lock stayed on while the game had
  // the screen.
  double playedMs() const { return playedMs_; }
  double longestLockMs() const { return longestLockMs_; }
  // The last actions, newest last.
  const std::deque<std::string>& lastActions() const { return last_; }

 private:
  Stage& stage() { return app_->stage; }
  MyVar& state() { return app_->game.state(); }
  HeadlessPlatform& platform() { return app_->platform; }

  int roll(int n);
  double coordinate(double limit);
  void log(const std::string& action);
  void act();
  void tapTouchable();
  std::string key(const View& v);
  void tapAt(double x, double y, double ux, double uy);
  void tapNamed(const char* name);
  void randomWait();
  void waitMs(double ms);
  void background();
  void saveAndContinue();
  void launch();
  std::string violation();
  std::string barViolation();
  std::string zoomViolation(int screen);
  std::string viewViolation();
  std::string report(const std::string& fault);

  SeededRun run_;
  std::mt19937 rng_;
  MemoryStore store_;
  bool networkOn_ = true;
  std::unique_ptr<App> app_;
  std::deque<std::string> last_;
  std::map<std::string, int> taps_;  // taps so far by view
  double lockedMs_ = 0;
  double longestLockMs_ = 0;
  double playedMs_ = 0;
  long long step_ = 0;
};

}  // namespace sr::soak
