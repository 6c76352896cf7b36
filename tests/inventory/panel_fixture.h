#pragma once
// The game in its first room with the overlays at hand: items put into the bar, the
// inspection panel opened from it, the close-up's targets touched as a player would.
#include <string>

#include "bar_fixture.h"
#include "inventory/clue_viewer.h"
#include "inventory/panel.h"
#include "rooms/records.h"

namespace sr::testing {

// Virtual time after which every close-up animation (at most 65 frames after a 0.3 s fade)
// has run to its end.
inline constexpr double kAnimationDoneMs = 3000;

class PanelTest : public BarTest {
 protected:
  View& panel() { return view("panel"); }
  View& clues() { return view("panel1"); }
  View& closeup() { return view("panel/closeup"); }
  bool hasCloseup() { return exists("panel/closeup"); }

  // The panel's page of an inspectable item.
  static int pageOf(int item) {
    for (int page = 2; page <= inventory::kPanelPages; ++page) {
      if (inventory::inspectedItem(page) == item) return page;
    }
    ADD_FAILURE() << "item " << item << " has no page";
    return 0;
  }

  // Taps an inspectable item's icon with both overlays closed: it opens its page.
  void inspect(int item) {
    ASSERT_TRUE(tapIcon(item));
    ASSERT_EQ(panel().currentFrame(), pageOf(item));
  }
  // Whether a finger could touch the view now (without touching it).
  bool reachable(const std::string& path) {
    double x, y;
    return exists(path) && stage.reachablePoint(view(path), x, y);
  }
  // Touches a child of the close-up; false if it cannot be reached.
  bool touchCloseup(const std::string& child) { return touch("panel/closeup/" + child); }
  // Selects a held item (unless it is selected already).
  void select(int item) {
    if (icon(item).currentFrame() != 2) {
      ASSERT_TRUE(tapIcon(item));
    }
    ASSERT_EQ(icon(item).currentFrame(), 2);
  }

  bool isDone(content::Rec r) { return rooms::isDone(state(), r); }
  void setDone(content::Rec r) { rooms::setDone(state(), r); }
};

}  // namespace sr::testing
