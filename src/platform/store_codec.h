#pragma once
// The JSON form of a progress-store record, shared by every store backend so that they agree
// on the record's size in bytes.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.h"

namespace sr {

using StoreRecord = std::map<std::string, StoreValue>;

// One JSON object: whole numbers as JSON integers, flags as booleans, texts as strings, lists
// as arrays of integers and strings. Texts that are not valid UTF-8 have the bad bytes replaced.
std::string encodeRecord(const StoreRecord& record);

// Size in bytes of the encoded record; 0 when the record holds no key.
std::size_t encodedSize(const StoreRecord& record);

// Parses a record: one JSON object and nothing after it but white space. On failure returns
// nothing and says why in `error`.
std::optional<StoreRecord> decodeRecord(std::string_view text, std::string& error);

}  // namespace sr
