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
        const View* hit = stage.hitTest(x, y);
        const bool place = hit && hit->parent() == &content && hit->name().starts_with("mc");
        if (!place) {
          missed.insert(where + " " + tag.name() + " (" + std::to_string(static_cast<int>(x)) +
                        ", " + std::to_string(static_cast<int>(y)) + ") reaches " +
                        (hit ? hit->name() : std::string("nothing")));
        }
      }
    }
  }
  void openContents(const View& v) {
    if (!v.visible) return;
    if (v.name() == "zoom") {
      tagsIn(v);
      return;
    }
    for (const auto& c : v.children()) openContents(*c);
  }
};

TEST(HintTags, ATapOnATagIsATapOnThePlaceItHangsBy) {
  Runner runner(Options{.servicesOffered = true});
  TagCheck check{runner.stage()};
  playWalkthrough(runner, [&](int) {
    if (const View* root = runner.stage().root()) check.openContents(*root);
  });
  // Every tag of the house: the parlour's 6, the kitchen's 2, the hall's 3, the study's 3, the
  // playroom's 2, the workshop's 4 and the attic's 6.
  std::set<std::string> rooms;
  for (const std::string& tag : check.checked) rooms.insert(tag.substr(0, tag.find('.')));
  EXPECT_EQ(rooms.size(), 7U);
  EXPECT_GE(check.checked.size(), 26U);
  for (const std::string& miss : check.missed) ADD_FAILURE() << miss;
}

}  // namespace
}  // namespace sr::play
