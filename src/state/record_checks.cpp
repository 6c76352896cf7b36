#include "state/record_checks.h"

#include <set>

namespace sr {

namespace {

const ListElement kPlaceholder{std::string()};

std::string describe(const ListElement& e) {
  if (const auto* n = std::get_if<long long>(&e)) return std::to_string(*n);
  return '"' + std::get<std::string>(e) + '"';
}

// Entries from index `first` on are distinct whole numbers 1 to `highest`.
std::string checkDistinctIds(const StoreList& list, std::size_t first, long long highest) {
  std::set<long long> seen;
  for (std::size_t i = first; i < list.size(); ++i) {
    const auto* id = std::get_if<long long>(&list[i]);
    if (!id || *id < 1 || *id > highest) {
      return "entry " + std::to_string(i) + " is " + describe(list[i]) + ", not 1 to " +
             std::to_string(highest);
    }
    if (!seen.insert(*id).second) {
      return "entry " + std::to_string(i) + " repeats " + std::to_string(*id);
    }
  }
  return {};
}

std::string checkPlaceholder(const StoreList& list) {
  if (list.empty() || list[0] != kPlaceholder) return "no placeholder at index 0";
  return {};
}

}  // namespace

std::string checkRoomScreen(int screen) {
  if (screen < 4 || screen > 10) return std::to_string(screen) + " is not a room screen";
  return {};
}

std::string checkProgressList(const StoreList& list, const StoreList& defaults,
                              const ListElement& doneMark) {
  if (list.size() != defaults.size()) {
    return "length " + std::to_string(list.size()) + ", expected " +
           std::to_string(defaults.size());
  }
  if (std::string why = checkPlaceholder(list); !why.empty()) return why;
  for (std::size_t k = 1; k < list.size(); ++k) {
    if (list[k] != defaults[k] && list[k] != doneMark) {
      return "entry " + std::to_string(k) + " is " + describe(list[k]) + ", expected " +
             describe(defaults[k]) + " or " + describe(doneMark);
    }
  }
  return {};
}

std::string checkHotspotList(const StoreList& list, long long hotspots) {
  if (std::string why = checkPlaceholder(list); !why.empty()) return why;
  return checkDistinctIds(list, 1, hotspots);
}

std::string checkInventory(const StoreList& list, long long items) {
  return checkDistinctIds(list, 0, items);
}

}  // namespace sr
