// Items leaving the bar: consumed, removed by a lock or a close-up, and the counted item's
// icon leaving at count 0.
#include "bar_fixture.h"

namespace sr::testing {
namespace {

using BarRemove = BarTest;

struct ConsumeCase {
  int selected;
  std::vector<int> left;
};

TEST_F(BarRemove, ConsumeTakesTheSelectedItemOutAndTheRestCloseUp) {
  const ConsumeCase cases[] = {{7, {8, 9}}, {8, {7, 9}}, {9, {7, 8}}};
  for (const ConsumeCase& c : cases) {
    SCOPED_TRACE("consume " + std::to_string(c.selected));
    state().array.clear();
    take({9, 8, 7});
    ASSERT_TRUE(tapIcon(c.selected));
    long buttons = soundCalls("play Button");
    inventory::coomonremo(game.bar());
    EXPECT_EQ(soundCalls("play Button"), buttons + 1);
    EXPECT_EQ(held(), c.left);
    EXPECT_EQ(icon(c.selected).x, inventory::kParkedX);
    EXPECT_EQ(selectedSlotCount(), 0);
    expectInvariants();
    // A parked icon takes no touch.
    EXPECT_FALSE(tapIcon(c.selected));
  }
}

TEST_F(BarRemove, ConsumeBeforeAnyIconWasTappedRemovesNothing) {
  take({7, 8});
  inventory::coomonremo(game.bar());
  EXPECT_EQ(held(), (std::vector<int>{8, 7}));
  expectInvariants();
}

TEST_F(BarRemove, RemovingTheSelectedItemInTheLastSlotLeavesNoHighlight) {
  take({30, 20, 10});
  ASSERT_TRUE(tapIcon(30));
  ASSERT_EQ(marker(2).currentFrame(), 2);
  inventory::PanelSpliceFun(game.bar(), 30);
  EXPECT_EQ(held(), (std::vector<int>{10, 20}));
  EXPECT_EQ(icon(30).x, inventory::kParkedX);
  EXPECT_EQ(selectedSlotCount(), 0);
  inventory::loopFun(game.bar());
  expectInvariants();
}

TEST_F(BarRemove, RemovingFromTheMiddleLeavesTheGapUntilLoopFun) {
  take({30, 20, 10});
  inventory::PanelSpliceFun(game.bar(), 20);
  EXPECT_EQ(held(), (std::vector<int>{10, 30}));
  EXPECT_EQ(icon(30).y, marker(2).y);  // no layout of its own
  inventory::loopFun(game.bar());
  expectInvariants();
}

TEST_F(BarRemove, RemovingAnItemNotHeldOnlyParksItsIcon) {
  take({30, 20});
  ASSERT_TRUE(tapIcon(20));
  inventory::PanelSpliceFun1(game.bar(), 44);
  EXPECT_EQ(held(), (std::vector<int>{20, 30}));
  EXPECT_EQ(icon(44).x, inventory::kParkedX);
  EXPECT_EQ(icon(20).currentFrame(), 2);  // nothing else changes
}

// A close-up takes its item out of the inspected one: the inspected item leaves, the new one
// enters slot 0 and the selection is gone.
TEST_F(BarRemove, AnItemTakenOutOfAnotherReplacesIt) {
  take({44, 12, 9});
  ASSERT_TRUE(tapIcon(44));
  inventory::PanelSpliceFun1(game.bar(), 44);
  inventory::subtakeInv(game.bar(), spot(), 43);
  advanceMs(kFlightDoneMs);
  EXPECT_EQ(held(), (std::vector<int>{43, 9, 12}));
  expectInvariants();
}

TEST_F(BarRemove, TheCountedItemLeavesAtCountZeroFromAnySlot) {
  for (size_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE("counted item in slot " + std::to_string(slot));
    state().array.clear();
    state().BlackCount = 1;
    std::vector<int> order{11, 12};
    order.insert(order.begin() + static_cast<long>(slot), kCountedItem);
    // Taken last-first so that `order` is the slot order.
    for (auto it = order.rbegin(); it != order.rend(); ++it) take({*it});
    ASSERT_EQ(held()[slot], kCountedItem);
    ASSERT_TRUE(tapIcon(kCountedItem));

    icon(kCountedItem).gotoAndStop(1);  // the holder deselects before laying it
    state().BlackCount = 0;
    inventory::BtextFun(game.bar());
    inventory::loopFun(game.bar());
    EXPECT_EQ(held(), (std::vector<int>{11, 12}));
    EXPECT_EQ(view("md3/gtxt").text, "0");
    EXPECT_EQ(selectedSlotCount(), 0);
    expectInvariants();
  }
  // A piece found afterwards counts as the first again.
  state().BlackCount = 1;
  take({kCountedItem});
  EXPECT_EQ(held().front(), kCountedItem);
  EXPECT_EQ(view("md3/gtxt").text, "1");
}

}  // namespace
}  // namespace sr::testing
