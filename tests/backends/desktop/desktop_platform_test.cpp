// The desktop's rating service is the house prompt: the title's rate button opens the rating
// page against the pages' base; the prompt, on the third launch, is a card the game draws, and
// the launches it counts and the answer given on it are kept in the data folder, so a later
// start goes on counting and asks no more.
#include "backends/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/desktop/page_address.h"
#include "backends/desktop/system_network.h"
#include "engine/stage.h"
#include "game/game.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

// Taps the one reachable view of that name.
void tap(Stage& stage, const char* name) {
  View* view = stage.root()->find(name);
  ASSERT_NE(view, nullptr) << name;
  double x, y;
  ASSERT_TRUE(stage.reachablePoint(*view, x, y)) << name;
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
}

TEST(DesktopPlatform, RateOpensTheRatingPageAndThePromptIsTheGamesCardAnsweredForGood) {
  test::ScratchDir dir;
  test::ScopedEnv data("XDG_DATA_HOME", dir.path().c_str());
  test::ScopedEnv base(kPagesBaseVariable, "https://pages.example/game/");
  const std::vector<std::string> ratingPage{"xdg-open",
                                            "https://pages.example/game/pages/rate.html"};
  std::vector<std::vector<std::string>> launched;
  // The prompt needs an active network: on a machine with none the card never comes.
  const std::optional<std::vector<NetworkInterface>> system = readSystemInterfaces();
  const bool online = !system || std::any_of(system->begin(), system->end(),
                                             [](const NetworkInterface& i) { return i.active; });
  // Each run a launch: the prompt's card on the third only, answered there with Rate.
  for (int run = 1; run <= 4; ++run) {
    SCOPED_TRACE(run);
    DesktopPlatform desktop("progress", {[] {}, [](bool) {}},
                            {[](bool) {}, [] { return false; }, [](bool) {}},
                            [&launched](const std::vector<std::string>& argv) {
                              launched.push_back(argv);
                              return -1;
                            });
    ASSERT_TRUE(desktop.platform().rating.offered());
    Game game;
    Stage stage{game.library(), game.art()};
    game.start(stage, desktop.platform());
    desktop.start();
    stage.scheduler().advanceBy(millis(14'000));
    View* card = stage.root()->find("ratecard");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->visible, run == 3 && online);
    launched.clear();
    if (card->visible) {
      tap(stage, "rate_now_btn");
      EXPECT_FALSE(card->visible);
      EXPECT_EQ(launched, std::vector<std::vector<std::string>>{ratingPage});
      launched.clear();
    }
    // The rate button opens the page whatever the prompt was answered.
    tap(stage, "rateBtn");
    EXPECT_EQ(launched, std::vector<std::vector<std::string>>{ratingPage});
  }
  const std::string kept =
      test::readFile((dir.path() / "sevenrooms" / "progress.rating.json").string());
  EXPECT_NE(kept.find("\"launches\":4"), std::string::npos) << kept;
  EXPECT_EQ(kept.find("\"done\":true") != std::string::npos, online) << kept;
}

}  // namespace
}  // namespace sr::desktop
