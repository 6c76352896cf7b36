#pragma once
// A progress store held in memory only: the reference backend, and the base of the file store.
#include "platform/key_value_store.h"
#include "platform/store_codec.h"

namespace sr {

class MemoryStore : public KeyValueStore {
 public:
  void put(const std::string& key, StoreValue value) override;
  std::optional<StoreValue> get(const std::string& key) const override;
  std::vector<std::string> keys() const override;
  std::size_t size() const override;
  void clear() override;
  // Nothing to write: memory is all there is.
  bool flush() override { return true; }

 protected:
  const StoreRecord& record() const { return record_; }
  void replaceRecord(StoreRecord record) { record_ = std::move(record); }

 private:
  StoreRecord record_;
};

}  // namespace sr
