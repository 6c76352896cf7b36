#pragma once
// The game's own rating prompt (web/house-ads.js draws the dialog). Its conditions count in
// days of the calendar and launches of the game in this browser, kept in their own
// localStorage item so that they outlive the page. Without a network the prompt is not shown.
#include <optional>
#include <string>

#include "platform/network.h"
#include "platform/rating.h"
#include "platform/event_slot.h"

namespace sr::web {

enum class RatingAnswer { Rate = 0, Later = 1, Never = 2 };

class HouseRating final : public Rating {
 public:
  // `storageKey` is the item that keeps the launches and answers.
  HouseRating(const Network& network, std::string storageKey);

  bool offered() const override { return true; }
  void setUp(const RatingPrompt& prompt) override;
  void appLaunched() override;
  void showPrompt() override;
  // The web game is in no app store, so there is no ratings page to open; logged.
  void showRatingsPageNow() override;

  void onRated(std::function<void()> h) override { onRated_.set(std::move(h)); }
  void onDeclined(std::function<void()> h) override { onDeclined_.set(std::move(h)); }
  void onNeverRate(std::function<void()> h) override { onNeverRate_.set(std::move(h)); }
  void onDisplayed(std::function<void()> h) override { onDisplayed_.set(std::move(h)); }
  void onNotDisplayed(std::function<void()> h) override { onNotDisplayed_.set(std::move(h)); }

  // The player's answer to the dialog on screen.
  void answer(RatingAnswer answer);

 private:
  bool due() const;
  void display();
  void load();
  void save() const;

  const Network& network_;
  std::string storageKey_;
  std::optional<RatingPrompt> prompt_;
  bool onScreen_ = false;
  // Kept in the item: first setUp, launches counted, the last "later", rated or never.
  std::optional<double> firstMs_;
  int launches_ = 0;
  std::optional<double> laterMs_;
  bool done_ = false;
  EventSlot<> onRated_, onDeclined_, onNeverRate_, onDisplayed_, onNotDisplayed_;
};

}  // namespace sr::web
