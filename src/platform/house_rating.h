#pragma once
// The house's own rating prompt, for platforms with no store's prompt: its conditions count in
// days of the calendar and launches of the game, kept with the player's answer in a store of
// their own so that they outlive the app; without a network the prompt is not shown. The
// rating page is the prompt's page address, opened in the browser. The backend's dialog, or
// where it has none the game's own card, puts the prompt up and hands the player's answer back.
#include <optional>
#include <string>

#include "engine/shared_fn.h"
#include "platform/browser.h"
#include "platform/event_slot.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "platform/rating.h"

namespace sr {

class HouseRating final : public Rating {
 public:
  // The wall clock in whole milliseconds; the dialog put on screen with the prompt's texts.
  using Clock = SharedFn<long long()>;
  using Dialog = SharedFn<void(const RatingPrompt& prompt)>;

  // `kept` holds the launches and answers (read now, written on every change). Without a
  // dialog the prompt is the game's to draw (onPromptToDraw).
  HouseRating(const Network& network, Browser& browser, KeyValueStore& kept, Clock nowMs,
              Dialog dialog);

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
  void onPromptToDraw(SharedFn<void()> h) override { onPromptToDraw_.set(std::move(h)); }

  // The player's answer to the prompt on screen (nothing when none is).
  void answer(RatingAnswer answer) override;

 private:
  bool due() const;
  double daysSince(long long ms) const;
  void display();
  void load();
  void save();

  const Network& network_;
  Browser& browser_;
  KeyValueStore& kept_;
  Clock nowMs_;
  Dialog dialog_;
  std::optional<RatingPrompt> prompt_;
  bool onScreen_ = false;
  // Kept: first setUp, launches counted, the last "later" (wall clock in whole milliseconds),
  // rated or never.
  std::optional<long long> firstMs_;
  long long launches_ = 0;
  std::optional<long long> laterMs_;
  bool done_ = false;
  EventSlot<> onRated_, onDeclined_, onNeverRate_, onDisplayed_, onNotDisplayed_, onPromptToDraw_;
};

}  // namespace sr
