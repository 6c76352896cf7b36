#pragma once
// The page's localStorage, item by item. Every call survives a storage that the browser
// refuses (private modes, a full quota): reads then find nothing and writes report failure.
#include <optional>
#include <string>

namespace sr::web {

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
