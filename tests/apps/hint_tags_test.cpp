// A hint tag in a zoom view of any room hangs by the place it names and is part of that place's
// touch area: a finger on the tag reaches the use spot the tag pictures the item of, never the
// close-up's backdrop, so the tag is no control that does nothing. The whole game is played by
// the walkthrough and every tag on screen is touched, at its middle and near the corners of its
// body, in each state the walkthrough leaves it. (A dial lock's telltale and its waiting tags
// picture things done elsewhere; they are not checked here.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/stage.h"
#include "engine/view.h"
#include "walkthrough_lines.h"

namespace sr::play {
namespace {

bool shown(const View& v) {
  for (const View* p = &v; p; p = p->parent()) {
    if (!p->visible || p->alpha <= 0) return false;
  }
  return true;
}

// What a finger at stage point (x, y) reaches: empty when it is a place (`mc`) of the content.
std::string missedPlace(const Stage& stage, const View& content, double x, double y) {
  const View* hit = stage.hitTest(x, y);
  if (hit && hit->parent() == &content && hit->name().starts_with("mc")) return {};
  return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) +
         ") reaches " + (hit ? hit->name() : std::string("nothing"));
}

// Calls `check` with each open zoom content anywhere on the stage.
template <typename Check>
void forOpenContents(const View& v, const Check& check) {
  if (!v.visible) return;
  if (v.name() == "zoom") {
    check(v);
    return;
  }
  for (const auto& c : v.children()) forOpenContents(*c, check);
}

struct TagCheck {
  const Stage& stage;
  std::set<std::string> checked;  // "symbol frame N tag" of the zoom contents' tags touched
  std::set<std::string> missed;   // "symbol frame N tag (x, y)" where the finger missed the place

  void tagsIn(const View& content) {
    // A dial lock's `hint` is its lit telltale, not a tag of an item.
    if (content.child("Down_btn")) return;
    for (const auto& c : content.children()) {
      const View& tag = *c;
      if (!tag.name().starts_with("hint") || !shown(tag)) continue;
      const std::string where =
          content.symbol().name + " frame " + std::to_string(content.currentFrame());
      checked.insert(where + " " + tag.name());
      // The tag's body, around its centre (the picture's string rises above it).
      for (auto [dx, dy] :
           {std::pair{0.0, 0.0}, {-30.0, -52.0}, {30.0, -52.0}, {-30.0, 60.0}, {30.0, 60.0}}) {
        double x = dx, y = dy;
        tag.localToGlobal(x, y);
        const std::string miss = missedPlace(stage, content, x, y);
        if (!miss.empty()) missed.insert(where + " " + tag.name() + " " + miss);
      }
    }
  }
};

TEST(HintTags, ATapOnATagIsATapOnThePlaceItHangsBy) {
  Runner runner(Options{.servicesOffered = true});
  TagCheck check{runner.stage()};
  playWalkthrough(runner, [&](int) {
    if (const View* root = runner.stage().root()) {
      forOpenContents(*root, [&](const View& content) { check.tagsIn(content); });
    }
  });
  // Every tag of the house: the parlour's 6, the kitchen's 2, the hall's 3, the study's 3, the
  // playroom's 2, the workshop's 4 and the attic's 6.
  std::set<std::string> rooms;
  for (const std::string& tag : check.checked) rooms.insert(tag.substr(0, tag.find('.')));
  EXPECT_EQ(rooms.size(), 7U);
  EXPECT_GE(check.checked.size(), 26U);
  for (const std::string& miss : check.missed) ADD_FAILURE() << miss;
}

// A part's touch area covers its whole drawing, not a detail of it: points on the drawings of
// parts whose touch areas once took in only their middles (the umbrella stand's open mouth among
// them), each touched while the walkthrough has that stage of its zoom view open.
struct OnTheDrawing {
  const char* content;  // the zoom content's symbol
  int frame;            // its stage
  double x, y;          // a stage point on the part's drawing
  const char* what;
};
constexpr OnTheDrawing kOnTheDrawings[] = {
    {"room3.m1.zoom", 1, 440, 172, "the umbrella stand's open mouth"},
    {"room3.m1.zoom", 1, 410, 90, "an umbrella in the stand"},
    {"room3.m5.zoom", 1, 420, 120, "the front door's top panel"},
    {"room5.m2.zoom", 1, 420, 175, "the tin monkey's head"},
    {"room5.m3.zoom", 1, 260, 260, "the music box's far end"},
    {"room6.m2.zoom", 1, 505, 285, "the magic lantern's lens"},
    {"room6.m4.zoom", 1, 500, 100, "the iron cupboard's top"},
    {"room7.m3.zoom", 1, 300, 320, "the sea trunk's far end"},
    {"room7.m5.zoom", 16, 300, 350, "the roped crate's corner"},
};

TEST(HintTags, ATapAnywhereOnAPartsDrawingIsATapOnThePlace) {
  Runner runner(Options{.servicesOffered = true});
  std::set<std::string> touched;
  playWalkthrough(runner, [&](int line) {
    const View* root = runner.stage().root();
    if (!root) return;
    forOpenContents(*root, [&](const View& content) {
      for (const OnTheDrawing& p : kOnTheDrawings) {
        if (content.symbol().name != p.content || content.currentFrame() != p.frame) continue;
        touched.insert(p.what);
        const std::string miss = missedPlace(runner.stage(), content, p.x, p.y);
        EXPECT_TRUE(miss.empty()) << p.what << " (walkthrough line " << line << "): " << miss;
      }
    });
  });
  for (const OnTheDrawing& p : kOnTheDrawings) EXPECT_TRUE(touched.contains(p.what)) << p.what;
}

}  // namespace
}  // namespace sr::play
