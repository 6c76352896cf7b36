/*
 * Builds the state lists and reads or changes their entries, tolerating an index past the end and
 * matching entries by type as well as value.
 */
#include "state/state_list.h"

#include <algorithm>
#include <string>

namespace sr {

StoreList flagList(std::size_t n, long long value) {
  // The extra entry is index 0: flagList(3) gives "", 1, 1, 1.
  StoreList list(n + 1, value);
  list[0] = std::string();
  return list;
}

StoreList countingList(std::size_t n) {
  StoreList list{std::string()};
  for (std::size_t k = 1; k <= n; ++k) list.emplace_back(static_cast<long long>(k));
  return list;
}

long long num(const StoreList& list, std::size_t k) {
  if (k >= list.size()) return 0;
  const auto* n = std::get_if<long long>(&list[k]);
  return n ? *n : 0;
}

bool isDone(const StoreList& list, std::size_t k) {
  // num() cannot replace this test, as it also gives 0 for a text or a missing entry.
  return k < list.size() && list[k] == ListElement(0LL);
}

void setDone(StoreList& list, std::size_t k) {
  if (k < list.size()) list[k] = 0LL;
}

bool isSolved(const StoreList& list, std::size_t k) {
  return k < list.size() && list[k] == ListElement(std::string(kSolved));
}

void setSolved(StoreList& list, std::size_t k) {
  if (k < list.size()) list[k] = std::string(kSolved);
}

bool contains(const StoreList& list, long long value) {
  return std::find(list.begin(), list.end(), ListElement(value)) != list.end();
}

bool eraseValue(StoreList& list, long long value) {
  // Searching for a whole number never matches the placeholder text.
  auto it = std::find(list.begin(), list.end(), ListElement(value));
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace sr
