// Binding picture files to items, clue pages, symbols and frames by their names alone.
#include "art/picture_book.h"

#include <gtest/gtest.h>

#include "art/game_art.h"
#include "engine/shared.h"
#include "engine/stage.h"
#include "test_support.h"

namespace sr::art {
namespace {

Pictures withFiles(std::initializer_list<const char*> files) {
  Pictures p;
  for (const char* f : files) p.add({.file = f, .w = 10, .h = 10});
  return p;
}

TEST(PictureBook, FilesBindByTheirNames) {
  test::LogCapture log;
  PictureBook book(withFiles({
      "items/07-brass-key.svg",
      "clues/12-torn-page.svg",
      "shell/play_btn-green-button.svg",
      "shell/Ads@2-title.svg",
      "shell/Ads@3..4-instructions.svg",
      "rooms/1/d3-bookshelf.svg",
      "rooms/1/room-study.svg",
      "rooms/2/m5.zoom@26-open-chest.svg",
      "closeups/panel.mc3@2-lid.svg",
      "shell/btn@x-bad.svg",
      "items/key.svg",
  }));
  ASSERT_TRUE(book.item(7));
  EXPECT_EQ(book.item(7)->file, "items/07-brass-key.svg");
  EXPECT_FALSE(book.item(8));
  ASSERT_TRUE(book.cluePage(12));
  EXPECT_TRUE(book.frame("play_btn", 1));
  EXPECT_TRUE(book.frame("play_btn", 99));
  EXPECT_FALSE(book.frame("Ads", 1));
  EXPECT_EQ(book.frame("Ads", 2)->file, "shell/Ads@2-title.svg");
  EXPECT_EQ(book.frame("Ads", 4)->file, "shell/Ads@3..4-instructions.svg");
  EXPECT_FALSE(book.frame("Ads", 5));
  EXPECT_TRUE(book.frame("room1.d3", 1));
  EXPECT_TRUE(book.frame("room1", 1));
  EXPECT_FALSE(book.frame("room2.m5.zoom", 25));
  EXPECT_TRUE(book.frame("room2.m5.zoom", 26));
  EXPECT_TRUE(book.frame("panel.mc3", 2));
  // The two files that follow no naming rule are named in the log and bind nowhere.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_FALSE(book.frame("btn", 1));
}

TEST(PictureBook, AFrameRangeWinsOverTheWholeSymbol) {
  PictureBook book(withFiles({"shell/loadbtn-inactive.svg", "shell/loadbtn@2-active.svg"}));
  EXPECT_EQ(book.frame("loadbtn", 1)->file, "shell/loadbtn-inactive.svg");
  EXPECT_EQ(book.frame("loadbtn", 2)->file, "shell/loadbtn@2-active.svg");
}

// A bound picture replaces the drawing and, for a view that takes touch, the touch area; the
// art's own marks go over it; a view that took no touch still takes none.
TEST(PictureBook, BindingReplacesDrawingAndTouchOfItsFrames) {
  Pictures files;
  files.add({.file = "shell/btn@2-face.svg",
             .x = -30,
             .y = -30,
             .w = 60,
             .h = 60,
             .hit = polygonShape({{-30, 30}, {0, -30}, {30, 30}})});
  files.add({.file = "shell/deco-leaf.svg", .w = 50, .h = 50});
  auto book = Shared<const PictureBook>::make(files);
  ArtRegistry registry;
  int drawn = 0, marks = 0;
  registry.add("btn", {[&](Canvas&, const View&) { ++drawn; },
                       [](const View&) {
                         return std::vector<HitShape>{{HitShape::Kind::Rect, -5, -5, 10, 10}};
                       },
                       [&](Canvas&, const View&) { ++marks; }});
  registry.add("deco", {[&](Canvas&, const View&) { ++drawn; }, {}});
  test::LogCapture log;
  bindPictures(registry, book, 0, 1, 0);

  Library library;
  library.add({.name = "btn", .frames = 2});
  Stage stage(library, registry);
  View& v = stage.setRoot("btn", "btn");
  Canvas canvas;
  stage.render(canvas);
  EXPECT_EQ(drawn, 1);  // frame 1 has no picture: the drawn art
  EXPECT_EQ(registry.find("btn")->hit(v).front().kind, HitShape::Kind::Rect);
  v.gotoAndStop(2);
  canvas.clear();
  stage.render(canvas);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(marks, 1);
  ASSERT_EQ(canvas.strings().size(), 1u);
  EXPECT_EQ(canvas.strings()[0], "shell/btn@2-face.svg");
  EXPECT_TRUE(stage.hitTest(0, 20));
  EXPECT_FALSE(stage.hitTest(-25, -25));  // in the view box, outside the triangle
  EXPECT_FALSE(registry.find("deco")->hit);
}

// A place drawn by one picture for all its frames takes touch on it only while the place is
// active: once used up (no hit shapes on that frame) it takes none.
TEST(PictureBook, APictureGivesNoTouchToAFrameThatTakesNone) {
  Pictures files;
  files.add({.file = "rooms/1/d4-chest.svg", .w = 120, .h = 100});
  ArtRegistry registry;
  registry.add("room1.d4",
               {{}, [](const View& v) {
                  return v.currentFrame() == 2
                             ? std::vector<HitShape>{}
                             : std::vector<HitShape>{{HitShape::Kind::Rect, 0, 0, 10, 10}};
                }});
  bindPictures(registry, Shared<const PictureBook>::make(files), 0, 1, 0);
  Library library;
  library.add({.name = "room1.d4", .frames = 2});
  Stage stage(library, registry);
  View& v = stage.setRoot("room1.d4", "d4");
  EXPECT_EQ(stage.hitTest(100, 90), &v);  // the picture's area, wider than the drawn box
  v.gotoAndStop(2);
  EXPECT_EQ(stage.hitTest(5, 5), nullptr);
}

TEST(PictureBook, MissingItemAndClueFilesAreListedOnce) {
  test::LogCapture log;
  ArtRegistry registry;
  bindPictures(registry, Shared<const PictureBook>::make(withFiles({"items/02-cup.svg"})), 3, 2, 3);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("items 1 3"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("clue pages 2 3"), std::string::npos) << log.lines[1];
}

}  // namespace
}  // namespace sr::art
