#pragma once
// Headless rating service. The prompt shows (or, with no active network interface, reports
// that it could not) within the call that triggers it; the player's answer, taken from a
// script (default: later), arrives kFakeAnswerMs afterwards. Days are days of the virtual
// clock since the first setUp(). Requests are recorded ("setUp APP", "appLaunched", "showPrompt",
// "showRatingsPageNow"), those made while not offered too.
#include <optional>

#include "backends/headless/fake_support.h"
#include "platform/network.h"
#include "platform/rating.h"

namespace sr {

// What the device's rating service keeps from one run of the app to the next.
struct RatingMemory {
  int launches = 0;
  bool done = false;  // rated, or never again
};

class FakeRating final : public Rating, public CallLog {
 public:
  FakeRating(AnswerQueue& answers, const Network& network, bool offered)
      : answers_(answers), network_(network), offered_(offered) {}

  bool offered() const override { return offered_; }
  void setUp(const RatingPrompt& prompt) override;
  void appLaunched() override;
  void showPrompt() override;
  void showRatingsPageNow() override { record("showRatingsPageNow"); }

  void onRated(SharedFn<void()> h) override { onRated_ = std::move(h); }
  void onDeclined(SharedFn<void()> h) override { onDeclined_ = std::move(h); }
  void onNeverRate(SharedFn<void()> h) override { onNeverRate_ = std::move(h); }
  void onDisplayed(SharedFn<void()> h) override { onDisplayed_ = std::move(h); }
  void onNotDisplayed(SharedFn<void()> h) override { onNotDisplayed_ = std::move(h); }

  Script<RatingAnswer>& script() { return script_; }
  const std::optional<RatingPrompt>& prompt() const { return prompt_; }
  int launches() const { return launches_; }
  RatingMemory memory() const { return {launches_, done_}; }
  // Takes over what an earlier run left; call before the app's launch.
  void remember(const RatingMemory& m) {
    launches_ = m.launches;
    done_ = m.done;
  }

 private:
  bool due() const;
  double daysSince(double ms) const;
  void display();
  void answer(RatingAnswer answer);

  AnswerQueue& answers_;
  const Network& network_;
  bool offered_;
  Script<RatingAnswer> script_{RatingAnswer::Later};
  std::optional<RatingPrompt> prompt_;
  double setUpAtMs_ = 0;
  std::optional<double> laterAtMs_;
  bool done_ = false;  // rated, or never again
  int launches_ = 0;
  SharedFn<void()> onRated_, onDeclined_, onNeverRate_, onDisplayed_, onNotDisplayed_;
};

}  // namespace sr
