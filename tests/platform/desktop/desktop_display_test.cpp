// The player's choice of fit: kept over a restart, handed to the window, and a setting of the
// wrong type read as the default.
#include "platform/desktop/desktop_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/file_store.h"
#include "platform/memory_store.h"
#include "platform/test_support.h"

namespace sr::desktop {
namespace {

TEST(DesktopDisplay, TheChoiceIsKeptAndHandedToTheWindow) {
  test::ScratchDir dir;
  std::vector<bool> applied;
  auto apply = [&](bool on) { applied.push_back(on); };
  {
    DesktopDisplay display(std::make_unique<FileStore>(dir.file("display.json")), apply);
    EXPECT_FALSE(display.keepsProportions());
    display.keepProportions(true);
    EXPECT_TRUE(display.keepsProportions());
  }
  DesktopDisplay again(std::make_unique<FileStore>(dir.file("display.json")), apply);
  EXPECT_TRUE(again.keepsProportions());
  EXPECT_EQ(applied, (std::vector<bool>{false, true, true}));
}

TEST(DesktopDisplay, ASettingOfAnotherTypeIsTheDefault) {
  auto settings = std::make_unique<MemoryStore>();
  settings->put("keepProportions", std::string("yes"));
  DesktopDisplay display(std::move(settings), {});
  EXPECT_FALSE(display.keepsProportions());
}

}  // namespace
}  // namespace sr::desktop
