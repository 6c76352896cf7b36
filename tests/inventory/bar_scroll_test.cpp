// Scrolling the strip a page at a time with the bar's arrows.
#include "bar_fixture.h"

namespace sr::testing {
namespace {

using BarScroll = BarTest;

TEST_F(BarScroll, FourPressesOfTheUpArrowReachTheLastPageAndNoFurther) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    ASSERT_TRUE(touch("Up_Arr"));
    EXPECT_TRUE(locked());
    advanceMs(kScrollDoneMs);
    EXPECT_FALSE(locked());
    EXPECT_EQ(strip().y, -inventory::kPageStep * page);
  }
  // The fifth press still reaches the arrow but starts no scroll, so no input lock is taken.
  // Waiting out a full scroll time shows that the strip stays put.
  ASSERT_TRUE(touch("Up_Arr"));
  EXPECT_FALSE(locked());
  advanceMs(kScrollDoneMs);
  EXPECT_EQ(strip().y, inventory::kLastPageY);

  for (int page = 3; page >= 0; --page) {
    ASSERT_TRUE(touch("Down_Arr"));
    advanceMs(kScrollDoneMs);
    EXPECT_EQ(strip().y, -inventory::kPageStep * page);
  }
}

TEST_F(BarScroll, AtTheFirstPageTheDownArrowDoesNothing) {
  ASSERT_TRUE(touch("Down_Arr"));
  EXPECT_FALSE(locked());
  advanceMs(kScrollDoneMs);
  EXPECT_EQ(strip().y, 0);
}

TEST_F(BarScroll, AScrollClearsTheSelectionAndShowsTheNextFiveSlots) {
  // Each take enters slot 0, so the reversed list leaves 11 to 17 in slots 0 to 6: 15 is the last
  // icon of the first page, 16 and 17 open the second.
  take({17, 16, 15, 14, 13, 12, 11});
  ASSERT_TRUE(tapIcon(12));
  EXPECT_FALSE(tapIcon(16));  // slot 5: on the second page
  ASSERT_TRUE(touch("Up_Arr"));
  // Checked before any time passes: the press itself clears the selection, not the end of the
  // scroll.
  EXPECT_FALSE(inventory::isSelected(game.bar(), 12));
  EXPECT_EQ(selectedSlotCount(), 0);
  advanceMs(kScrollDoneMs);
  EXPECT_FALSE(tapIcon(15));
  EXPECT_TRUE(tapIcon(16));
  EXPECT_TRUE(tapIcon(17));
  expectInvariants();
}

TEST_F(BarScroll, TheBarKeepsItsPageAndIconsBetweenRooms) {
  take({2, 1});
  ASSERT_TRUE(touch("Up_Arr"));
  advanceMs(kScrollDoneMs);
  ASSERT_TRUE(touch("Right_btn"));
  ASSERT_EQ(screen(), "f1");
  EXPECT_EQ(strip().y, -inventory::kPageStep);
  ASSERT_TRUE(touch("Down_Arr"));
  advanceMs(kScrollDoneMs);
  // Item 1, taken last, is in slot 0, so it can be reached only with the strip back on the first
  // page.
  EXPECT_TRUE(tapIcon(1));
  expectInvariants();
}

}  // namespace
}  // namespace sr::testing
