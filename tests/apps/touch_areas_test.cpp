// Every touch area of every zoom view and item close-up is at least 44 CSS px across on a
// landscape phone of 844 x 390 CSS px, whose page stretches the stage over the part above its
// banner. The whole game is played by the walkthrough, and after each of its lines every view
// that answers a finger inside the open zoom view or close-up is measured, so each place is
// measured in each of its states (waiting, ready, open). In an item close-up each target also
// answers a finger on the item drawn large: that is what an item is used on, or tapped open.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/stage.h"
#include "engine/view.h"
#include "inventory/panel_layout.h"
#include "walkthrough_walk.h"

namespace sr::play {
namespace {

constexpr double kPhoneWidth = 844, kPhoneHeight = 390;  // CSS px, landscape
constexpr double kSmallestTouch = 44;                    // CSS px

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The banner's height on the page (CSS px): the page fits the stage above it.
double bannerHeight() {
  const std::string page = slurp(std::string(SR_REPO_DIR) + "/web/page.css");
  std::smatch m;
  const std::regex banner(R"(\.sr-banner \{[^}]*?[^-]height: (\d+)px)");
  if (!std::regex_search(page, m, banner)) return -1;
  return std::stod(m[1]);
}

bool shown(const View& v) {
  for (const View* p = &v; p; p = p->parent()) {
    if (!p->visible || p->alpha <= 0) return false;
  }
  return true;
}

// The stage box around a view's own touch shapes; none when it has no shape.
bool touchBox(const View& v, double& w, double& h) {
  if (!v.art() || !v.art()->hit) return false;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const HitShape& s : v.art()->hit(v)) {
    for (auto [px, py] :
         {std::pair{s.x, s.y}, {s.x + s.w, s.y}, {s.x, s.y + s.h}, {s.x + s.w, s.y + s.h}}) {
      v.localToGlobal(px, py);
      x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
  }
  if (x1 < x0) return false;
  w = x1 - x0, h = y1 - y0;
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
  playWalkthrough(runner, [&](int number) {
    measure.line = number;
    if (const View* root = runner.stage().root()) measure.openContents(*root);
  });
  for (const auto& [target, size] : measure.tooSmall) ADD_FAILURE() << target << ": " << size;
  for (const auto& [target, at] : measure.besideTheItem) {
    ADD_FAILURE() << target << " (walkthrough line " << at << ") does not take a touch on the item";
  }
}

}  // namespace
}  // namespace sr::play
