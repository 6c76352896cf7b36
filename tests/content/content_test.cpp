// A table's list of records is held in place: kept whole and in order up to its capacity, and
// refused beyond it rather than cut short.
#include "content/content.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace sr::content {
namespace {

TEST(Recs, KeepsUpToFourRecordsInOrderAndRefusesMore) {
  const Recs four{hit(7), open(5), obj(8), black(2)};
  ASSERT_EQ(four.size(), Recs::kMax);
  const std::vector<Rec> kept = four;
  const Rec expected[] = {hit(7), open(5), obj(8), black(2)};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].field, expected[i].field) << i;
    EXPECT_EQ(kept[i].index, expected[i].index) << i;
  }
  EXPECT_TRUE(Recs{}.empty());
  EXPECT_THROW((Recs{hit(1), hit(2), hit(3), hit(4), hit(5)}), std::invalid_argument);
}

}  // namespace
}  // namespace sr::content
