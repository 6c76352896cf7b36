// The app's lifecycle: saving, pausing and freezing a break in the background, on every
// processor architecture, and all of it undone on return.
#include <gtest/gtest.h>

#include "services/ad_break.h"
#include "services_fixture.h"

namespace sr::testing {
namespace {

using AppLifecycle = ServicesTest;

// Changes the architecture alone and leaves every other option at its default, so a difference
// between passes can come only from that.
HeadlessOptions on(const char* architecture) {
  HeadlessOptions o;
  o.architecture = architecture;
  return o;
}

// The save on deactivation once depended on the device reporting "ARM"; it must not.
TEST_F(AppLifecycle, EveryArchitectureSavesPausesAndComesBack) {
  for (const char* arch : {"ARM", "x86_64", "wasm32"}) {
    SCOPED_TRACE(arch);
    // Without this, the save from the previous architecture would satisfy the size check even if
    // this one saved nothing.
    store.clear();
    usePlatform(on(arch));
    toFirstRoom();
    fakes().dismiss();
    advanceMs(5000);
    fakes().lifecycle().deactivate();
    EXPECT_GT(store.size(), 0u);
    // The saved value is the screen number: the first room is screen 4.
    EXPECT_EQ(store.get("lastFrame"), StoreValue(4LL));
    EXPECT_TRUE(shell().clock().timedeactive());
    EXPECT_FALSE(music());
    EXPECT_EQ(fakes().sound().lastStop(), Stop::Fade) << "the music fades out";
    const int played = shell().saved().timerunss;
    // Thirty seconds in the background must add nothing to the played time; the three seconds
    // after the return must add exactly 3.
    advanceMs(30'000);
    EXPECT_EQ(shell().saved().timerunss, played);

    fakes().lifecycle().activate();
    EXPECT_FALSE(shell().clock().timedeactive());
    EXPECT_TRUE(music());
    EXPECT_TRUE(fakes().lifecycle().keptAwake());
    advanceMs(3000);
    EXPECT_EQ(shell().saved().timerunss, played + 3);
  }
}

TEST_F(AppLifecycle, TheBackgroundBeforeAnyRoomSavesNothing) {
  // Neither the title nor the instructions screen is a room, so both deactivations must leave the
  // store empty and the clock unpaused.
  toTitle();
  fakes().lifecycle().deactivate();
  fakes().lifecycle().activate();
  ASSERT_TRUE(touch("play_btn"));  // on the instructions screen now
  fakes().lifecycle().deactivate();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(shell().clock().timedeactive());
}

TEST_F(AppLifecycle, TheBackKeyKeepsItsDefaultAndTheDeactivationSaves) {
  toFirstRoom();
  // True means the key's default action was kept. That action sends the app to the background, and
  // the deactivation does the saving.
  EXPECT_TRUE(fakes().lifecycle().pressKey(kBackKey));
  EXPECT_FALSE(fakes().lifecycle().active());
  EXPECT_GT(store.size(), 0u);
}

TEST_F(AppLifecycle, ABreakIsFrozenInTheBackgroundOnlyUpToItsFrame88) {
  struct Case {
    int frame;
    bool frozen;
  } cases[] = {{40, true}, {88, true}, {95, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    toFirstRoom();
    fakes().dismiss();
    advanceMs(300'000);
    View& holder = view("nMc");
    ASSERT_EQ(holder.currentLabel(), "adv");
    View& ins = view("nMc/ins");
    while (ins.currentFrame() < c.frame) ticks(1);
    fakes().lifecycle().deactivate();
    EXPECT_EQ(game.services().breaks.adStatus, c.frozen);
    // Thirty ticks from frame 95 can carry the break to its end, which removes the ins view, so
    // `ins` is read only in the frozen branch.
    ticks(30);
    if (c.frozen) {
      EXPECT_EQ(ins.currentFrame(), c.frame);
      EXPECT_TRUE(stage.inputLocked());
      fakes().lifecycle().activate();
      EXPECT_FALSE(game.services().breaks.adStatus);
      // One tick moves one frame, so the break resumes exactly where it stopped, with nothing
      // skipped or replayed.
      ticks(1);
      EXPECT_EQ(ins.currentFrame(), c.frame + 1);
    } else {
      fakes().lifecycle().activate();
    }
    // A full break's worth of ticks is enough to finish from whichever frame the case stopped on.
    ticks(services::kBreakFrames);
    EXPECT_EQ(holder.currentLabel(), "ends");
    EXPECT_FALSE(stage.inputLocked());
  }
}

// A save that is not kept is told once a run, on the next screen, by a notice that takes no
// touch; a game another instance has taken over shows its card when it comes back, which
// takes every touch but its button's.
TEST_F(AppLifecycle, AFailedSaveAndAGameTakenOverAreToldOnReturn) {
  toFirstRoom();
  fakes().dismiss();
  store.keeps = false;
  for (int round = 0; round < 2; ++round) {
    fakes().lifecycle().deactivate();
    fakes().lifecycle().activate();
    ticks(2);
    EXPECT_EQ(view("savenote").currentFrame(), round == 0 ? 4 : 150) << round;
    EXPECT_TRUE(touch("Right_btn")) << "the notice blocks nothing";
    ticks(200);
  }
  EXPECT_FALSE(view("takenover").visible);

  store.superseded = true;
  fakes().lifecycle().deactivate();
  fakes().lifecycle().activate();
  EXPECT_TRUE(view("takenover").visible);
  EXPECT_FALSE(music());
  EXPECT_FALSE(touch("Left_btn")) << "the card covers the game";
  EXPECT_TRUE(touch("here_btn"));
  EXPECT_EQ(store.takeOvers, 1);
}

}  // namespace
}  // namespace sr::testing
