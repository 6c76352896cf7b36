#pragma once
// The progress store kept as one JSON record in the page's localStorage. What is put lives in
// memory until flush(), clear() (a cleared store leaves no item) or the page going out of
// sight writes it, so a player closing the tab keeps what was put. A write never replaces a
// record that another tab wrote after this one loaded or last wrote it.
#include <string>

#include "platform/memory_store.h"

namespace sr::web {

class WebStore final : public MemoryStore {
 public:
  // Loads the item `key`. A missing item gives an empty store; one that cannot be parsed is
  // reported in the debug log, moved aside to "<key>.damaged-N" (a new N each time) and the
  // store starts empty. If storage refuses the copy, the item stays until the next write.
  explicit WebStore(std::string key);

  void put(const std::string& key, StoreValue value) override;
  void clear() override;
  bool flush() override { return write(); }
  // Another tab has saved over the record this one loaded or last wrote.
  bool supersededElsewhere() const override;
  // The newest record becomes this tab's, and the page starts again on it.
  void takeOver() override;
  // What the store holds now.
  using MemoryStore::record;
  // Writes what was put since the last write, if anything.
  void writePending() {
    if (dirty_) write();
  }

 private:
  void load();
  bool write();

  std::string key_;
  bool dirty_ = false;
  bool leaving_ = false;  // taken over: the page starts again on the newest record
};

}  // namespace sr::web
