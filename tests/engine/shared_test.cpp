// The shared owner: the object lives while any handle does, copies and conversions count, moves
// and assignments hand ownership on, and the last handle deletes it exactly once.
#include "engine/shared.h"

#include <gtest/gtest.h>

#include <utility>

namespace sr {
namespace {

struct Counted {
  explicit Counted(int& deaths, int v = 0) : deaths(deaths), value(v) {}
  ~Counted() { ++deaths; }
  int& deaths;
  int value;
};

TEST(Shared, TheLastHandleDeletesTheObjectOnce) {
  int deaths = 0;
  Shared<const Counted> keep;
  {
    auto made = Shared<Counted>::make(deaths, 7);
    made->value = 8;
    Shared<Counted> copy = made;
    keep = copy;  // converts to a handle of a const object, sharing the count
    Shared<Counted> moved = std::move(made);
    EXPECT_FALSE(made);  // NOLINT: a moved-from handle is empty
    EXPECT_EQ(moved.get(), copy.get());
    copy = moved;  // a handle of the same object: nothing changes
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 0);
  ASSERT_TRUE(keep);
  EXPECT_EQ((*keep).value, 8);
  keep = nullptr;
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(keep);
}

TEST(Shared, AssigningReleasesTheObjectHeldBefore) {
  int first = 0, second = 0;
  auto a = Shared<Counted>::make(first);
  auto b = Shared<Counted>::make(second);
  a = b;
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  b = Shared<Counted>();
  EXPECT_EQ(second, 0);  // a still holds it
  a = std::move(b);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Shared<int>(nullptr));
}

}  // namespace
}  // namespace sr
