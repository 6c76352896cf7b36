/*
 * Turns a record into compact JSON and back, with a helper for each level: record, value and list
 * element. Encoding appends everything to one string in the map's key order, so equal records give
 * equal text and size. Decoding parses the whole text first and then converts member by member;
 * the first unfit value fails the record, so a caller never receives part of one.
 */
#include "platform/store_codec.h"

#include <string>

#include "engine/json.h"

namespace sr {

namespace {

using json::Value;

void encodeElement(const ListElement& e, std::string& out) {
  if (const auto* n = std::get_if<long long>(&e)) {
    out += std::to_string(*n);
  } else {
    out += json::quote(std::get<std::string>(e));
  }
}

void encodeValue(const StoreValue& value, std::string& out) {
  if (const auto* n = std::get_if<long long>(&value)) {
    out += std::to_string(*n);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    out += json::quote(*text);
  } else {
    out += '[';
    const StoreList& list = std::get<StoreList>(value);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      encodeElement(list[i], out);
    }
    out += ']';
  }
}

std::optional<ListElement> decodeElement(const Value& j) {
  if (j.type == Value::Type::Text) return j.text;
  // A number with no `whole` value is refused rather than rounded.
  if (j.whole) return *j.whole;
  return std::nullopt;
}

std::optional<StoreValue> decodeValue(const Value& j) {
  if (j.type == Value::Type::Flag) return j.flag;
  if (j.type == Value::Type::Text) return j.text;
  if (j.whole) return *j.whole;
  if (j.type != Value::Type::List) return std::nullopt;
  StoreList list;
  for (const Value& e : j.list) {
    auto element = decodeElement(e);
    // One unfit element fails the list, so a list never comes back shortened.
    if (!element) return std::nullopt;
    list.push_back(std::move(*element));
  }
  return list;
}

}  // namespace

std::string encodeRecord(const StoreRecord& record) {
  std::string out = "{";
  for (const auto& [key, value] : record) {
    // More than the opening brace means a member was already written, so the comma goes between
    // members only, as in {"a":1,"b":true}.
    if (out.size() > 1) out += ',';
    out += json::quote(key);
    out += ':';
    encodeValue(value, out);
  }
  out += '}';
  return out;
}

std::size_t encodedSize(const StoreRecord& record) {
  // An empty record would encode as {} and measure 2 bytes, but it counts as 0.
  return record.empty() ? 0 : encodeRecord(record).size();
}

std::optional<StoreRecord> decodeRecord(std::string_view text, std::string& error) {
  // A record never holds a NUL byte; one found there is damage, not the end of the record.
  if (text.find('\0') != std::string_view::npos) {
    error = "holds a NUL byte";
    return std::nullopt;
  }
  std::optional<Value> object = json::parse(text);
  if (!object) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (object->type != Value::Type::Object) {
    error = "not a JSON object";
    return std::nullopt;
  }
  StoreRecord record;
  for (const auto& [key, j] : object->members) {
    auto value = decodeValue(j);
    if (!value) {
      error = "value of key \"" + key + "\" is not a whole number, flag, text or list of those";
      return std::nullopt;
    }
    // Should a key occur twice among the members, the later value wins.
    record.insert_or_assign(key, std::move(*value));
  }
  return record;
}

}  // namespace sr
