/*
 * Decides when to ask for a rating and acts on the answer. setUp() supplies the prompt and starts
 * the day count, then each appLaunched() counts a launch and displays the prompt if it is due.
 * answer() closes the prompt, saves the outcome and raises the matching event.
 */
#include "platform/house_rating.h"

#include <algorithm>

#include "engine/log.h"

namespace sr {

namespace {
constexpr double kDayMs = 24 * 60 * 60 * 1000.0;

// A missing key and a value of another type both read as nothing.
std::optional<long long> whole(const KeyValueStore& kept, const char* key) {
  std::optional<StoreValue> v = kept.get(key);
  if (!v || !std::holds_alternative<long long>(*v)) return std::nullopt;
  return std::get<long long>(*v);
}
}  // namespace

HouseRating::HouseRating(const Network& network, Browser& browser, KeyValueStore& kept, Clock nowMs,
                         Dialog dialog)
    : network_(network),
      browser_(browser),
      kept_(kept),
      nowMs_(std::move(nowMs)),
      dialog_(std::move(dialog)) {
  load();
}

void HouseRating::load() {
  firstMs_ = whole(kept_, "first");
  launches_ = std::max(0LL, whole(kept_, "launches").value_or(0));
  laterMs_ = whole(kept_, "later");
  done_ = kept_.get("done") == std::optional<StoreValue>(true);
}

void HouseRating::save() {
  kept_.put("launches", launches_);
  kept_.put("done", done_);
  if (firstMs_) kept_.put("first", *firstMs_);
  if (laterMs_) kept_.put("later", *laterMs_);
  kept_.flush();
}

// Fractions count: 36 hours give 1.5 days.
double HouseRating::daysSince(long long ms) const {
  return static_cast<double>(nowMs_() - ms) / kDayMs;
}

void HouseRating::setUp(const RatingPrompt& prompt) {
  prompt_ = prompt;
  // A first day already kept stays, so the count runs on across launches.
  if (firstMs_) return;
  firstMs_ = nowMs_();
  save();
}

bool HouseRating::due() const {
  // firstMs_ can be read here because setUp() fills it whenever it sets prompt_.
  return prompt_ && !done_ && launches_ >= prompt_->launchesUntilPrompt &&
         daysSince(*firstMs_) >= prompt_->daysUntilPrompt &&
         (!laterMs_ || daysSince(*laterMs_) >= prompt_->daysBeforeReminding);
}

void HouseRating::appLaunched() {
  if (!prompt_) return;
  ++launches_;
  save();
  if (due()) display();
}

void HouseRating::showPrompt() {
  // Skips the due() conditions, so it displays even after an earlier "never".
  if (prompt_) display();
}

void HouseRating::showRatingsPageNow() {
  if (prompt_) browser_.open(prompt_->pageUrl);
}

void HouseRating::display() {
  if (onScreen_) return;
  auto interfaces = network_.interfaces();
  // An empty interface list also counts as having no network.
  if (std::none_of(interfaces.begin(), interfaces.end(),
                   [](const NetworkInterface& i) { return i.active; })) {
    onNotDisplayed_();
    return;
  }
  // Set before the dialog runs, so an answer given from inside the dialog call is accepted.
  onScreen_ = true;
  if (dialog_) {
    dialog_(*prompt_);
  } else {
    onPromptToDraw_();
  }
  onDisplayed_();
}

void HouseRating::answer(RatingAnswer given) {
  if (!onScreen_) return;
  // Cleared first, so a second answer is ignored and a handler may show the prompt again.
  onScreen_ = false;
  switch (given) {
    case RatingAnswer::Rate:
      done_ = true;
      save();
      browser_.open(prompt_->pageUrl);
      onRated_();
      break;
    case RatingAnswer::Later:
      // Restarts the reminder wait; the launches counted so far stay.
      laterMs_ = nowMs_();
      save();
      onDeclined_();
      break;
    case RatingAnswer::Never:
      done_ = true;
      save();
      onNeverRate_();
      break;
  }
}

}  // namespace sr
