// Every touch area of every zoom view and item close-up is at least 44 CSS px across on a
// landscape phone of 844 x 390 CSS px, whose page stretches the stage over the part above its
// banner. The whole game is played by the walkthrough, and after each of its lines every view
// that answers a finger inside the open zoom view or close-up is measured, so each place is
// measured in each of its states (waiting, ready, open). In an item close-up each target also
// answers a finger on the item drawn large: that is what an item is used on, or tapped open.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/stage.h"
#include "engine/view.h"
#include "inventory/panel_layout.h"
#include "phone_scale.h"
#include "runner.h"
#include "walkthrough_lines.h"

namespace sr::play {
namespace {

constexpr double kSmallestTouch = 44;  // CSS px

bool shown(const View& v) {
  for (const View* p = &v; p; p = p->parent()) {
    if (!p->visible || p->alpha <= 0) return false;
  }
  return true;
}

// The stage box around a view's own touch shapes; none when it has no shape.
struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};
bool stageBox(const View& v, Box& b) {
  if (!v.art() || !v.art()->hit) return false;
  b = {};
  for (const HitShape& s : v.art()->hit(v)) {
    for (auto [px, py] :
         {std::pair{s.x, s.y}, {s.x + s.w, s.y}, {s.x, s.y + s.h}, {s.x + s.w, s.y + s.h}}) {
      v.localToGlobal(px, py);
      b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
    }
  }
  return b.x1 >= b.x0;
}

bool touchBox(const View& v, double& w, double& h) {
  Box b;
  if (!stageBox(v, b)) return false;
  w = b.x1 - b.x0, h = b.y1 - b.y0;
  return true;
}

bool within(const View* v, const View& ancestor) {
  for (; v; v = v->parent()) {
    if (v == &ancestor) return true;
  }
  return false;
}

struct Measure {
  const Stage& stage;
  double cssPerUnitX, cssPerUnitY;
  std::map<std::string, std::string> tooSmall;  // "symbol frame N" -> its size
  std::map<std::string, int> besideTheItem;     // "symbol frame N" of close-ups -> a line
  int line = 0;

  void targetsIn(const View& v, bool closeup) {
    if (!v.visible) return;
    const bool answers =
        v.mouseEnabled && (v.hasHandler(TouchKind::Tap) || v.hasHandler(TouchKind::Press));
    double w = 0, h = 0;
    if (answers && shown(v) && touchBox(v, w, h)) {
      const std::string target = v.symbol().name + " frame " + std::to_string(v.currentFrame());
      // A place of the close-up itself: not the item taken out, nor a clue spot.
      const bool place =
          v.name().starts_with("mc") && v.parent() && v.parent()->name() == "closeup";
      if (closeup && place && !within(stage.hitTest(inventory::kItemX, inventory::kItemY), v)) {
        besideTheItem.emplace(target, line);
      }
      const double cw = w * cssPerUnitX, ch = h * cssPerUnitY;
      if (cw < kSmallestTouch || ch < kSmallestTouch) {
        std::ostringstream size;
        size << static_cast<int>(cw) << " x " << static_cast<int>(ch) << " CSS px";
        tooSmall[target] = size.str();
      }
    }
    for (const auto& c : v.children()) targetsIn(*c, closeup);
  }
  // The zoom views' and close-ups' contents anywhere on the stage.
  void openContents(const View& v) {
    if (!v.visible) return;
    if (v.name() == "zoom" || v.name() == "closeup") {
      targetsIn(v, v.name() == "closeup");
      return;
    }
    for (const auto& c : v.children()) openContents(*c);
  }
};

TEST(TouchAreas, EveryTargetOfAZoomViewOrCloseUpIsAFingersWidthOnAPhone) {
  const double banner = bannerHeight();
  ASSERT_GT(banner, 0) << "no banner height in web/page.css";
  Runner runner(Options{.servicesOffered = true});
  Measure measure{runner.stage(), kPhoneWidth / Stage::kWidth,
                  (kPhoneHeight - banner) / Stage::kHeight};
  playWalkthrough(runner, [&](int line) {
    measure.line = line;
    if (const View* root = runner.stage().root()) measure.openContents(*root);
  });
  for (const auto& [target, size] : measure.tooSmall) ADD_FAILURE() << target << ": " << size;
  for (const auto& [target, at] : measure.besideTheItem) {
    ADD_FAILURE() << target << " (walkthrough line " << at << ") does not take a touch on the item";
  }
}

// Every control of every screen, the shell's and the rooms' alike, on the same phone: each
// touch box (on the stage) at least 44 CSS px in both directions, and no part of one under
// another that takes the touch. A view whose touch covers the whole stage is a screen's
// backdrop (it keeps a finger off what lies under it), not a control.
struct Controls {
  const Stage& stage;
  double cssPerUnitX, cssPerUnitY;
  std::map<std::string, std::string> tooSmall;  // "symbol frame N" -> its size and a line
  std::map<std::string, std::string> covered;   // "symbol frame N" -> what takes it, a line
  std::set<std::string> seen;                   // the names of the controls measured
  std::string where;

  static bool answers(const View& v) {
    return v.mouseEnabled && (v.hasHandler(TouchKind::Tap) || v.hasHandler(TouchKind::Press));
  }
  // Whether a touch at the stage point reaches `v`, and else what else there takes it.
  const View* takerAt(double x, double y, const View& v, bool& reached) const {
    reached = false;
    const View* taker = nullptr;
    for (const View* p = stage.hitTest(x, y); p; p = p->parent()) {
      if (p == &v) reached = true;
      if (!taker && answers(*p) && !isBackdrop(*p)) taker = p;
    }
    return taker;
  }
  bool isBackdrop(const View& v) const {
    Box b;
    return box(v, b) && b.x0 <= 0 && b.y0 <= 0 && b.x1 >= Stage::kWidth && b.y1 >= Stage::kHeight;
  }
  // The stage box of a view's own touch shapes, cut to the stage.
  static bool box(const View& v, Box& b) {
    if (!stageBox(v, b)) return false;
    b = {std::max(b.x0, 0.0), std::max(b.y0, 0.0), std::min(b.x1, double(Stage::kWidth)),
         std::min(b.y1, double(Stage::kHeight))};
    return b.x1 > b.x0 && b.y1 > b.y0;
  }
  std::string name(const View& v) const {
    return v.name() + " (" + v.symbol().name + " frame " + std::to_string(v.currentFrame()) + ")";
  }
  void check(const View& v) {
    Box b;
    if (!box(v, b) || isBackdrop(v)) return;
    // Points over its own shapes, on the stage; a control wholly under a backdrop is hidden.
    bool reachedAny = false;
    const View* over = nullptr;
    constexpr int kGrid = 9;
    for (const HitShape& s : v.art()->hit(v)) {
      for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
          double px = s.x + s.w * (i + 0.5) / kGrid, py = s.y + s.h * (j + 0.5) / kGrid;
          if (!s.contains(px, py)) continue;
          v.localToGlobal(px, py);
          if (px < 0 || py < 0 || px >= Stage::kWidth || py >= Stage::kHeight) continue;
          bool reached = false;
          const View* taker = takerAt(px, py, v, reached);
          reachedAny = reachedAny || reached;
          if (!reached && taker && !over) over = taker;
        }
      }
    }
    if (!reachedAny) return;
    seen.insert(v.name());
    const std::string target = name(v);
    if (over) covered.emplace(target, "under " + name(*over) + " " + where);
    const double cw = (b.x1 - b.x0) * cssPerUnitX, ch = (b.y1 - b.y0) * cssPerUnitY;
    if (cw < kSmallestTouch || ch < kSmallestTouch) {
      std::ostringstream size;
      size << static_cast<int>(cw) << " x " << static_cast<int>(ch) << " CSS px " << where;
      tooSmall.emplace(target, size.str());
    }
  }
  void all(const View& v) {
    if (!v.visible) return;
    if (answers(v) && shown(v)) check(v);
    if (!v.mouseChildren) return;
    for (const auto& c : v.children()) all(*c);
  }
  // `expected`: controls that must have been measured, so a walk that finds none fails.
  void report(std::initializer_list<const char*> expected) const {
    for (const auto& [target, size] : tooSmall) ADD_FAILURE() << target << ": " << size;
    for (const auto& [target, what] : covered) ADD_FAILURE() << target << ": " << what;
    for (const char* name : expected) EXPECT_TRUE(seen.contains(name)) << name << " never measured";
  }
};

TEST(TouchAreas, EveryControlOfEveryScreenIsAFingersWidthAndUncoveredOnAPhone) {
  const double banner = bannerHeight();
  ASSERT_GT(banner, 0) << "no banner height in web/page.css";
  const double sx = kPhoneWidth / Stage::kWidth, sy = (kPhoneHeight - banner) / Stage::kHeight;
  {
    Runner runner(Options{.servicesOffered = true});
    Controls controls{runner.stage(), sx, sy};
    playWalkthrough(runner, [&](int line) {
      controls.where = "(walkthrough line " + std::to_string(line) + ")";
      const View* root = runner.stage().root();
      if (root && !runner.stage().inputLocked()) controls.all(*root);
    });
    controls.report({"play_btn", "privacy_btn", "rateBtn", "next_btn", "menubtn", "walk_btn",
                     "Right_btn", "Left_btn", "Up_Arr", "Down_Arr", "md1", "close_btn", "d1",
                     "Down_btn", "again_btn"});
  }
  // What the walkthrough does not open: the options menu, the hint's offer, the network's
  // popup.
  static const char* const kScreens[][2] = {
      {"tap play_btn", "instructions"}, {"tap next_btn", "room 1"},     {"menu", "options menu"},
      {"menuclose", "room 1"},          {"tap walk_btn", "hint offer"}, {"tap vidNo_Btn", "room 1"},
      {"offline", "network popup"},
  };
  Runner runner(Options{.servicesOffered = true});
  Controls controls{runner.stage(), sx, sy};
  runner.perform("settle");
  runner.perform("dismiss");
  for (const auto& [command, screen] : kScreens) {
    ASSERT_NO_THROW(runner.perform(command)) << command;
    runner.perform("settle");
    controls.where = std::string("(") + screen + ")";
    controls.all(*runner.stage().root());
  }
  controls.report({"bg_snd", "e_snd", "lang_btn", "menuclose_btn", "vid_Btn", "vidNo_Btn"});
}

}  // namespace
}  // namespace sr::play
