// The desktop's rating service is the house prompt: the title's rate button opens the rating
// page against the pages' base, and the launches it counts are kept in the data folder, so a
// later start goes on counting.
#include "backends/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/desktop/page_address.h"
#include "engine/stage.h"
#include "game/game.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

TEST(DesktopPlatform, RateOpensTheRatingPageAndTheLaunchesAreKept) {
  test::ScratchDir dir;
  test::ScopedEnv data("XDG_DATA_HOME", dir.path().c_str());
  test::ScopedEnv base(kPagesBaseVariable, "https://pages.example/game/");
  std::vector<std::vector<std::string>> launched;
  for (int run = 1; run <= 2; ++run) {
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
    View* rate = stage.root()->find("rateBtn");
    ASSERT_NE(rate, nullptr);
    double x, y;
    ASSERT_TRUE(stage.reachablePoint(*rate, x, y));
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    ASSERT_EQ(launched.size(), static_cast<std::size_t>(run));
    EXPECT_EQ(launched.back(),
              (std::vector<std::string>{"xdg-open", "https://pages.example/game/pages/rate.html"}));
  }
  const std::string kept =
      test::readFile((dir.path() / "sevenrooms" / "progress.rating.json").string());
  EXPECT_NE(kept.find("\"launches\":2"), std::string::npos) << kept;
}

}  // namespace
}  // namespace sr::desktop
