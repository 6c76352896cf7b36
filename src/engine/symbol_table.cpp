// Turns the constant symbol tables into symbols.
#include "engine/symbol_table.h"

#include <string>

namespace sr {

Placement fromData(const PlacementData& p) {
  // Copies the strings and keyframes, so the placement owns them and does not depend on the
  // table's memory.
  return {.name = std::string(p.name),
          .symbol = std::string(p.symbol),
          .from = p.from,
          .to = p.to,
          .x = p.x,
          .y = p.y,
          .keyframes = {p.keyframes.begin(), p.keyframes.end()}};
}

Symbol fromData(const SymbolData& s) {
  Symbol symbol{
      .name = std::string(s.name), .frames = s.frames, .loop = s.loop, .autoplay = s.autoplay};
  // A label listed twice keeps the frame of its last entry.
  for (const LabelData& l : s.labels) symbol.labels[std::string(l.name)] = l.frame;
  // Table order becomes the stacking order, bottom first.
  for (const PlacementData& p : s.children) symbol.children.push_back(fromData(p));
  return symbol;
}

// The reference is to the library's own copy, so a hook set through it reaches views made later.
Symbol& addSymbol(Library& library, const SymbolData& s) { return library.add(fromData(s)); }

void addSymbols(Library& library, std::span<const SymbolData> table) {
  for (const SymbolData& s : table) addSymbol(library, s);
}

}  // namespace sr
