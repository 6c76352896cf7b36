#include "platform/symbol.h"

namespace sr {

Symbol& Library::add(Symbol symbol) {
  // Adding a name again replaces the symbol in place, so views made from it stay valid.
  auto& slot = symbols_[symbol.name];
  if (slot) {
    *slot = std::move(symbol);
  } else {
    slot = std::make_unique<Symbol>(std::move(symbol));
  }
  return *slot;
}

const Symbol& Library::get(const std::string& name) const {
  if (auto it = symbols_.find(name); it != symbols_.end()) return *it->second;
  // Plain symbols live in their own map, so asking for an unknown name does not make has() true.
  auto& plain = plain_[name];
  if (!plain) {
    plain = std::make_unique<Symbol>();
    plain->name = name;
  }
  return *plain;
}

}  // namespace sr
