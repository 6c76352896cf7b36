#pragma once
// The game headless in its first room, with the bar's operations at hand and a check of the
// bar's invariants: each held icon on its slot, the rest out of sight, at most one selected
// icon (the one tapped last) and only its slot highlighted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "inventory/bar_layout.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "shell/shell_fixture.h"
#include "state/state_list.h"

namespace sr::testing {

// Virtual time after which a flight (0.4 s) or a scroll (0.5 s) has ended.
inline constexpr double kFlightDoneMs = 450;
inline constexpr double kScrollDoneMs = 550;

class BarTest : public ShellTest {
 protected:
  void SetUp() override { toFirstRoom(); }

  // A pickup spot in the room at a stage point.
  View& spot(double x = 300, double y = 200) {
    View& s = view("room").addChild("test_spot", "pt2");
    s.x = x;
    s.y = y;
    return s;
  }
  // Takes items one after the other, each flight to its end.
  void take(std::initializer_list<int> ids) {
    for (int id : ids) {
      inventory::subtakeInv(game.bar(), spot(), id);
      advanceMs(kFlightDoneMs);
    }
  }
  std::vector<int> held() {
    std::vector<int> ids;
    for (size_t i = 0; i < state().array.size(); ++i) {
      ids.push_back(static_cast<int>(num(state().array, i)));
    }
    return ids;
  }

  View& icon(int id) { return view("pannals/md" + std::to_string(id)); }
  View& marker(size_t slot) { return view("pannals/nn" + std::to_string(slot)); }
  View& strip() { return view("pannals/content"); }
  View& flyer() { return view("called"); }
  // A finger on the icon; false if it cannot be reached now.
  bool tapIcon(int id) { return touch("pannals/md" + std::to_string(id)); }
  bool locked() { return stage.inputLocked(); }
  int selectedSlotCount() {
    int n = 0;
    for (size_t i = 0; i < inventory::kSlots; ++i) n += marker(i).currentFrame() == 2;
    return n;
  }

  void expectInvariants() {
    std::vector<int> ids = held();
    for (size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      EXPECT_EQ(icon(ids[i]).x, marker(i).x);
      EXPECT_EQ(icon(ids[i]).y, marker(i).y);
    }
    View* selected = nullptr;
    for (int id = 1; id <= MyVar::total; ++id) {
      SCOPED_TRACE("item " + std::to_string(id));
      if (!contains(state().array, id)) {
        EXPECT_EQ(icon(id).x, inventory::kParkedX);
      }
      if (icon(id).currentFrame() != 2) continue;
      EXPECT_EQ(selected, nullptr) << "two icons selected";
      selected = &icon(id);
    }
    if (selected) {
      EXPECT_EQ(game.bar().anothermov.get(), selected);
    }
    for (size_t i = 0; i < inventory::kSlots; ++i) {
      SCOPED_TRACE("marker " + std::to_string(i));
      bool holdsSelected = selected && i < ids.size() && &icon(ids[i]) == selected;
      EXPECT_EQ(marker(i).currentFrame(), holdsSelected ? 2 : 1);
    }
  }
};

}  // namespace sr::testing
