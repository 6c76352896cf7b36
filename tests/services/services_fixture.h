#pragma once
// The shell's test fixture with the services' needs: a platform of chosen options, the launch
// reported to the app as the runner reports it, display ticks and the fakes' call records.
#include <algorithm>
#include <memory>
#include <string>

#include "../shell/shell_fixture.h"

namespace sr::testing {

class ServicesTest : public ShellTest {
 protected:
  // A platform of other options for the next launch (to script it before the app starts).
  HeadlessPlatform& usePlatform(HeadlessOptions options = {}) {
    own_ = std::make_unique<HeadlessPlatform>(options, store);
    own_->attachClock(stage.scheduler());
    return *own_;
  }
  // The platform the app runs on.
  HeadlessPlatform& fakes() { return own_ ? *own_ : platform; }

  // Starts the app (again, on the same store and platform) and reports its launch. These hide
  // the shell fixture's ways in, which start on its own default platform.
  shell::Ads& launch() {
    shell::Ads& a = game.start(stage, fakes().platform());
    fakes().lifecycle().invoke();
    return a;
  }
  void toTitle() {
    launch();
    advanceMs(kToTitleMs);
  }
  void toFirstRoom() {
    toTitle();
    ASSERT_TRUE(touch("play_btn"));
    ASSERT_TRUE(touch("next_btn"));
    ASSERT_EQ(screen(), "main");
  }
  // Play and Next from the title, then the answer to the banner request of the first room.
  void playFromTitle() {
    ASSERT_TRUE(touch("play_btn"));
    ASSERT_TRUE(touch("next_btn"));
    advanceMs(kFakeAnswerMs);
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.scheduler().advanceTo(stage.scheduler().nextTickTime());
  }
  // How often a fake was asked for exactly `call`.
  static long asked(const CallLog& log, const std::string& call) {
    return std::count(log.calls().begin(), log.calls().end(), call);
  }
  bool music() { return fakes().sound().musicPlaying(); }

 private:
  std::unique_ptr<HeadlessPlatform> own_;
};

}  // namespace sr::testing
