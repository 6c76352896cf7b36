// A zoom view that shows the room around its place agrees with the room. The whole game is
// played by the walkthrough, and after each of its lines the open zoom view is checked:
// - the furniture beside the place is the room's as the room shows it now: the zoom view
//   draws the very pictures that the room's other twins draw at that moment (their stage,
//   their item taken or not), in the room's order, and not the place's own twin. The
//   walkthrough looks beside places it has already opened, lit and emptied, so the neighbours
//   are seen past their first look;
// - an item lying in the place lies where the place's twin shows it in the room: its point in
//   the close-up, seen back through the zoom view's sight, is the twin's item's point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/zoom_sights.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "rooms/twins.h"
#include "walkthrough_lines.h"

namespace sr::play {
namespace {

constexpr double kNear = 16;  // room units: about half an item's width in the room

// The picture files and texts a view and its children draw, in drawing order.
std::vector<std::string> drawn(const View& v) {
  Canvas canvas;
  renderView(v, canvas);
  return canvas.strings();
}

bool holdsRun(const std::vector<std::string>& all, const std::vector<std::string>& run) {
  return run.empty() || std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

// An open zoom content that shows the room: itself, its sight, its room and its own twin's name.
struct OpenZoom {
  const View& content;
  const art::ZoomSight& sight;
  const View& room;
  std::string ownTwin;
};

template <class F>
void forEachOpenZoom(const View& v, const F& visit) {
  if (!v.visible) return;
  if (v.name() != "zoom") {
    for (const auto& c : v.children()) forEachOpenZoom(*c, visit);
    return;
  }
  const View* slot = v.parent();
  const View* room = slot ? slot->parent() : nullptr;
  const art::ZoomSight* sight = art::zoomSight(v.symbol().name, v.currentFrame());
  if (room && sight) visit(OpenZoom{v, *sight, *room, "t" + slot->name().substr(1)});
}

struct Neighbours {
  std::vector<std::string> faults;
  std::set<std::string> changed;  // "room<R>.t<K> frame F" seen past its first look

  void check(const OpenZoom& z, int line) {
    const std::vector<std::string> inZoom = drawn(z.content);
    const std::string at = z.content.symbol().name + " frame " +
                           std::to_string(z.content.currentFrame()) + " (walkthrough line " +
                           std::to_string(line) + ")";
    std::vector<std::string> beside;
    for (const auto& child : z.room.children()) {
      if (!rooms::isTwin(*child) || !child->visible) continue;
      const std::vector<std::string> looks = drawn(*child);
      if (child->name() == z.ownTwin) {
        if (!looks.empty() && holdsRun(inZoom, looks)) faults.push_back(at + " draws its own twin");
        continue;
      }
      beside.insert(beside.end(), looks.begin(), looks.end());
      if (child->currentFrame() != 1) {
        changed.insert(child->symbol().name + " frame " + std::to_string(child->currentFrame()));
      }
    }
    if (!holdsRun(inZoom, beside)) {
      std::string want;
      for (const std::string& s : beside) want += " " + s;
      faults.push_back(at + " does not draw the room's neighbours as they are:" + want);
    }
  }
};

struct ItemPlaces {
  std::map<std::string, double> off;  // "room<R>.m<K>.zoom pt1" -> room units apart, at most

  void check(const OpenZoom& z) {
    View* twin = z.room.child(z.ownTwin);
    if (!twin) return;
    for (const char* name : {"pt1", "pt2"}) {
      const View* inZoom = z.content.child(name);
      if (!inZoom || !inZoom->visible) continue;
      rooms::refreshTwin(*twin);  // as the room does when the zoom view closes
      const View* inRoom = twin->child(name);
      if (!inRoom || !inRoom->visible) continue;
      double zx = 0, zy = 0, rx = 0, ry = 0;
      inZoom->localToGlobal(zx, zy);
      inRoom->localToGlobal(rx, ry);
      const art::ZoomSight& s = z.sight;
      const double seenX = s.placeX() + (zx - art::ZoomSight::kAtX) / s.scale();
      const double seenY = s.placeY() + (zy - art::ZoomSight::kAtY) / s.scale();
      double& d = off[z.content.symbol().name + " " + name];
      d = std::max(d, std::hypot(seenX - rx, seenY - ry));
    }
  }
};

TEST(ZoomSurroundings, AZoomViewShowsTheRoomAroundItsPlaceAsTheRoomDoes) {
  Runner runner(Options{.servicesOffered = true});
  Neighbours neighbours;
  ItemPlaces items;
  playWalkthrough(runner, [&](int line) {
    if (const View* root = runner.stage().root()) {
      forEachOpenZoom(*root, [&](const OpenZoom& z) {
        neighbours.check(z, line);
        items.check(z);
      });
    }
  });
  for (const std::string& f : neighbours.faults) ADD_FAILURE() << f;
  // The walkthrough does look beside places that have changed (an opened basket, a lit
  // range, a wound clock ...) and takes items from many zoom views.
  EXPECT_GE(neighbours.changed.size(), 5u);
  EXPECT_GE(items.off.size(), 20u);
  for (const auto& [item, off] : items.off) {
    EXPECT_LE(off, kNear) << item << " lies " << off << " room units from where the room shows it";
  }
}

}  // namespace
}  // namespace sr::play
