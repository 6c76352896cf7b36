// The engine's callable holder: copies share one callable, which goes with the last copy, and
// everything that std::function would leave empty leaves it empty.
#include "engine/shared_fn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sr {
namespace {

TEST(SharedFn, CopiesShareOneCallableThatGoesWithTheLastCopy) {
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  SharedFn<int(int)> add;
  {
    SharedFn<int(int)> first = [alive = std::move(alive)](int n) { return ++*alive + n; };
    add = first;
    SharedFn<int(int)> moved = std::move(first);
    EXPECT_FALSE(first);  // NOLINT: a moved-from holder is empty
    EXPECT_EQ(moved(10), 11);
  }
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(add(10), 12);  // the same callable: its count went on
  add = nullptr;
  EXPECT_TRUE(watch.expired());
}

int twice(int n) { return 2 * n; }

TEST(SharedFn, WhatHoldsNoCallableIsEmpty) {
  int (*none)(int) = nullptr;
  EXPECT_FALSE(SharedFn<int(int)>());
  EXPECT_FALSE(SharedFn<int(int)>(nullptr));
  EXPECT_FALSE(SharedFn<int(int)>(none));
  EXPECT_FALSE(SharedFn<int(int)>(std::function<int(int)>()));
  EXPECT_TRUE(SharedFn<int(int)>(nullptr) == nullptr);
  SharedFn<int(int)> fn = twice;
  ASSERT_TRUE(fn);
  EXPECT_EQ(fn(4), 8);
  EXPECT_EQ(SharedFn<int(int)>(std::function<int(int)>(twice))(5), 10);
}

}  // namespace
}  // namespace sr
