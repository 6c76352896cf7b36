#pragma once
// A small JSON reader and the quoting of texts for JSON writers: enough for the progress
// store's records and the debug reports, with no exceptions and no dependency.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sr::json {

struct Member;

struct Value {
  enum class Type { Null, Flag, Number, Text, List, Object };
  Type type = Type::Null;
  bool flag = false;
  // Set when the number is written as a whole number (no fraction, no exponent) that fits.
  std::optional<long long> whole;
  std::string text;
  std::vector<Value> list;
  // Members in the order written; a key may repeat, and readers take the last.
  std::vector<Member> members;
};

// One member of an object. A type of its own (not a pair) so that Value may hold a list of
// them while it is still being defined.
struct Member {
  std::string key;
  Value value;
};

// Deepest nesting of lists and objects that parse() accepts.
inline constexpr int kMaxDepth = 64;

// The value that `text` holds, or nothing when it is not valid JSON (UTF-8, one value,
// surrounding white space only).
std::optional<Value> parse(std::string_view text);

// `text` as a JSON string, quotes included; bytes that are not valid UTF-8 become U+FFFD.
std::string quote(std::string_view text);

// `v` as a JSON number to six decimals (trailing zeros left out); null when not finite.
std::string number(double v);

}  // namespace sr::json
