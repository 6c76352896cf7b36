// Tweens: eased values over time, replacement, completion order, ownership by the view.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace sr {
namespace {

// Starts tweens on two sibling boxes, advances the stage by ticks or milliseconds, then reads the
// views' properties and what the callbacks recorded.
class TweenTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    symbol({.name = "root", .children = {{"a", "box"}, {"b", "box"}}});
    root = &stage.setRoot("root", "root");
    a = root->child("a");
    b = root->child("b");
  }
  View *root, *a, *b;
};

TEST_F(TweenTest, QuadraticEaseOutAtTicks) {
  EXPECT_FALSE(stage.animating());
  stage.tweens().to(*a, Prop::Y, -390, 0.5);
  EXPECT_TRUE(stage.animating());
  // Tick k of 15 is at t = k/15; ease-out quad gives t * (2 - t).
  const std::pair<int, double> samples[] = {{3, 0.2}, {6, 0.4}, {12, 0.8}};
  int done = 0;
  for (auto [tick, t] : samples) {
    // Samples count ticks from the start, so only the difference is run: 3, 3, then 6. At tick 3,
    // t = 0.2 and y = -390 * 0.2 * 1.8 = -140.4.
    ticks(tick - done);
    done = tick;
    EXPECT_NEAR(a->y, -390 * t * (2 - t), 0.01) << "tick " << tick;
  }
  ticks(15 - done);
  EXPECT_DOUBLE_EQ(a->y, -390);
  EXPECT_EQ(stage.tweens().active(), 0u);
  EXPECT_FALSE(stage.animating());
}

TEST_F(TweenTest, CompletionsRunInStartOrderAfterFinalValues) {
  std::vector<std::string> order;
  // b starts first, so its callback runs first, yet it must already read a.x as 10: final values
  // are written before callbacks run.
  stage.tweens().to(*b, Prop::Alpha, 0, 0.1, [&] {
    order.push_back("b alpha=" + std::to_string(b->alpha) + " a.x=" + std::to_string(a->x));
  });
  stage.tweens().to(
      *a, Prop::X, 10, 0.1, [&] { order.push_back("a"); }, easeLinear);
  advanceMs(200);
  EXPECT_EQ(order, (std::vector<std::string>{"b alpha=0.000000 a.x=10.000000", "a"}));
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
  int first = 0, second = 0;
  stage.tweens().to(*a, Prop::X, 100, 0.5, [&] { ++first; });
  stage.tweens().to(*a, Prop::Y, 50, 0.5);
  ticks(3);
  // Replaces the first X tween, whose callback must then never run; the Y tween on the same view
  // carries on.
  stage.tweens().to(*a, Prop::X, -500, 0.2, [&] { ++second; });
  advanceMs(1000);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_DOUBLE_EQ(a->x, -500);
  EXPECT_DOUBLE_EQ(a->y, 50);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
  stage.tweens().to(*a, Prop::X, 10, 0.1, [&] { stage.tweens().to(*a, Prop::X, 20, 0.1); });
  // The first tween ends at about 100 ms and its callback starts the second, which is still
  // running at 150 ms.
  advanceMs(150);
  EXPECT_EQ(stage.tweens().active(), 1u);
  advanceMs(150);
  EXPECT_DOUBLE_EQ(a->x, 20);
}

}  // namespace
}  // namespace sr
