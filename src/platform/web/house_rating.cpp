/*
 * Counts launches and days in a localStorage item and decides from them when the page draws the
 * rating dialog. The constructor reads the item back; setUp supplies the conditions and must come
 * before appLaunched, which otherwise counts nothing. A counted launch is saved and then tested by
 * due, while showPrompt skips that test; both end in display. The player's reply comes back
 * through answer, which saves the outcome before it fires the matching event.
 */
#include "platform/web/house_rating.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/web/local_storage.h"

EM_JS(void, sr_js_show_rating,
      (const char* title, const char* message, const char* rate, const char* later,
       const char* never),
      {
        SrHouseAds.showRating({
          title : UTF8ToString(title),
          message : UTF8ToString(message),
          rate : UTF8ToString(rate),
          later : UTF8ToString(later),
          never : UTF8ToString(never)
        });
      });

namespace sr::web {

namespace {
constexpr double kDayMs = 24 * 60 * 60 * 1000.0;

double daysSince(double ms) { return (emscripten_date_now() - ms) / kDayMs; }

std::optional<double> number(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key) || !j[key].is_number()) return std::nullopt;
  return j[key].get<double>();
}
}  // namespace

HouseRating::HouseRating(const Network& network, std::string storageKey)
    : network_(network), storageKey_(std::move(storageKey)) {
  load();
}

void HouseRating::load() {
  auto text = readItem(storageKey_);
  if (!text) return;
  auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    debugLog("rating: " + storageKey_ + " is damaged; counting afresh");
    return;
  }
  firstMs_ = number(j, "first");
  // A missing or non-numeric count reads as 0 and a negative one is raised to 0; a fraction is
  // cut, so 2.7 loads as 2.
  launches_ = static_cast<int>(std::max(0.0, number(j, "launches").value_or(0)));
  laterMs_ = number(j, "later");
  done_ = j.contains("done") && j["done"].is_boolean() && j["done"].get<bool>();
}

void HouseRating::save() const {
  nlohmann::json j{{"launches", launches_}, {"done", done_}};
  if (firstMs_) j["first"] = *firstMs_;
  if (laterMs_) j["later"] = *laterMs_;
  if (std::string error; !writeItem(storageKey_, j.dump(), error)) {
    debugLog("rating: cannot keep its counts (" + error + ")");
  }
}

void HouseRating::setUp(const RatingPrompt& prompt) {
  prompt_ = prompt;
  // A start read from the item is kept: stamping it again on each page load would restart the
  // wait.
  if (firstMs_) return;
  firstMs_ = emscripten_date_now();
  save();
}

// setUp fills firstMs_ whenever it sets prompt_, so testing prompt_ first makes the dereference
// valid. Days are fractional: with daysUntilPrompt at 3, 2.9 days is still too early.
bool HouseRating::due() const {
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
  if (prompt_) display();
}

void HouseRating::showRatingsPageNow() {
  debugLog("rating: the web game has no store page to open");
}

void HouseRating::display() {
  if (onScreen_) return;
  auto interfaces = network_.interfaces();
  if (std::none_of(interfaces.begin(), interfaces.end(),
                   [](const NetworkInterface& i) { return i.active; })) {
    onNotDisplayed_();
    return;
  }
  // Raised before onDisplayed_ fires, so a prompt asked for from that handler does not draw a
  // second dialog.
  onScreen_ = true;
  sr_js_show_rating(prompt_->title.c_str(), prompt_->message.c_str(), prompt_->rateButton.c_str(),
                    prompt_->laterButton.c_str(), prompt_->neverButton.c_str());
  onDisplayed_();
}

void HouseRating::answer(RatingAnswer given) {
  if (!onScreen_) return;
  // Cleared before the handlers run, so one of them may show the prompt again.
  onScreen_ = false;
  switch (given) {
    case RatingAnswer::Rate:
      done_ = true;
      save();
      onRated_();
      break;
    case RatingAnswer::Later:
      laterMs_ = emscripten_date_now();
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

}  // namespace sr::web
