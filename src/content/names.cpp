/*
 * Looks up names in constant tables by the game's own numbers. A lookup turns its number into an
 * index from 0 by taking off the table's first number, then reads through one bounds-checked
 * helper, so a number outside the table gives an empty view and not a fault. An entry's position
 * is its number: inserting or removing one in the middle renames everything after it. The views
 * returned are of string literals, so a caller may keep them for the whole run.
 */
#include "content/names.h"

#include <array>
#include <vector>

namespace sr::content {

namespace {

// Entry id - 1.
constexpr std::array<std::string_view, 61> kItems = {
    "sewing tin",
    "split log",
    "emblem wedge",
    "tassel key",
    "minute hand",
    "matchbox",
    "butterfly winding key",
    "clock weight",
    "empty torch",
    "toy wheels",
    "spyglass lens",
    "loaf tin of dough",
    "fresh loaf",
    "screwdriver",
    "broom",
    "scissors",
    "tin mouse",
    "magnet on a string",
    "tool tin",
    "crank arm",
    "oil can",
    "torch bulb",
    "old penny",
    "pill tin",
    "clockwork mouse",
    "locket",
    "tack hammer",
    "diary key",
    "music-box crank",
    "tin steam engine",
    "drawer knob",
    "brass hook",
    "battery",
    "crowbar",
    "parcel",
    "cog wheel",
    "hooked broom",
    "satchel",
    "glass marble",
    "iron key",
    "front-door key",
    "corkscrew",
    "tiny silver key",
    "corked bottle",
    "thimble",
    "iron casket",
    "key stem",
    "butterfly handle",
    "nesting doll",
    "diary",
    "mouse tail",
    "clock spring",
    "sweet tin",
    "brass screw",
    "wooden walnut",
    "red grip",
    "eyepiece",
    "spyglass",
    "working torch",
    "diamond key",
    "piggy bank",
};

// Entry page - 2.
constexpr std::array<std::string_view, 36> kPages = {
    "the pond painting",
    "the dresser painting",
    "the night-tree painting",
    "the bread card",
    "stamp album, left page",
    "the door card",
    "the umbrella-stand label",
    "the emblem note",
    "the mouse-hole scrap",
    "the song sheet",
    "the monkey's paper",
    "stamp album, right page",
    "the glass slide",
    "the chalk sketch",
    "the rafter note",
    "the lid engraving",
    "the bottle label",
    "the casket label",
    "the shopping slip",
    "the mouse tag",
    "the crank tag",
    "the broom tag",
    "the star map",
    "the trunk label",
    "the torch label",
    "the tin sticker",
    "the pig's collar",
    "the stem tag",
    "the soot note",
    "the crate label",
    "the bedtime note",
    "the staff plate",
    "the stamped letter",
    "the sponge card",
    "the clock note",
    "the prize card",
};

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

// Takes an index already counted from 0, and serves both the arrays and a room's vector of
// hotspots. A number one below a table's first arrives as -1 and is refused by the sign test.
std::string_view at(auto& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size()
             ? table[static_cast<std::size_t>(index)]
             : std::string_view();
}

}  // namespace

// Id 61 reads index 60, the last entry; ids 0 and 62 give "".
std::string_view itemName(int id) { return at(kItems, id - 1); }
// Pages count from 2, so page 2 reads index 0 and page 37 index 35, while page 1 becomes -1 and
// gives "".
std::string_view cluePageName(int page) { return at(kPages, page - 2); }
std::string_view roomName(int room) { return at(kRooms, room - 1); }
// Rooms differ in how many hotspots they have, so k is checked against the room's own list: room 7
// has six, so (7, 6) gives "jackdaw's nest", but (2, 6) asks for index 5 of five entries and gives
// "".
std::string_view hotspotName(int room, int k) {
  // The room is tested before the subscript because `operator[]` of the outer array checks
  // nothing. The 7 is written by hand and must follow the table's size.
  return room >= 1 && room <= 7 ? at(kHotspots[static_cast<std::size_t>(room - 1)], k - 1)
                                : std::string_view();
}

}  // namespace sr::content
