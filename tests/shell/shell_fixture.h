#pragma once
// The game started headless on a memory store, with helpers to touch and wait as a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/memory_store.h"
#include "platform/stage.h"
#include "shell/ads.h"
#include "game/game.h"

namespace sr::testing {

// Virtual time from the start of the app until the title screen shows (5000 ms, then the
// start-up sequence's animation), with room to spare.
inline constexpr double kToTitleMs = 14'000;

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { platform.attachClock(stage.scheduler()); }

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

  // How often the sound service was asked for `call` ("play Button", "loop bgSound", "stopAll fade").
  long soundCalls(const std::string& call) {
    const auto& calls = platform.sound().calls();
    return std::count(calls.begin(), calls.end(), call);
  }

  Game game;
  Stage stage{game.library(), game.art()};
  MemoryStore store;
  HeadlessPlatform platform{HeadlessOptions{}, store};
};

}  // namespace sr::testing
