#pragma once
// What the content tables say about where items are used, so that the solver tries each touch
// target with the items meant for it rather than with every item held; and the dial locks'
// answers, so that it enters them instead of searching the dials.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sr::solve {

// A zoom view of a room, a spot in a room's picture, or an item's close-up in the panel.
struct Container {
  int room = 0;     // 1..7, or 0 for a close-up
  int hotspot = 0;  // the zoom view m<hotspot>; 0 for the room picture or a close-up
  int item = 0;     // the item of a close-up
  bool operator<(const Container& o) const;
};

class UseTable {
 public:
  UseTable();
  // The items used on a child of a container (none for a child that takes no item).
  std::vector<int> itemsFor(const Container& where, const std::string& child) const;
  // The frame each dial of the lock in a room's zoom view must show, if it holds one.
  std::optional<std::vector<int>> lockAnswers(int room, int hotspot) const;

 private:
  std::map<Container, std::map<std::string, std::vector<int>>> uses_;
};

}  // namespace sr::solve
