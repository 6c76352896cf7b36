#include "backends/web/web_store.h"

#include "backends/web/local_storage.h"
#include "engine/log.h"

namespace sr::web {

WebStore::WebStore(std::string key) : key_(std::move(key)) { load(); }

void WebStore::put(const std::string& key, StoreValue value) {
  MemoryStore::put(key, std::move(value));
  dirty_ = true;
}

void WebStore::clear() {
  MemoryStore::clear();
  if (leaving_) return;
  removeRecord(key_);
  dirty_ = false;
}

bool WebStore::supersededElsewhere() const { return recordSuperseded(key_); }

// The game in memory is dropped: the page leaving for the newest record writes nothing of it.
void WebStore::takeOver() {
  leaving_ = true;
  takeOverRecord(key_);
}

void WebStore::load() {
  std::optional<std::string> text = readRecord(key_);
  if (!text) return;
  std::string error;
  if (auto record = decodeRecord(*text, error)) {
    replaceRecord(std::move(*record));
    return;
  }
  std::string why;
  if (auto aside = setAside(key_, *text, why)) {
    // The copy is safe, so the damaged item goes: the next start does not set it aside again.
    removeItem(key_);
    debugLog("progress store " + key_ + ": " + error + "; set aside as " + *aside +
             "; starting empty");
  } else {
    debugLog("progress store " + key_ + ": " + error + "; could not set it aside (" + why +
             "), the next write replaces it; starting empty");
  }
}

bool WebStore::write() {
  if (leaving_) return false;
  if (record().empty()) {
    removeRecord(key_);
  } else if (std::string error; !writeRecord(key_, encodeRecord(record()), error)) {
    debugLog("progress store " + key_ + ": cannot be written (" + error + ")");
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace sr::web
