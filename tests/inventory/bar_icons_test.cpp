// The icons' touch: selecting, deselecting, opening the inspection panel, the end-of-game lock.
#include "bar_fixture.h"
#include "state/progress.h"

namespace sr::testing {
namespace {

using BarIcons = BarTest;

// Taps in turn, with the item selected after each (0 for none).
struct TapStep {
  int tap;
  int selected;
};

TEST_F(BarIcons, TheIconTappedLastIsSelectedAndASecondTapDeselects) {
  take({13, 12, 11});
  const TapStep steps[] = {{12, 12}, {11, 11}, {11, 0}, {13, 13}, {12, 12}, {12, 0}, {12, 12}};
  for (const TapStep& s : steps) {
    SCOPED_TRACE("tap " + std::to_string(s.tap));
    ASSERT_TRUE(tapIcon(s.tap));
    for (int id : {11, 12, 13}) EXPECT_EQ(inventory::isSelected(game.bar(), id), id == s.selected);
    EXPECT_EQ(shell().saved().ans, s.tap);
    expectInvariants();
  }
}

TEST_F(BarIcons, ATapMakesTheIconOpaqueAndPlaysButton) {
  take({14});
  icon(14).alpha = 0;  // as a shared item's use leaves it
  long buttons = soundCalls("play Button");
  ASSERT_TRUE(tapIcon(14));
  EXPECT_EQ(icon(14).alpha, 1);
  EXPECT_EQ(soundCalls("play Button"), buttons + 1);
}

class BarInspection : public BarTest {
 protected:
  // Stand-ins for the inspection panel (its twenty pages) and the clue viewer.
  void SetUp() override {
    game.library().add({.name = "panel", .frames = 21});
    game.library().add({.name = "panel1", .frames = 2});
    BarTest::SetUp();
  }
};

TEST_F(BarInspection, AnInspectableIconOpensThePanelAtItsPageEvenWhenDeselected) {
  take({47, 5, 44});  // 44 is on page 2, 47 on page 21
  ASSERT_TRUE(tapIcon(44));
  EXPECT_EQ(view("panel").currentFrame(), 2);
  EXPECT_TRUE(inventory::isSelected(game.bar(), 44));

  view("panel").gotoAndStop(1);
  ASSERT_TRUE(tapIcon(44));
  EXPECT_EQ(view("panel").currentFrame(), 2);
  EXPECT_FALSE(inventory::isSelected(game.bar(), 44));

  view("panel").gotoAndStop(1);
  ASSERT_TRUE(tapIcon(47));
  EXPECT_EQ(view("panel").currentFrame(), 21);

  view("panel").gotoAndStop(1);
  ASSERT_TRUE(tapIcon(5));  // not inspectable
  EXPECT_EQ(view("panel").currentFrame(), 1);
}

TEST_F(BarInspection, WhileAnOverlayIsOpenATapOnlySelects) {
  take({47, 44});
  for (const char* open : {"panel", "panel1"}) {
    SCOPED_TRACE(open);
    view(open).gotoAndStop(2);
    ASSERT_TRUE(tapIcon(47));
    EXPECT_TRUE(inventory::isSelected(game.bar(), 47));
    EXPECT_EQ(view("panel").currentFrame(), std::string(open) == "panel" ? 2 : 1);
    ASSERT_TRUE(tapIcon(47));
    EXPECT_FALSE(inventory::isSelected(game.bar(), 47));
    view(open).gotoAndStop(1);
  }
}

TEST_F(BarIcons, AfterTheEndOfGameLockIconsNoLongerRespond) {
  take({2, 1});
  ASSERT_TRUE(shell().clock().clockRunning());
  inventory::allremovedfuns(game.bar());
  EXPECT_TRUE(shell().saved().gameStatus);
  EXPECT_FALSE(shell().clock().clockRunning());
  long buttons = soundCalls("play Button");
  for (int id : {1, 2}) {
    tapIcon(id);
    EXPECT_FALSE(inventory::isSelected(game.bar(), id));
  }
  EXPECT_EQ(soundCalls("play Button"), buttons);
}

TEST_F(BarIcons, AContinuedGameShowsTheSavedBarWithNothingSelected) {
  // Two pieces found, none put: the places and the count agree, as play leaves them.
  setDone(state().BlackArr, 1);
  setDone(state().BlackArr, 2);
  state().BlackCount = 2;
  take({kCountedItem, 9, 1});
  ASSERT_TRUE(tapIcon(9));
  saveFun(store, state(), shell().saved(), shell().once());
  start();
  advanceMs(kToTitleMs);
  ASSERT_TRUE(touch("loadbtn"));
  EXPECT_EQ(held(), (std::vector<int>{1, 9, 3}));
  EXPECT_EQ(view("md3/gtxt").text, "2");
  expectInvariants();
  EXPECT_EQ(selectedSlotCount(), 0);
  EXPECT_TRUE(tapIcon(9));
}

}  // namespace
}  // namespace sr::testing
