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
  removeItem(key_);
  dirty_ = false;
}

void WebStore::load() {
  std::optional<std::string> text = readItem(key_);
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
  if (record().empty()) {
    removeItem(key_);
  } else if (std::string error; !writeItem(key_, encodeRecord(record()), error)) {
    debugLog("progress store " + key_ + ": cannot be written (" + error + ")");
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace sr::web
