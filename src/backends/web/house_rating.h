#pragma once
// The game's own rating prompt (web/house-ads.js draws the dialog). Its conditions count in
// days of the calendar and launches of the game in this browser, kept in their own
// localStorage item so that they outlive the page. Without a network the prompt is not shown.
// The rating page is the prompt's page address, opened in the browser.
#include <optional>
#include <string>

#include "platform/browser.h"
#include "platform/event_slot.h"
#include "platform/network.h"
#include "platform/rating.h"

namespace sr::web {

enum class RatingAnswer { Rate = 0, Later = 1, Never = 2 };

class HouseRating final : public Rating {
 public:
  // `storageKey` is the item that keeps the launches and answers.
  HouseRating(const Network& network, Browser& browser, std::string storageKey);

  bool offered() const override { return true; }
  void setUp(const RatingPrompt& prompt) override;
  void appLaunched() override;
  void showPrompt() override;
  // Opens the prompt's page address (nothing before setUp).
  void showRatingsPageNow() override;

  void onRated(SharedFn<void()> h) override { onRated_.set(std::move(h)); }
  void onDeclined(SharedFn<void()> h) override { onDeclined_.set(std::move(h)); }
  void onNeverRate(SharedFn<void()> h) override { onNeverRate_.set(std::move(h)); }
  void onDisplayed(SharedFn<void()> h) override { onDisplayed_.set(std::move(h)); }
  void onNotDisplayed(SharedFn<void()> h) override { onNotDisplayed_.set(std::move(h)); }

  // The player's answer to the dialog on screen.
  void answer(RatingAnswer answer);

 private:
  bool due() const;
  void display();
  void load();
  void save() const;

  const Network& network_;
  Browser& browser_;
  std::string storageKey_;
  std::optional<RatingPrompt> prompt_;
  bool onScreen_ = false;
  // Kept in the item: first setUp, launches counted, the last "later" (page time in whole
  // milliseconds), rated or never.
  std::optional<long long> firstMs_;
  long long launches_ = 0;
  std::optional<long long> laterMs_;
  bool done_ = false;
  EventSlot<> onRated_, onDeclined_, onNeverRate_, onDisplayed_, onNotDisplayed_;
};

}  // namespace sr::web
