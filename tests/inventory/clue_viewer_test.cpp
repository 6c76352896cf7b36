// The clue viewer and the clue spots: every page opens from its spot and closes again without
// touching anything else; the viewer lies over the inspection panel and keeps the bar free.
#include <map>
#include <utility>

#include "panel_fixture.h"
#include "platform/memory_store.h"
#include "rooms/blocks.h"
#include "state/progress.h"

namespace sr::testing {
namespace {

class ClueViewer : public PanelTest {
 protected:
  // A clue spot of a page placed in the room.
  View& roomSpot(int page, double x = 400, double y = 300) {
    View& s = view("room").addChild(inventory::clueSymbol(page), inventory::clueSymbol(page));
    s.x = x;
    s.y = y;
    return s;
  }
  bool tapSpot(int page) { return touch(inventory::clueSymbol(page) + "/mc"); }
  bool tapClose() { return touch("panel1/close_btn"); }

  // Everything the saved record holds, to show that the viewer changes none of it.
  std::map<std::string, StoreValue> record() {
    MemoryStore s;
    saveFun(s, state(), shell().saved(), true);
    std::map<std::string, StoreValue> out;
    for (const std::string& key : s.keys()) out[key] = *s.get(key);
    return out;
  }
};

TEST_F(ClueViewer, IsClosedAtTheStartOfPlay) {
  EXPECT_EQ(clues().currentFrame(), 1);
  EXPECT_EQ(clues().totalFrames(), inventory::kLastCluePage);
  EXPECT_FALSE(exists("panel1/close_btn"));
}

TEST_F(ClueViewer, EverySpotShowsItsPageAndTheCloseButtonClosesItWithNoOtherEffect) {
  take({12, 44});
  ASSERT_TRUE(tapIcon(12));  // a selection the viewer must leave alone
  ASSERT_EQ(panel().currentFrame(), 1);
  const auto before = record();
  const long sounds = static_cast<long>(platform.sound().calls().size());
  for (int page = inventory::kFirstCluePage; page <= inventory::kLastCluePage; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    View& spot = roomSpot(page);
    EXPECT_FALSE(spot.playing());
    ASSERT_TRUE(tapSpot(page));
    EXPECT_EQ(clues().currentFrame(), page);
    EXPECT_FALSE(locked());
    // The spot lies under the page now; the page's close button closes it.
    EXPECT_FALSE(reachable(inventory::clueSymbol(page) + "/mc"));
    ASSERT_TRUE(tapClose());
    EXPECT_EQ(clues().currentFrame(), 1);
    EXPECT_EQ(icon(12).currentFrame(), 2);
    view("room").removeChild(spot);
  }
  EXPECT_EQ(record(), before);
  EXPECT_EQ(static_cast<long>(platform.sound().calls().size()), sounds);
  expectInvariants();
}

TEST_F(ClueViewer, ASpotOpensItsPageAgainEveryTime) {
  roomSpot(9);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tapSpot(9));
    EXPECT_EQ(clues().currentFrame(), 9);
    ASSERT_TRUE(tapClose());
  }
}

TEST_F(ClueViewer, ASpotWorksWhenItsContentMovesOnAtCreation) {
  // Content whose frame-1 cue moves on at once (its part was opened before), with the spot on
  // both frames: the spot is made on frame 1 and stays for frame 2.
  content::registerZoomContent(
      game.library(),
      {.symbol = "test_opened",
       .frames = 2,
       .children = {{"mc1", "", 1, 1, 400, 200},
                    {inventory::clueSymbol(7), inventory::clueSymbol(7), 1, 2, 400, 300}},
       .blocks = {content::Openable{.child = "mc1", .flag = 1}}},
      rooms::blockPlanner(game.rooms()));
  setDone(content::open(1));
  View& content = view("room").addChild("test_opened", "zoom");
  ASSERT_EQ(content.currentFrame(), 2);
  ASSERT_TRUE(tapSpot(7));
  EXPECT_EQ(clues().currentFrame(), 7);
}

TEST_F(ClueViewer, CoversTheRoomButLeavesTheBarTappable) {
  take({5});
  roomSpot(3);
  ASSERT_TRUE(reachable("Right_btn"));
  ASSERT_TRUE(tapSpot(3));
  EXPECT_FALSE(reachable("Right_btn"));
  EXPECT_TRUE(tapIcon(5));
  EXPECT_EQ(icon(5).currentFrame(), 2);
  EXPECT_EQ(clues().currentFrame(), 3);
}

TEST_F(ClueViewer, AnInspectableIconTappedWhileAPageShowsOnlySelects) {
  take({44});
  roomSpot(3);
  ASSERT_TRUE(tapSpot(3));
  ASSERT_TRUE(tapIcon(44));
  EXPECT_EQ(icon(44).currentFrame(), 2);
  EXPECT_EQ(panel().currentFrame(), 1);
  ASSERT_TRUE(tapClose());
  // Closing the viewer leaves the selection; the next tap deselects and opens the page.
  EXPECT_EQ(icon(44).currentFrame(), 2);
  ASSERT_TRUE(tapIcon(44));
  EXPECT_EQ(icon(44).currentFrame(), 1);
  EXPECT_EQ(panel().currentFrame(), 2);
  expectInvariants();
}

// The close-ups that carry a clue spot, and its page.
constexpr std::pair<int, int> kCloseupClues[] = {{44, 18}, {46, 19}, {50, 20}, {17, 21},
                                                 {20, 22}, {15, 23}, {58, 24}, {9, 26},
                                                 {19, 27}, {61, 28}, {47, 29}};

TEST_F(ClueViewer, ACloseupSpotOpensItsPageOverThePanelAndClosingReturnsToThePage) {
  for (auto [item, page] : kCloseupClues) {
    SCOPED_TRACE("item " + std::to_string(item));
    take({item});
    inspect(item);
    View* before = &closeup();
    ASSERT_TRUE(touch("panel/closeup/" + inventory::clueSymbol(page) + "/mc"));
    EXPECT_EQ(clues().currentFrame(), page);
    // The page shows over the panel: the panel's close button is out of reach.
    EXPECT_FALSE(reachable("panel/close_btn"));
    ASSERT_TRUE(tapClose());
    EXPECT_EQ(panel().currentFrame(), pageOf(item));
    EXPECT_EQ(&closeup(), before);  // the same close-up, unchanged
    ASSERT_TRUE(touch("panel/close_btn"));
  }
}

TEST_F(ClueViewer, Page24FromTheCloseupOfItem58ReturnsToPage15) {
  take({58, 11});
  inspect(58);
  select(11);
  ASSERT_TRUE(touch("clue24/mc"));
  EXPECT_EQ(clues().currentFrame(), 24);
  ASSERT_TRUE(tapClose());
  EXPECT_EQ(panel().currentFrame(), 15);
  EXPECT_EQ(icon(11).currentFrame(), 2);
}

}  // namespace
}  // namespace sr::testing
