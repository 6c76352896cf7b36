/*
 * Turns a record into compact JSON text and back. Encoding visits each variant value, while
 * decoding tests the JSON type of each value and refuses the whole record at the first one that
 * does not fit, so a caller never gets part of a record.
 */
#include "platform/store_codec.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace sr {

namespace {

using nlohmann::json;

json encodeElement(const ListElement& e) {
  return std::visit([](const auto& v) { return json(v); }, e);
}

json encodeValue(const StoreValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, StoreList>) {
          json list = json::array();
          for (const ListElement& e : v) list.push_back(encodeElement(e));
          return list;
        } else {
          return json(v);
        }
      },
      value);
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so both forms
// are handled. A value above 9223372036854775807 would not fit and is refused, as is 1.0, which
// parses as a floating-point number.
std::optional<long long> wholeNumber(const json& j) {
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<long long>();
  if (j.is_number_unsigned() &&
      j.get<unsigned long long>() <=
          static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
    return static_cast<long long>(j.get<unsigned long long>());
  }
  return std::nullopt;
}

std::optional<ListElement> decodeElement(const json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (auto n = wholeNumber(j)) return *n;
  return std::nullopt;
}

std::optional<StoreValue> decodeValue(const json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_string()) return j.get<std::string>();
  if (auto n = wholeNumber(j)) return *n;
  if (!j.is_array()) return std::nullopt;
  StoreList list;
  // An empty array gives an empty list. Nested arrays and flags fail in decodeElement, and one bad
  // element fails the whole value.
  for (const json& e : j) {
    auto element = decodeElement(e);
    if (!element) return std::nullopt;
    list.push_back(std::move(*element));
  }
  return list;
}

}  // namespace

std::string encodeRecord(const StoreRecord& record) {
  json object = json::object();
  for (const auto& [key, value] : record) object[key] = encodeValue(value);
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::size_t encodedSize(const StoreRecord& record) {
  // An empty record would encode as {} and count 2 bytes, hence the special case; one key coins
  // with value 5 gives {"coins":5}, 11 bytes.
  return record.empty() ? 0 : encodeRecord(record).size();
}

std::optional<StoreRecord> decodeRecord(std::string_view text, std::string& error) {
  // The parser would stop at a NUL byte and take what stands before it for the whole record.
  if (text.find('\0') != std::string_view::npos) {
    error = "holds a NUL byte";
    return std::nullopt;
  }
  json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (object.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!object.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  StoreRecord record;
  for (const auto& [key, j] : object.items()) {
    auto value = decodeValue(j);
    if (!value) {
      error = "value of key \"" + key + "\" is not a whole number, flag, text or list of those";
      return std::nullopt;
    }
    record.emplace(key, std::move(*value));
  }
  return record;
}

}  // namespace sr
