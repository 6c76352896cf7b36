// Taking items into the bar: slot order, the flight, the input lock, the first page.
#include "bar_fixture.h"

namespace sr::testing {
namespace {

using BarTake = BarTest;

TEST_F(BarTake, NewestItemEntersSlotZeroAndTheOthersMoveOn) {
  take({5, 9, 2});
  EXPECT_EQ(held(), (std::vector<int>{2, 9, 5}));
  expectInvariants();
  EXPECT_EQ(soundCalls("play object"), 3);
}

TEST_F(BarTake, HoldsTheInputLockFromItsSecondStepToTheEndOfTheFlight) {
  take({7});
  View& s = spot(500, 300);
  inventory::subtakeInv(game.bar(), s, 12);
  EXPECT_FALSE(s.visible);
  EXPECT_TRUE(locked());
  // The item is in the bar at once, its icon out of sight, and flies from the spot.
  EXPECT_EQ(held(), (std::vector<int>{12, 7}));
  EXPECT_EQ(icon(12).x, inventory::kWaitingX);
  EXPECT_EQ(icon(7).y, marker(1).y);
  EXPECT_EQ(flyer().currentFrame(), 12);
  EXPECT_NEAR(flyer().x, 500, 40);
  EXPECT_NEAR(flyer().y, 300, 40);

  // Touches during the flight reach nothing.
  advanceMs(200);
  EXPECT_TRUE(locked());
  long buttons = soundCalls("play Button");
  tapIcon(7);
  EXPECT_EQ(icon(7).currentFrame(), 1);
  EXPECT_EQ(soundCalls("play Button"), buttons);
  advanceMs(150);
  EXPECT_TRUE(locked());

  advanceMs(kFlightDoneMs - 350);
  EXPECT_FALSE(locked());
  EXPECT_EQ(flyer().x, inventory::kParkedX);
  EXPECT_EQ(flyer().scaleX, 1);
  expectInvariants();
}

TEST_F(BarTake, ClearsTheSelection) {
  take({4, 6});
  ASSERT_TRUE(tapIcon(4));
  ASSERT_EQ(marker(1).currentFrame(), 2);
  take({8});
  EXPECT_EQ(held(), (std::vector<int>{8, 6, 4}));
  EXPECT_EQ(icon(4).currentFrame(), 1);
  EXPECT_EQ(selectedSlotCount(), 0);
  expectInvariants();
}

TEST_F(BarTake, OnALaterPageScrollsBackToTheFirstWhileTheItemFlies) {
  take({1, 2, 4, 5, 6, 7});
  ASSERT_TRUE(touch("Up_Arr"));
  advanceMs(kScrollDoneMs);
  ASSERT_EQ(strip().y, -inventory::kPageStep);

  inventory::subtakeInv(game.bar(), spot(), 20);
  advanceMs(150);
  EXPECT_EQ(strip().y, 0);
  EXPECT_TRUE(locked());
  EXPECT_NE(flyer().x, inventory::kParkedX);
  advanceMs(kFlightDoneMs - 150);
  EXPECT_FALSE(locked());
  EXPECT_EQ(held().front(), 20);
  expectInvariants();
  EXPECT_TRUE(tapIcon(20));
}

TEST_F(BarTake, AnItemAlreadyHeldMovesToSlotZeroInsteadOfTakingASecondSlot) {
  take({5, 9, 2});
  take({9});
  EXPECT_EQ(held(), (std::vector<int>{9, 2, 5}));
  expectInvariants();
}

// The counted item: the first piece brings its icon; a further piece only flies, and the
// count shows the new number when the flight ends.
TEST_F(BarTake, AFurtherPieceKeepsTheBarAndRefreshesTheCountWhenItLands) {
  state().BlackCount = 1;
  take({kCountedItem, 9});
  View& count = view("md3/gtxt");
  EXPECT_TRUE(count.visible);
  EXPECT_EQ(count.text, "1");
  ASSERT_TRUE(tapIcon(9));

  state().BlackCount = 2;
  View& s = spot(600, 120);
  inventory::subtakeInv1(game.bar(), s, kCountedItem);
  EXPECT_FALSE(s.visible);
  EXPECT_TRUE(locked());
  EXPECT_EQ(icon(9).currentFrame(), 1);  // the selection is cleared
  EXPECT_EQ(flyer().currentFrame(), kCountedItem);
  advanceMs(350);
  EXPECT_TRUE(locked());
  EXPECT_EQ(count.text, "1");
  EXPECT_GT(flyer().scaleX, 1.5);
  EXPECT_NEAR(flyer().x, inventory::kPieceX, 20);

  advanceMs(kFlightDoneMs - 350);
  EXPECT_FALSE(locked());
  EXPECT_EQ(count.text, "2");
  EXPECT_EQ(held(), (std::vector<int>{9, 3}));
  EXPECT_EQ(flyer().x, inventory::kParkedX);
  EXPECT_EQ(flyer().scaleX, 1);
  EXPECT_EQ(flyer().scaleY, 1);
  expectInvariants();
}

}  // namespace
}  // namespace sr::testing
