#pragma once
// The game started headless on a memory store, with helpers to touch and wait as a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "backends/headless/headless_platform.h"
#include "engine/stage.h"
#include "game/game.h"
#include "game/game_area_steps.h"
#include "platform/memory_store.h"
#include "shell/ads.h"

namespace sr::testing {

// Virtual time from the start of the app until the title screen shows (5000 ms, then the
// start-up sequence's animation), with room to spare.
inline constexpr double kToTitleMs = 14'000;

// The areas' steps of the game, but for those named: each of these only tells `instead` its
// name when the shell asks for it.
class StandInSteps final : public game::GameAreaSteps {
 public:
  using Instead = std::function<void(const std::string& step)>;
  StandInSteps(inventory::Bar& bar, services::Services& services, std::set<std::string> named,
               Instead instead)
      : GameAreaSteps(bar, services), named_(std::move(named)), instead_(std::move(instead)) {}

#define SR_STAND_IN(step)      \
  void step() override {       \
    if (named_.count(#step)) { \
      instead_(#step);         \
    } else {                   \
      GameAreaSteps::step();   \
    }                          \
  }
  SR_STAND_IN(setUpAds)
  SR_STAND_IN(setUpRating)
  SR_STAND_IN(setUpVideo)
  SR_STAND_IN(watchConnectivity)
  SR_STAND_IN(watchLifecycle)
  SR_STAND_IN(preloadInterstitialAd)
  SR_STAND_IN(requestVideo)
  SR_STAND_IN(showPendingInterstitial)
  SR_STAND_IN(showRatingsPageNow)
  SR_STAND_IN(destroyAd)
  SR_STAND_IN(showSmartBanner)
  SR_STAND_IN(armHintButton)
  SR_STAND_IN(layOutBar)
  SR_STAND_IN(BtextFun)
  SR_STAND_IN(inventrys)
  SR_STAND_IN(clearSelection)
#undef SR_STAND_IN

 private:
  std::set<std::string> named_;
  Instead instead_;
};

// A memory store whose forced writes can fail and that another instance can take over.
class TestStore final : public MemoryStore {
 public:
  bool flush() override { return keeps; }
  bool supersededElsewhere() const override { return superseded; }
  void takeOver() override { ++takeOvers; }

  bool keeps = true;
  bool superseded = false;
  int takeOvers = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { platform.attachClock(stage.scheduler()); }

  // Each new shell gets the game's steps with stand-ins for those named.
  void standIn(std::set<std::string> named, StandInSteps::Instead instead) {
    game.extraPlugIn = [this, named, instead](shell::Ads& a) {
      a.useSteps(std::make_unique<StandInSteps>(game.bar(), game.services(), named, instead));
    };
  }

  // Starts the app (again) on the same store and platform.
  shell::Ads& start() { return game.start(stage, platform.platform()); }
  shell::Ads& shell() { return game.shell(); }
  MyVar& state() { return game.state(); }
  View& root() { return *stage.root(); }

  // The one view at a path of names under the shell.
  View& view(const std::string& path) {
    View* v = root().find(path);
    if (!v) ADD_FAILURE() << "no view " << path;
    return *v;
  }
  bool exists(const std::string& path) { return root().find(path) != nullptr; }
  // Presses and releases a finger on the view, as a player would; false if it is out of reach.
  bool touch(const std::string& path) {
    double x, y;
    if (!stage.reachablePoint(view(path), x, y)) return false;
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    return true;
  }
  void advanceMs(double ms) { stage.scheduler().advanceBy(millis(ms)); }
  void seconds(int n) { advanceMs(1000.0 * n); }

  std::string screen() { return shell().screenLabel(); }
  int screenNumber() { return root().currentFrame(); }

  // The usual ways into a game.
  void toTitle() {
    start();
    advanceMs(kToTitleMs);
  }
  void toFirstRoom() {
    toTitle();
    touch("play_btn");
    touch("next_btn");
  }

  // How often the sound service was asked for `call` ("play Button", "loop bgSound", "stopAll
  // fade").
  long soundCalls(const std::string& call) {
    const auto& calls = platform.sound().calls();
    return std::count(calls.begin(), calls.end(), call);
  }

  Game game;
  Stage stage{game.library(), game.art()};
  TestStore store;
  HeadlessPlatform platform{HeadlessOptions{}, store};
};

}  // namespace sr::testing
