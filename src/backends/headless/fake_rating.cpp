/*
 * Counts launches and days to decide when the prompt shows, then feeds a scripted answer back into
 * its own state. Both appLaunched and showPrompt lead to display, whose delayed answer sets the
 * marks that due reads at later launches.
 */
#include "backends/headless/fake_rating.h"

#include <algorithm>

namespace sr {

namespace {
constexpr double kDayMs = 24 * 60 * 60 * 1000.0;
}

void FakeRating::setUp(const RatingPrompt& prompt) {
  record("setUp " + prompt.appId);
  if (!offered_) return;
  // A repeated setUp replaces the conditions but keeps the first start time, so the days already
  // waited still count.
  if (!prompt_) setUpAtMs_ = answers_.nowMs();
  prompt_ = prompt;
}

double FakeRating::daysSince(double ms) const { return (answers_.nowMs() - ms) / kDayMs; }

bool FakeRating::due() const {
  // With daysBeforeReminding at 2, a Later given on day 5 holds the prompt back until day 7.
  return prompt_ && !done_ && launches_ >= prompt_->launchesUntilPrompt &&
         daysSince(setUpAtMs_) >= prompt_->daysUntilPrompt &&
         (!laterAtMs_ || daysSince(*laterAtMs_) >= prompt_->daysBeforeReminding);
}

void FakeRating::appLaunched() {
  record("appLaunched");
  if (!prompt_) return;
  ++launches_;
  if (due()) display();
}

void FakeRating::showPrompt() {
  record("showPrompt");
  // Skips due(), so an explicit request does not wait for the launch and day counts.
  if (prompt_) display();
}

void FakeRating::display() {
  auto interfaces = network_.interfaces();
  if (std::ranges::none_of(interfaces, &NetworkInterface::active)) {
    fire(onNotDisplayed_);
    return;
  }
  fire(onDisplayed_);
  RatingAnswer given = script_.next();
  answers_.later([this, given] { answer(given); });
}

void FakeRating::answer(RatingAnswer given) {
  switch (given) {
    case RatingAnswer::Rate:
      done_ = true;
      fire(onRated_);
      break;
    case RatingAnswer::Later:
      laterAtMs_ = answers_.nowMs();
      fire(onDeclined_);
      break;
    case RatingAnswer::Never:
      done_ = true;
      fire(onNeverRate_);
      break;
  }
}

}  // namespace sr
