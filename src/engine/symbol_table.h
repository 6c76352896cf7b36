#pragma once
// Symbols as constant data: tables written in these types lie in the program as data rather
// than as code that builds symbols at start-up; `fromData` gives the symbol types (symbol.h).
// The fields mean what they mean there.
#include <span>
#include <string_view>

#include "engine/symbol.h"

namespace sr {

struct PlacementData {
  std::string_view name;
  std::string_view symbol;
  int from = 1;
  int to = 1;
  double x = 0;
  double y = 0;
  std::span<const Keyframe> keyframes;
};

struct LabelData {
  std::string_view name;
  int frame = 1;
};

struct SymbolData {
  std::string_view name;
  int frames = 1;
  bool loop = false;
  bool autoplay = false;
  std::span<const LabelData> labels;
  std::span<const PlacementData> children;
};

Placement fromData(const PlacementData& p);
Symbol fromData(const SymbolData& s);
// Adds the symbol, and gives it for its construct hook to be set.
Symbol& addSymbol(Library& library, const SymbolData& s);
// Adds every symbol of the table, in order.
void addSymbols(Library& library, std::span<const SymbolData> table);

}  // namespace sr
