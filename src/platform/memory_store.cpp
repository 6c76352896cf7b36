/*
 * Keeps the store's values in one record in memory: a write replaces the value under its key, and
 * a read hands out a copy.
 */
#include "platform/memory_store.h"

namespace sr {

void MemoryStore::put(const std::string& key, StoreValue value) {
  record_.insert_or_assign(key, std::move(value));
}

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = record_.find(key);
  if (it == record_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemoryStore::keys() const {
  std::vector<std::string> out;
  out.reserve(record_.size());
  for (const auto& entry : record_) out.push_back(entry.first);
  return out;
}

// Measures the record in its encoded form, not by the number of keys.
std::size_t MemoryStore::size() const { return encodedSize(record_); }

void MemoryStore::clear() { record_.clear(); }

}  // namespace sr
