// Sound by name, the music and effects switches, and the options menu.
#include <gtest/gtest.h>

#include "shell/screens.h"
#include "shell_fixture.h"

namespace sr::testing {
namespace {

using SoundMenu = ShellTest;

// The check between the two touches ties the start of the music to leaving the second screen, not
// to play_btn or to the title.
TEST_F(SoundMenu, MusicStartsAtTheFirstRoomNotBefore) {
  toTitle();
  touch("play_btn");
  EXPECT_FALSE(platform.sound().musicPlaying());
  touch("next_btn");
  EXPECT_TRUE(platform.sound().musicPlaying());
}

// Each silence is proved by counting the calls that reach the sound service, while the music is
// asked for directly.
TEST_F(SoundMenu, EffectsOffSilencesEffectsButNotTheMusic) {
  toFirstRoom();
  touch("menubtn");
  ASSERT_TRUE(touch("e_snd"));
  EXPECT_TRUE(shell().sound().ef_mut());
  EXPECT_EQ(view("e_snd").currentFrame(), 2);
  touch("menuclose_btn");
  // The baseline is taken only after the menu is closed, because menubtn played the same sound
  // before the switch was turned. From here an unchanged count means that Right_btn was silent.
  long buttons = soundCalls("play Button");
  touch("Right_btn");
  shell().sound().playSound("object");
  shell().sound().playSound("click");
  EXPECT_EQ(soundCalls("play Button"), buttons);
  // Counts cannot be negative, so a sum of 0 proves that neither sound was played at any time in
  // this test.
  EXPECT_EQ(soundCalls("play object") + soundCalls("play click"), 0);
  EXPECT_TRUE(platform.sound().musicPlaying());
  // On again.
  touch("menubtn");
  touch("e_snd");
  EXPECT_FALSE(shell().sound().ef_mut());
  EXPECT_EQ(view("e_snd").currentFrame(), 1);
}

TEST_F(SoundMenu, MusicOffStopsEverySoundAndOnStartsItFromTheBeginning) {
  toFirstRoom();
  touch("menubtn");
  // Entering the game may already have stopped sounds, so the test looks for one more stop and not
  // for a fixed number.
  long stops = soundCalls("stopAll now");
  ASSERT_TRUE(touch("bg_snd"));
  EXPECT_TRUE(shell().sound().bg_mut());
  EXPECT_EQ(view("bg_snd").currentFrame(), 2);
  EXPECT_EQ(soundCalls("stopAll now"), stops + 1) << "the switch stops the music at once";
  EXPECT_FALSE(platform.sound().musicPlaying());
  touch("bg_snd");
  EXPECT_FALSE(shell().sound().bg_mut());
  EXPECT_EQ(view("bg_snd").currentFrame(), 1);
  // One loop came from entering the first room and the second from this switch. Resuming the old
  // loop would leave the count at 1.
  EXPECT_EQ(soundCalls("loop bgSound"), 2);
  EXPECT_TRUE(platform.sound().musicPlaying());
}

TEST_F(SoundMenu, MusicOffLastsIntoTheNextGame) {
  toFirstRoom();
  touch("menubtn");
  touch("bg_snd");
  touch("menuclose_btn");
  // Jumping straight to the last screen saves playing the game through; again_btn then leads to
  // the usual way in.
  shell().showScreen("finalpages");
  touch("again_btn");
  touch("play_btn");
  touch("next_btn");
  EXPECT_FALSE(platform.sound().musicPlaying());
  // The single loop is the one from the first game, so the second game never asked for the music.
  EXPECT_EQ(soundCalls("loop bgSound"), 1);
  touch("menubtn");
  EXPECT_EQ(view("bg_snd").currentFrame(), 2);
}

// A row holds a button's name and a lambda without captures, which converts to a plain function
// pointer that reads the matching state. Frame 1 stands for off and frame 2 for on.
TEST_F(SoundMenu, TheDisplaySwitchesShowAndTurnTheDisplaysState) {
  const struct {
    const char* name;
    bool (*state)(const FakeDisplay&);
  } switches[] = {
      {"fit_btn", [](const FakeDisplay& d) { return d.keepsProportions(); }},
      {"fullscreen_btn", [](const FakeDisplay& d) { return d.fullScreen(); }},
  };
  toFirstRoom();
  touch("menubtn");
  for (const auto& s : switches) {
    EXPECT_EQ(view(s.name).currentFrame(), 1) << s.name;
    // Taken anew for each switch, since menubtn and the touches of the previous round have added
    // to the count.
    long buttons = soundCalls("play Button");
    ASSERT_TRUE(touch(s.name)) << s.name;
    EXPECT_TRUE(s.state(platform.display())) << s.name;
    EXPECT_EQ(view(s.name).currentFrame(), 2) << s.name;
    EXPECT_EQ(soundCalls("play Button"), buttons + 1) << s.name;
    touch(s.name);
    EXPECT_FALSE(s.state(platform.display())) << s.name;
    EXPECT_EQ(view(s.name).currentFrame(), 1) << s.name;
  }
}

// Full screen also comes and goes by a key or the browser's own controls; the switch follows,
// whether the menu is open or not, and stands where it was left.
TEST_F(SoundMenu, TheFullScreenSwitchFollowsChangesFromOutsideTheGame) {
  toFirstRoom();
  // The display changes while the menu is still closed, then at 229 while it is open, and at 232
  // before a new game begins.
  platform.display().setFullScreen(true);
  touch("menubtn");
  EXPECT_EQ(view("fullscreen_btn").currentFrame(), 2);
  platform.display().setFullScreen(false);
  EXPECT_EQ(view("fullscreen_btn").currentFrame(), 1);
  touch("menuclose_btn");
  platform.display().setFullScreen(true);
  shell().showScreen("finalpages");
  touch("again_btn");
  touch("play_btn");
  touch("next_btn");
  touch("menubtn");
  EXPECT_EQ(view("fullscreen_btn").currentFrame(), 2) << "a new game shows the window as it is";
}

TEST_F(SoundMenu, TheFullScreenSwitchIsHiddenWhereThePlatformCannotSwitch) {
  // This must come before the start, so that the shell meets a platform without full screen from
  // its first screen on.
  platform.display().offerFullScreen(false);
  toFirstRoom();
  touch("menubtn");
  EXPECT_FALSE(view("fullscreen_btn").visible);
  // The touch fails because the button is hidden. The next touch succeeds, which shows that the
  // menu itself is open and in reach.
  EXPECT_FALSE(touch("fullscreen_btn"));
  EXPECT_TRUE(touch("fit_btn"));
}

TEST_F(SoundMenu, MusicRestartsAfterAnInterruptionOnlyWhilePlayIsOn) {
  struct Case {
    const char* what;
    void (*set)(shell::Ads&, MyVar&);
    bool restarts;
  } cases[] = {
      {"playing", [](shell::Ads&, MyVar&) {}, true},
      {"no game", [](shell::Ads& a, MyVar&) { a.clock().setGametimeStart(false); }, false},
      {"background", [](shell::Ads& a, MyVar&) { a.clock().setTimedeactive(true); }, false},
      {"offline", [](shell::Ads&, MyVar& v) { v.monVal = true; }, false},
      {"hint offer", [](shell::Ads&, MyVar& v) { v.Hint_clicked = true; }, false},
      {"music off", [](shell::Ads& a, MyVar&) { a.sound().bg_sndFun(*a.view().find("bg_snd")); },
       false},
  };
  // The app is started again for each row, but the sound service keeps its list of calls, hence a
  // fresh baseline each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toFirstRoom();
    // Entering the room has started the music. Without this stop it would still be playing in the
    // cases that expect silence.
    shell().sound().stopAllSounds();
    c.set(shell(), state());
    long loops = soundCalls("loop bgSound");
    shell().sound().soundFun_new();
    EXPECT_EQ(platform.sound().musicPlaying(), c.restarts);
    EXPECT_EQ(soundCalls("loop bgSound"), loops + (c.restarts ? 1 : 0));
  }
}

TEST_F(SoundMenu, TheMenuOpensOverTheRoomPausesAndCloses) {
  toFirstRoom();
  View& menu = view("menubg");
  EXPECT_EQ(menu.y, shell::kMenuClosedY);
  EXPECT_NE(view("ntxt").currentLabel(), "end");
  ASSERT_TRUE(touch("menubtn"));
  EXPECT_EQ(menu.y, 0);
  EXPECT_TRUE(shell().clock().gametimePause());
  EXPECT_EQ(view("ntxt").currentLabel(), "end");
  EXPECT_FALSE(stage.inputLocked());
  // The open menu covers the room: its arrows are out of reach.
  EXPECT_FALSE(touch("Right_btn"));
  // Only menubtn has made the sound: a touch on a covered view returns before any finger is
  // pressed.
  EXPECT_EQ(soundCalls("play Button"), 1);
  seconds(30);
  // Neither the 14 seconds before the title nor the 30 under the menu count as play; one second
  // after closing, the count is 1.
  EXPECT_EQ(shell().saved().timerunss, 0);
  ASSERT_TRUE(touch("menuclose_btn"));
  EXPECT_EQ(menu.y, shell::kMenuClosedY);
  EXPECT_FALSE(shell().clock().gametimePause());
  EXPECT_EQ(soundCalls("play Button"), 2);
  seconds(1);
  EXPECT_EQ(shell().saved().timerunss, 1);
}

TEST_F(SoundMenu, AnUnregisteredSoundPlaysNothing) {
  toFirstRoom();
  // The name is dropped before it reaches the platform, so the list of calls has no entry for it.
  shell().sound().playSound("no such sound");
  EXPECT_EQ(soundCalls("play no such sound"), 0);
}

}  // namespace
}  // namespace sr::testing
