// The soak tool's counts: a whole number in range is taken as it is written; anything else is
// refused rather than cut short ("1e3" read as 1) or wrapped (a seed past 32 bits).
#include "whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace sr::soak {
namespace {

TEST(WholeNumber, OnlyDigitsInRangeAreTaken) {
  constexpr long long kSeeds = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    const char* text;
    long long most;
    std::optional<long long> value;
  } cases[] = {
      {"1000", kMostSteps, 1000},        {"1", kMostSteps, 1},
      {"4294967295", kSeeds, kSeeds},    {"99999999999", kSeeds, std::nullopt},
      {"1e3", kMostSteps, std::nullopt}, {"12abc", kMostSteps, std::nullopt},
      {" 5", kMostSteps, std::nullopt},  {"+5", kMostSteps, std::nullopt},
      {"-5", kMostSteps, std::nullopt},  {"0", kMostSteps, std::nullopt},
      {"", kMostSteps, std::nullopt},    {"99999999999999999999", kMostSteps, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(wholeNumber(c.text, c.most), c.value) << c.text;
}

}  // namespace
}  // namespace sr::soak
