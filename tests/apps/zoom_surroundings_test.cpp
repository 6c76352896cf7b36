// The furniture beside a zoom view's place is the room's as the room shows it now: the whole
// game is played by the walkthrough, and after each of its lines the open zoom view, if its
// picture shows the room, is drawn and must hold the very pictures that the room's other twins
// draw at that moment (their stage, their item taken or not), in the room's order, and not the
// place's own twin. The walkthrough opens zoom views beside places it has already opened, lit
// and emptied, so the neighbours are seen past their first look.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/zoom_sights.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "rooms/twins.h"
#include "runner.h"

namespace sr::play {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture files and texts a view and its children draw, in drawing order.
std::vector<std::string> drawn(const View& v) {
  Canvas canvas;
  renderView(v, canvas);
  return canvas.strings();
}

bool holdsRun(const std::vector<std::string>& all, const std::vector<std::string>& run) {
  return run.empty() || std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

struct Check {
  std::vector<std::string> faults;
  std::set<std::string> changedNeighbours;  // "room<R>.t<K> frame F" seen past its first look
  int line = 0;

  void zoom(const View& content) {
    const View* slot = content.parent();
    const View* room = slot ? slot->parent() : nullptr;
    if (!room || !art::zoomSight(content.symbol().name, content.currentFrame())) return;
    const std::vector<std::string> inZoom = drawn(content);
    const std::string own = "t" + slot->name().substr(1);
    const std::string at = content.symbol().name + " frame " +
                           std::to_string(content.currentFrame()) + " (walkthrough line " +
                           std::to_string(line) + ")";
    std::vector<std::string> neighbours;
    for (const auto& child : room->children()) {
      if (!rooms::isTwin(*child) || !child->visible) continue;
      const std::vector<std::string> looks = drawn(*child);
      if (child->name() == own) {
        if (!looks.empty() && holdsRun(inZoom, looks)) faults.push_back(at + " draws its own twin");
        continue;
      }
      neighbours.insert(neighbours.end(), looks.begin(), looks.end());
      if (child->currentFrame() != 1) {
        changedNeighbours.insert(child->symbol().name + " frame " +
                                 std::to_string(child->currentFrame()));
      }
    }
    if (!holdsRun(inZoom, neighbours)) {
      std::string want;
      for (const std::string& s : neighbours) want += " " + s;
      faults.push_back(at + " does not draw the room's neighbours as they are:" + want);
    }
  }
  void openZooms(const View& v) {
    if (!v.visible) return;
    if (v.name() == "zoom") {
      zoom(v);
      return;
    }
    for (const auto& c : v.children()) openZooms(*c);
  }
};

TEST(ZoomSurroundings, TheFurnitureBesideAPlaceIsTheRoomsAsItIsNow) {
  Runner runner(Options{.servicesOffered = true});
  std::istringstream script(slurp(std::string(SR_SCRIPTS_DIR) + "/walkthrough.play"));
  Check check;
  std::string line;
  while (std::getline(script, line)) {
    ++check.line;
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ASSERT_NO_THROW(runner.perform(line)) << "line " << check.line << ": " << line;
    if (const View* root = runner.stage().root()) check.openZooms(*root);
  }
  for (const std::string& f : check.faults) ADD_FAILURE() << f;
  // The walkthrough does look beside places that have changed: an opened basket, a lit
  // range, a wound clock ... (a handful at least, so the test sees past first looks).
  EXPECT_GE(check.changedNeighbours.size(), 5u);
}

}  // namespace
}  // namespace sr::play
