/*
 * Checks the list helpers against one convention: slot 0 holds an empty-text placeholder, so real
 * entries start at index 1, and an index past the end reads as zero or false.
 */
#include "state/state_list.h"

#include <gtest/gtest.h>

namespace sr {
namespace {

TEST(StateList, NumReadsWholeNumbersOnly) {
  const StoreList list{"", 7LL, "7"};
  EXPECT_EQ(num(list, 1), 7);
  EXPECT_EQ(num(list, 2), 0) << "a text is not a number";
  EXPECT_EQ(num(list, 0), 0) << "placeholder";
  EXPECT_EQ(num(list, 3), 0) << "past the end";
}

TEST(StateList, DoneIsTheWholeNumberZeroAndSetDoneStaysInRange) {
  StoreList list{"", 1LL, 12LL, "0"};
  EXPECT_FALSE(isDone(list, 1));
  EXPECT_FALSE(isDone(list, 3)) << "the text \"0\" is not done";
  EXPECT_FALSE(isDone(list, 4));
  setDone(list, 2);
  // Index 9 is beyond the four slots, so this write must neither grow nor alter the list.
  setDone(list, 9);
  EXPECT_EQ(list, (StoreList{"", 1LL, 0LL, "0"}));
  EXPECT_TRUE(isDone(list, 2));
}

TEST(StateList, OnlyTheExactTextDoneCountsAsSolved) {
  StoreList puzzles{"", "1", "done", "Done ", "5"};
  // Case and the trailing space both matter, and k = 5 probes one past the end.
  for (std::size_t k = 0; k <= 5; ++k) EXPECT_FALSE(isSolved(puzzles, k)) << k;
  setSolved(puzzles, 4);
  setSolved(puzzles, 8);
  EXPECT_TRUE(isSolved(puzzles, 4));
  EXPECT_EQ(puzzles.size(), 5u);
}

TEST(StateList, EraseValueRemovesTheFirstMatchAndClosesUp) {
  StoreList hotspots{"", 1LL, 2LL, 3LL, 2LL};
  EXPECT_TRUE(eraseValue(hotspots, 2));
  // The later 2 survives, moving from index 4 to 3.
  EXPECT_EQ(hotspots, (StoreList{"", 1LL, 3LL, 2LL}));
  EXPECT_FALSE(eraseValue(hotspots, 6));
  EXPECT_EQ(hotspots.size(), 4u);
  EXPECT_TRUE(contains(hotspots, 3));
  EXPECT_FALSE(contains(hotspots, 6));
}

TEST(StateList, BuildersPutThePlaceholderFirst) {
  EXPECT_EQ(flagList(2), (StoreList{"", 1LL, 1LL}));
  EXPECT_EQ(flagList(0), (StoreList{""}));
  // Each number equals its own index.
  EXPECT_EQ(countingList(3), (StoreList{"", 1LL, 2LL, 3LL}));
}

}  // namespace
}  // namespace sr
