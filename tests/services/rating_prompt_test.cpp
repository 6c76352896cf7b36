// The rating prompt, the rate buttons, the privacy link.
#include <gtest/gtest.h>

#include "content/texts.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace sr::testing {
namespace {

using RatingPrompt = ServicesTest;

TEST_F(RatingPrompt, IsCreatedWithItsTextsAndConditionsAndCountsEachInvocation) {
  launch();
  const auto& prompt = fakes().rating().prompt();
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->appId, services::kRatingAppId);
  EXPECT_EQ(prompt->title, "Rate This App");
  EXPECT_EQ(prompt->message, "If you like this app, please rate it!");
  EXPECT_EQ(prompt->rateButton, "Rate Now");
  EXPECT_EQ(prompt->laterButton, "Ask Me Later");
  EXPECT_EQ(prompt->neverButton, "Don't ask again");
  EXPECT_EQ(prompt->daysUntilPrompt, 0);
  EXPECT_EQ(prompt->launchesUntilPrompt, 3);
  EXPECT_EQ(prompt->daysBeforeReminding, 0);
  EXPECT_EQ(prompt->pageUrl, services::kRatingPageUrl);
  EXPECT_EQ(fakes().rating().launches(), 1);
  // This reports another launch without starting the game again, so the count follows the reported
  // event and not the start of the app.
  fakes().lifecycle().invoke();
  EXPECT_EQ(fakes().rating().launches(), 2);
}

// The prompt speaks the game's language: the device's at launch, the menu's after a switch.
TEST_F(RatingPrompt, SpeaksTheLanguageOfTheGame) {
  HeadlessOptions options;
  options.deviceLanguages = {"de-DE"};
  usePlatform(options);
  // The steps to the first room are written out here because toTitle() and toFirstRoom() each call
  // launch(), which would raise the launch count above the 1 expected at the end.
  launch();
  ASSERT_TRUE(fakes().rating().prompt());
  EXPECT_EQ(fakes().rating().prompt()->title, "Bewerte diese App");
  advanceMs(kToTitleMs);
  fakes().dismiss();
  ASSERT_TRUE(touch("play_btn"));
  ASSERT_TRUE(touch("next_btn"));
  ASSERT_TRUE(touch("menubtn"));
  ASSERT_TRUE(touch("menubg/lang_btn"));  // after German, English
  EXPECT_EQ(fakes().rating().prompt()->rateButton, "Rate Now");
  EXPECT_EQ(fakes().rating().launches(), 1) << "the launches counted so far are kept";
  // The texts are reached through a global function and not through the game, so the language
  // chosen here would outlast this test. English is put back for the tests that follow.
  content::texts().use(content::kEnglish);
}

// Whatever the player answered the prompt, every rate button asks for the rating page.
TEST_F(RatingPrompt, EveryRateButtonAlwaysAsksForTheRatingPage) {
  for (RatingAnswer answer : {RatingAnswer::Rate, RatingAnswer::Later, RatingAnswer::Never}) {
    // A new platform for each answer starts with no launches and an empty call record, so three
    // launches reach the prompt again and pages can start from 0.
    usePlatform().rating().script().setDefault(answer);
    for (int i = 0; i < 3; ++i) launch();  // the third launch shows the prompt
    ASSERT_EQ(fakes().rating().launches(), 3);
    advanceMs(kToTitleMs);
    fakes().dismiss();
    long pages = 0;
    // Each press must add exactly one request: the first expects 1 and the fifth, in the menu,
    // expects 5. A failed touch leaves only this lambda, not the test.
    auto pressRate = [&](const std::string& path) {
      SCOPED_TRACE(path);
      ASSERT_TRUE(touch(path));
      EXPECT_EQ(asked(fakes().rating(), "showRatingsPageNow"), ++pages);
    };
    pressRate("rateBtn");  // title
    ASSERT_TRUE(touch("play_btn"));
    pressRate("rateBtn");  // instructions
    ASSERT_TRUE(touch("next_btn"));
    pressRate("rateBtn");  // first room
    ASSERT_TRUE(touch("menubtn"));
    pressRate("menubg/rateBtn");
    // The second press in the same open menu shows that the button is not used up by the first.
    pressRate("menubg/rateBtn");
  }
}

TEST_F(RatingPrompt, WithoutTheServiceNoPromptAndTheRateButtonsDoNothing) {
  HeadlessOptions options;
  options.servicesOffered = false;
  usePlatform(options);
  toTitle();
  EXPECT_FALSE(fakes().rating().prompt());
  EXPECT_EQ(fakes().rating().launches(), 0);
  // The button still takes the touch without the service. Only the call to the service is left
  // out, which the empty record shows.
  ASSERT_TRUE(touch("rateBtn"));
  EXPECT_TRUE(fakes().rating().calls().empty());
}

TEST_F(RatingPrompt, ThePrivacyLinkOpensThePrivacyPage) {
  toTitle();
  fakes().dismiss();
  ASSERT_TRUE(touch("privacy_btn"));
  // The whole address is compared, so the game's language has to be appended to the configured
  // page. Opening the bare page would fail.
  EXPECT_EQ(fakes().browser().last(), std::string(services::kPrivacyPageUrl) + "?lang=en");
}

}  // namespace
}  // namespace sr::testing
