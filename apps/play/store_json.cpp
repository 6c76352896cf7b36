/*
 * Converts a store value by its held type: a list becomes an array whose elements keep their own
 * types, and other values convert directly.
 */
#include "store_json.h"

#include <type_traits>

namespace sr::play {

nlohmann::json toJson(const StoreValue& v) {
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, StoreList>) {
          // Made an array explicitly, so an empty list gives [] and not null.
          nlohmann::json list = nlohmann::json::array();
          for (const ListElement& e : x) std::visit([&](const auto& y) { list.push_back(y); }, e);
          return list;
        } else {
          return x;
        }
      },
      v);
}

}  // namespace sr::play
