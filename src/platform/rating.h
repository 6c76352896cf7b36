#pragma once
// App-store rating: a prompt the service shows by itself when its conditions are met, counting
// the app's launches, and the store's rating page on request.
//
// Each on...() installs the one handler of its event, replacing any earlier one; an empty
// function removes it.
#include <string>

#include "engine/shared_fn.h"

namespace sr {

struct RatingPrompt {
  std::string appId;
  std::string title;
  std::string message;
  std::string rateButton;
  std::string laterButton;
  std::string neverButton;
  // The prompt's conditions: days since the first launch, launches counted, and days since the
  // player chose "later", each to reach before the prompt shows.
  int daysUntilPrompt = 0;
  int launchesUntilPrompt = 0;
  int daysBeforeReminding = 0;
  // The address of the app's rating page, opened by showRatingsPageNow() and by the prompt's
  // rate button where the service has no store of its own.
  std::string pageUrl;
};

// The player's answer to the prompt.
enum class RatingAnswer { Rate = 0, Later = 1, Never = 2 };

class Rating {
 public:
  virtual ~Rating() = default;
  // Whether this platform offers the service; when not, every request does nothing.
  virtual bool offered() const = 0;
  // Creates the prompt.
  virtual void setUp(const RatingPrompt& prompt) = 0;
  // Counts one launch of the app; shows the prompt if its conditions are now met.
  virtual void appLaunched() = 0;
  // Shows the prompt now, whatever its conditions.
  virtual void showPrompt() = 0;
  // Opens the app's rating page at once, without the prompt.
  virtual void showRatingsPageNow() = 0;

  // The player's answer to the prompt: rate, later, never.
  virtual void onRated(SharedFn<void()> handler) = 0;
  virtual void onDeclined(SharedFn<void()> handler) = 0;
  virtual void onNeverRate(SharedFn<void()> handler) = 0;
  // The prompt was shown / could not be shown for want of a network.
  virtual void onDisplayed(SharedFn<void()> handler) = 0;
  virtual void onNotDisplayed(SharedFn<void()> handler) = 0;

  // Where the game draws the prompt itself (a service with no dialog of its own): the handler
  // that puts the game's card up, and the player's answer on it. A service that draws its own
  // prompt keeps neither.
  virtual void onPromptToDraw(SharedFn<void()>) {}
  virtual void answer(RatingAnswer) {}
};

}  // namespace sr
