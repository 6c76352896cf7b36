#pragma once
// The page's localStorage, item by item. Every call survives a storage that the browser
// refuses (private modes, a full quota): reads then find nothing and writes report failure.
#include <optional>
#include <string>

namespace sr::web {

// The progress record: one item whose writes are counted beside it, so a page writes only over
// the record it loaded or last wrote (web/storage.js).
std::optional<std::string> readRecord(const std::string& key);
// Whether the item now holds `text`; fails (with `error`) once another page wrote the record.
bool writeRecord(const std::string& key, const std::string& text, std::string& error);
// Empties the record for a new game of this page's.
void removeRecord(const std::string& key);
// Whether another page has written the record since this one read or wrote it.
bool recordSuperseded(const std::string& key);
// Makes the newest record this page's and starts the page again on it.
void takeOverRecord(const std::string& key);

// The item's text, or nothing when there is none or storage cannot be read.
std::optional<std::string> readItem(const std::string& key);
// Whether the item now holds `text`; on failure `error` says why.
bool writeItem(const std::string& key, const std::string& text, std::string& error);
void removeItem(const std::string& key);
// Copies `text` under "<key>.damaged-N", a new N each time, so no earlier copy is replaced;
// returns the key used, or nothing (with `error`) when storage refused the copy.
std::optional<std::string> setAside(const std::string& key, const std::string& text,
                                    std::string& error);

}  // namespace sr::web
