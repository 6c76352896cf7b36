/*
 * Looks up the English names of items, clue pages, rooms and hotspots by their position in
 * constant tables. Each public function subtracts the first number of its list and hands the index
 * to `at`, which gives an empty view for an index outside the table. The results point at string
 * literals, so callers may keep them.
 */
#include "content/names.h"

#include <array>
#include <vector>

#include "content/house_ids.h"

namespace sr::content {

namespace {

// Entry id - 1, and entry page - 2: the house's rows are in order (checked below).
constexpr std::array<std::string_view, 61> kItems = {
#define SR_NAME(number, constant, name) name,
    SR_HOUSE_ITEMS(SR_NAME)};
constexpr std::array<std::string_view, 36> kPages = {SR_HOUSE_CLUE_PAGES(SR_NAME)};
#undef SR_NAME

template <std::size_t N>
constexpr bool inOrder(const std::array<int, N>& numbers, int first) {
  for (std::size_t i = 0; i < N; ++i) {
    if (numbers[i] != first + static_cast<int>(i)) return false;
  }
  return true;
}
#define SR_NUMBER(number, constant, name) number,
// The array size also fixes the count: a 62nd row does not compile, and a missing row leaves a 0
// at the end, which fails the check.
static_assert(inOrder(std::array<int, 61>{SR_HOUSE_ITEMS(SR_NUMBER)}, 1));
static_assert(inOrder(std::array<int, 36>{SR_HOUSE_CLUE_PAGES(SR_NUMBER)}, 2));
#undef SR_NUMBER

// Entry room - 1.
constexpr std::array<std::string_view, 7> kRooms = {
    "the parlour",  "the kitchen",  "the front hall", "the study",
    "the playroom", "the workshop", "the attic",
};

// Entry room - 1, then hotspot k - 1.
const std::array<std::vector<std::string_view>, 7> kHotspots = {{
    {"candelabra", "sewing basket", "log basket", "grandfather clock", "curio cabinet",
     "writing bureau", "penny machine"},
    {"kitchen table", "tall cupboard", "iron range", "spice cabinet", "windowsill"},
    {"umbrella stand", "post box", "hall table", "newel post", "front door"},
    {"oil lamp", "desk drawer", "round emblem", "globe", "mouse hole"},
    {"doll's house", "tin monkey", "music box", "toy shelf", "toy chest"},
    {"workbench drawer", "magic lantern", "tea chest", "iron cupboard", "pinboard wall"},
    {"high rafter", "star chest", "sea trunk", "vent grille", "roped crate", "jackdaw's nest"},
}};

// `auto&` lets this serve both the fixed arrays and the vector of one room's hotspots.
std::string_view at(auto& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size()
             ? table[static_cast<std::size_t>(index)]
             : std::string_view();
}

}  // namespace

std::string_view itemName(int id) { return at(kItems, id - 1); }
std::string_view cluePageName(int page) { return at(kPages, page - 2); }
std::string_view roomName(int room) { return at(kRooms, room - 1); }
std::string_view hotspotName(int room, int k) {
  // The room is tested first because indexing the array does no check of its own. hotspotName(3,
  // 5) reads entry 4 of the third list, "front door"; hotspotName(3, 6) is past its end and gives
  // "".
  return room >= 1 && room <= 7 ? at(kHotspots[static_cast<std::size_t>(room - 1)], k - 1)
                                : std::string_view();
}

}  // namespace sr::content
