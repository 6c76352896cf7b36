// The art tables: a row registers the art it describes, and a function left out stays none.
#include "art/art_kit.h"

#include <gtest/gtest.h>

#include "engine/stage.h"
#include "engine/view.h"

namespace sr::art {
namespace {

void drawNothing(Canvas&, const View&) {}
// The first test checks only whether a hit function is present, so this box's size never matters
// there.
std::vector<HitShape> wholeBox(const View&) { return {{HitShape::Kind::Rect, 0, 0, 10, 10}}; }

TEST(ArtTables, DrawnRowsKeepOnlyTheFunctionsTheyName) {
  // Columns run draw, hit, over. Trailing ones left out become null, but "marked" must spell out
  // two nulls to reach the third.
  static constexpr DrawnLook kTable[] = {
      {"plain", drawNothing},
      {"touchable", drawNothing, wholeBox},
      {"marked", nullptr, nullptr, drawNothing},
  };
  ArtRegistry art;
  addDrawn(art, kTable);
  struct Case {
    const char* symbol;
    bool draw, hit, over;
  };
  for (const Case& c : {Case{"plain", true, false, false}, Case{"touchable", true, true, false},
                        Case{"marked", false, false, true}}) {
    SCOPED_TRACE(c.symbol);
    const Art* a = art.find(c.symbol);
    // Stops the test here, since the checks below dereference the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<bool>(a->draw), c.draw);
    EXPECT_EQ(static_cast<bool>(a->hit), c.hit);
    EXPECT_EQ(static_cast<bool>(a->over), c.over);
  }
}

TEST(ArtTables, ButtonRowsTakeTouchOverTheirFaceAtLeastTheSmallestArea) {
  // Static storage gives the colour a constant address, which the constexpr table needs to hold a
  // pointer to it.
  static const Color kFace = rgb("#336699");
  static constexpr ButtonLook kTable[] = {{"wide", "Go", 200, 80, &kFace},
                                          {"small", "x", 20, 20, &kFace, 12}};
  ArtRegistry art;
  addButtons(art, kTable);
  Library library;
  Stage stage{library, art};
  // The hit functions take a view, so this one exists only to be passed to them.
  View view(stage, library.get("v"), "v");
  struct Case {
    const char* symbol;
    double w, h;
  };
  // The 200 x 80 face keeps its own size as touch area, while the 20 x 20 one grows to kMinTouch
  // both ways.
  for (const Case& c : {Case{"wide", 200, 80}, Case{"small", kMinTouch, kMinTouch}}) {
    SCOPED_TRACE(c.symbol);
    const Art* a = art.find(c.symbol);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->draw);
    EXPECT_TRUE(a->over);
    std::vector<HitShape> shapes = a->hit(view);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].w, c.w);
    EXPECT_EQ(shapes[0].h, c.h);
    // The area is centred across the origin: "wide" starts at -100 and ends at 100.
    EXPECT_EQ(shapes[0].x, -c.w / 2);
  }
}

}  // namespace
}  // namespace sr::art
