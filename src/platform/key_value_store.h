#pragma once
// A persistent key-value store of typed values, named and private to the app.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sr {

// An element of a stored list: a whole number or a text.
using ListElement = std::variant<long long, std::string>;
using StoreList = std::vector<ListElement>;
// A stored value: whole number, flag, text, or list of whole numbers and texts.
using StoreValue = std::variant<long long, bool, std::string, StoreList>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual void put(const std::string& key, StoreValue value) = 0;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
  // Size of the stored record in bytes; 0 when it holds no key.
  virtual std::size_t size() const = 0;
  // Removes every key, at once and for good.
  virtual void clear() = 0;
  // Forced write: what was put is on permanent storage when this returns true; false when it
  // could not be kept (the reason is in the debug log).
  virtual bool flush() = 0;
  // Whether another instance of the game (another tab) has written the store since this one
  // loaded or last wrote it: the record is no longer this instance's, which writes nothing
  // more.
  virtual bool supersededElsewhere() const { return false; }
  // Makes this instance the one whose game is live: the platform starts the game again on the
  // newest record.
  virtual void takeOver() {}
};

}  // namespace sr
