#include "backends/web/house_rating.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/web/local_storage.h"
#include "engine/log.h"
#include "platform/store_codec.h"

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

long long nowMs() { return std::llround(emscripten_date_now()); }
double daysSince(long long ms) { return static_cast<double>(nowMs() - ms) / kDayMs; }

std::optional<long long> whole(const StoreRecord& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !std::holds_alternative<long long>(it->second)) return std::nullopt;
  return std::get<long long>(it->second);
}
}  // namespace

HouseRating::HouseRating(const Network& network, Browser& browser, std::string storageKey)
    : network_(network), browser_(browser), storageKey_(std::move(storageKey)) {
  load();
}

void HouseRating::load() {
  auto text = readItem(storageKey_);
  if (!text) return;
  std::string error;
  auto r = decodeRecord(*text, error);
  if (!r) {
    debugLog("rating: " + storageKey_ + " is damaged (" + error + "); counting afresh");
    return;
  }
  firstMs_ = whole(*r, "first");
  launches_ = std::max(0LL, whole(*r, "launches").value_or(0));
  laterMs_ = whole(*r, "later");
  auto done = r->find("done");
  done_ = done != r->end() && done->second == StoreValue(true);
}

void HouseRating::save() const {
  StoreRecord r{{"launches", launches_}, {"done", done_}};
  if (firstMs_) r["first"] = *firstMs_;
  if (laterMs_) r["later"] = *laterMs_;
  if (std::string error; !writeItem(storageKey_, encodeRecord(r), error)) {
    debugLog("rating: cannot keep its counts (" + error + ")");
  }
}

void HouseRating::setUp(const RatingPrompt& prompt) {
  prompt_ = prompt;
  if (firstMs_) return;
  firstMs_ = nowMs();
  save();
}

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
  if (prompt_) browser_.open(prompt_->pageUrl);
}

void HouseRating::display() {
  if (onScreen_) return;
  auto interfaces = network_.interfaces();
  if (std::none_of(interfaces.begin(), interfaces.end(),
                   [](const NetworkInterface& i) { return i.active; })) {
    onNotDisplayed_();
    return;
  }
  onScreen_ = true;
  sr_js_show_rating(prompt_->title.c_str(), prompt_->message.c_str(), prompt_->rateButton.c_str(),
                    prompt_->laterButton.c_str(), prompt_->neverButton.c_str());
  onDisplayed_();
}

void HouseRating::answer(RatingAnswer given) {
  if (!onScreen_) return;
  onScreen_ = false;
  switch (given) {
    case RatingAnswer::Rate:
      done_ = true;
      save();
      browser_.open(prompt_->pageUrl);
      onRated_();
      break;
    case RatingAnswer::Later:
      laterMs_ = nowMs();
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
