// The bar's symbols.
#include <string>
#include <vector>

#include "engine/symbol_table.h"
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/inventory.h"
#include "inventory/inventory_setup.h"

namespace sr::inventory {

namespace {

// The strip: the slot markers, then every icon above them, out of sight until held.
std::vector<Placement> stripChildren() {
  std::vector<Placement> children;
  for (std::size_t i = 0; i < kSlots; ++i) {
    // Slot 0 stands at y 84 and slot 5 at 84 + 5 * 78 = 474, one page step of 390 further down.
    children.push_back({"nn" + std::to_string(i), "nn", 1, 1, kSlotX, slotY(i)});
  }
  // Ids start at 1, and each icon's child name equals its symbol name.
  for (int id = 1; id <= MyVar::total; ++id) {
    std::string name = "md" + std::to_string(id);
    children.push_back({name, name, 1, 1, kParkedX, slotY(0)});
  }
  return children;
}

// Where the counted item's icon shows its count.
constexpr double kCountX = 18, kCountY = 20;

}  // namespace

void registerInventorySymbols(Library& library, Bar& bar) {
  // Down_Arr sits above the window at y 22.5 and Up_Arr below it at 457.5: each is named for the
  // way the strip moves, not for where it stands.
  static constexpr PlacementData kBar[] = {{"content", "bar_strip", 1, 1, 0, 0},
                                           {"Down_Arr", "Down_Arr", 1, 1, kSlotX, kDownArrowY},
                                           {"Up_Arr", "Up_Arr", 1, 1, kSlotX, kUpArrowY}};
  addSymbol(library, {.name = "pannals", .children = kBar}).construct = [&bar](View& pannals) {
    // Arms the arrows on frame 1; with the strip at y 0 both get handlers, but ddown_fun then does
    // nothing.
    pannals.setCue(1, [&bar](View& p) { arr_Fun(bar, p); });
  };
  library.add({.name = "bar_strip", .children = stripChildren()});
  for (int id = 1; id <= MyVar::total; ++id) {
    // Frame 1 is the normal look and frame 2 the selected one, which the touch handler reads to
    // decide whether a tap deselects.
    Symbol icon{.name = "md" + std::to_string(id), .frames = 2};
    // The count spans both frames, so it stays on the icon while selected.
    if (id == kCountedItem) icon.children = {{"gtxt", "gtxt", 1, 2, kCountX, kCountY}};
    library.add(std::move(icon));
  }
  // Hidden until BtextFun first writes a count into it.
  addSymbol(library, {.name = "gtxt"}).construct = [](View& text) { text.visible = false; };
  static constexpr SymbolData kMarks[] = {{.name = "nn", .frames = 2},
                                          {.name = "called", .frames = MyVar::total}};
  addSymbols(library, kMarks);
}

}  // namespace sr::inventory
