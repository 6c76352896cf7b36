// Room navigation: room entry, the arrows and the once-per-game set-up.
#include <gtest/gtest.h>

#include "backends/native/picture_folder.h"
#include "inventory/inventory.h"
#include "shell/screens.h"
#include "shell_fixture.h"
#include "state/progress.h"

namespace sr::testing {
namespace {

using Navigation = ShellTest;

struct RoomRow {
  const char* label;
  int screen;
  const char* right;
  const char* left;
  const char* zoomCount;  // after entering from the room before
};
constexpr RoomRow kWalk[] = {
    {"main", 4, "f1", "", "main"}, {"f1", 5, "f2", "main", "main"}, {"f2", 6, "f3", "f1", "f2"},
    {"f3", 7, "f4", "f2", "f3"},   {"f4", 8, "f5", "f3", "f4"},     {"f5", 9, "f6", "f4", "f5"},
    {"f6", 10, "f6", "f5", "f6"},
};

void expectRoom(shell::Ads& a, MemoryStore& store, const RoomRow& r) {
  SCOPED_TRACE(r.label);
  EXPECT_EQ(a.screenLabel(), r.label);
  EXPECT_EQ(a.Rstr(), r.right);
  EXPECT_EQ(a.Tstr(), r.left);
  EXPECT_EQ(a.state().ZoomCount, r.zoomCount);
  EXPECT_EQ(a.state().lastFrame, r.screen);
  EXPECT_EQ(std::get<long long>(*store.get("lastFrame")), r.screen);
  EXPECT_TRUE(a.view().child("Right_btn")->visible);
}

TEST_F(Navigation, WalkingTheRowSetsTargetsAndRecordsTheRoom) {
  toFirstRoom();
  expectRoom(shell(), store, kWalk[0]);
  EXPECT_FALSE(view("Left_btn").visible);  // room 1 leaves the left arrow as it was
  for (size_t i = 1; i < std::size(kWalk); ++i) {
    ASSERT_TRUE(touch("Right_btn"));
    expectRoom(shell(), store, kWalk[i]);
    EXPECT_TRUE(view("Left_btn").visible);
  }
  // The last room's right arrow leads to itself: the room stays, nothing is entered again.
  long buttons = soundCalls("play Button");
  ASSERT_TRUE(touch("Right_btn"));
  EXPECT_EQ(screen(), "f6");
  EXPECT_EQ(soundCalls("play Button"), buttons + 1);

  // And back: f5 ... f1, main. Entering "f1" keeps the label of the room entered before.
  for (size_t i = std::size(kWalk) - 1; i-- > 0;) {
    ASSERT_TRUE(touch("Left_btn"));
    RoomRow back = kWalk[i];
    if (std::string(back.label) == "f1") back.zoomCount = "f2";
    expectRoom(shell(), store, back);
  }
}

TEST_F(Navigation, WalkingBackRecordsTheRoomOfTheLastEntry) {
  toFirstRoom();
  touch("Right_btn");
  touch("Right_btn");
  touch("Left_btn");
  EXPECT_EQ(screen(), "f1");
  EXPECT_EQ(state().lastFrame, 5);
  EXPECT_EQ(std::get<long long>(*store.get("lastFrame")), 5);
}

TEST_F(Navigation, Room1LeftArrowPlaysItsSoundAndStaysInEveryGame) {
  toFirstRoom();
  EXPECT_FALSE(touch("Left_btn"));  // not shown yet in room 1
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    view("Left_btn").visible = true;  // as closing a zoom view there shows it
    long buttons = soundCalls("play Button");
    ASSERT_TRUE(touch("Left_btn"));
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(soundCalls("play Button"), buttons + 1);
    shell().showScreen("finalpages");
    touch("again_btn");
    touch("play_btn");
    touch("next_btn");
  }
}

// What an arrow draws in the room shown now, with the game's pictures.
std::vector<float> drawnArrow(View& arrow) {
  static Game pictured(ArtSettings{loadPictures(SR_ART_DIR)});
  Canvas c;
  if (const Art* art = pictured.art().find(arrow.symbol().name)) art->draw(c, arrow);
  return c.buffer();
}

// No arrow looks like a way on where it leads nowhere else: room 1's left arrow is not drawn
// (it still answers a press as the rules say), the last room's right arrow shows the end of the
// row; everywhere else both are drawn as arrows.
TEST_F(Navigation, AnArrowThatLeadsNowhereElseDoesNotLookLikeAWayOn) {
  toFirstRoom();
  View& right = view("Right_btn");
  View& left = view("Left_btn");
  const std::vector<float> arrowRight = drawnArrow(right);
  left.visible = true;  // as closing a zoom view there shows it
  EXPECT_TRUE(drawnArrow(left).empty());
  EXPECT_TRUE(touch("Left_btn"));
  for (const RoomRow& r : kWalk) {
    SCOPED_TRACE(r.label);
    shell().showScreen(r.label);
    const bool last = std::string_view(r.right) == r.label;
    EXPECT_EQ(drawnArrow(right) == arrowRight, !last);
    EXPECT_FALSE(drawnArrow(right).empty());
    EXPECT_EQ(drawnArrow(left).empty(), std::string_view(r.left).empty());
  }
  EXPECT_TRUE(touch("Right_btn"));
  EXPECT_EQ(screen(), "f6");
}

TEST_F(Navigation, TheRightArrowClearsTheSelectionTheLeftKeepsIt) {
  toFirstRoom();
  touch("Right_btn");  // "f1"
  state().array = {5LL, 9LL};
  inventory::funloop(game.bar());
  ASSERT_TRUE(touch("pannals/md5"));
  View& icon = view("pannals/md5");
  View& slot = view("pannals/nn0");
  ASSERT_EQ(icon.currentFrame(), 2);
  ASSERT_EQ(slot.currentFrame(), 2);

  touch("Left_btn");
  EXPECT_EQ(icon.currentFrame(), 2);
  EXPECT_EQ(slot.currentFrame(), 2);
  touch("Right_btn");
  EXPECT_EQ(icon.currentFrame(), 1);
  EXPECT_EQ(slot.currentFrame(), 1);
}

TEST_F(Navigation, TheOncePerGameSetUpRunsAtTheFirstRoomOfEachGame) {
  std::vector<std::string> steps;
  standIn({"layOutBar", "showSmartBanner", "BtextFun", "inventrys"},
          [&steps](const std::string& step) { steps.push_back(step); });
  toFirstRoom();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"layOutBar", "showSmartBanner", "BtextFun", "inventrys"}));
  EXPECT_FALSE(view("BlackTween").visible);
  EXPECT_FALSE(view("BlackTween1").visible);
  EXPECT_TRUE(shell().clock().clockRunning());
  EXPECT_EQ(soundCalls("loop bgSound"), 1);
  view("Down_btn").dispatch(TouchKind::Press);  // the shell's own down button
  EXPECT_EQ(soundCalls("play Button"), 1);

  // More rooms of the same game neither run it again nor restart music and clock.
  touch("Right_btn");
  touch("Left_btn");
  EXPECT_EQ(steps.size(), 4u);
  EXPECT_EQ(soundCalls("loop bgSound"), 1);

  // The next game runs it again.
  shell().showScreen("finalpages");
  touch("again_btn");
  touch("play_btn");
  touch("next_btn");
  EXPECT_EQ(steps.size(), 8u);
  EXPECT_EQ(soundCalls("loop bgSound"), 2);
}

TEST_F(Navigation, ContinueIntoALaterRoomRunsTheSetUpThere) {
  MyVar saved;
  saved.lastFrame = 8;  // "f4"
  saveFun(store, saved, {}, true);
  toTitle();
  ASSERT_TRUE(touch("loadbtn"));
  EXPECT_EQ(screen(), "f4");
  EXPECT_TRUE(shell().once());
  EXPECT_TRUE(platform.sound().musicPlaying());
  EXPECT_EQ(state().ZoomCount, "f4");
  EXPECT_TRUE(view("Left_btn").visible);
}

}  // namespace
}  // namespace sr::testing
