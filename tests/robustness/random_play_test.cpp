// A player tapping anywhere: seeded random play of the whole game, headless, with the checks
// of every step (apps/soak/random_player.h). Under the sanitizer build it also shows that no
// such play touches freed or stray memory.
#include <gtest/gtest.h>

#include "random_player.h"

namespace sr::testing {
namespace {

TEST(RandomPlay, NoTapSequenceBreaksTheGame) {
  // About 4 ms a step in the sanitizer build: some 13 s in all.
  constexpr soak::SeededRun kRuns[] = {
      {1, true, 800}, {7, true, 800}, {2024, false, 800}, {31337, true, 800}};
  for (const soak::SeededRun& run : kRuns) {
    soak::RandomPlayer player(run);
    if (std::string fault = player.play(); !fault.empty()) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace sr::testing
