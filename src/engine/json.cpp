/*
 * Turns JSON text into a Value tree, and writes strings and doubles as JSON. parse() runs a
 * recursive-descent Reader with one cursor over the text: value() chooses by the first character,
 * and object() and list() call back into it. A failed step returns false, which passes straight up
 * and becomes an empty optional, with no backtracking. Reading and quoting share one UTF-8 check,
 * so a string that parse() accepted goes through quote() with no byte replaced.
 */
#include "engine/json.h"

#include <climits>
#include <cmath>
#include <utility>

namespace sr::json {

namespace {

// The length of the valid UTF-8 sequence that starts at `i`, or 0 when the bytes there are not
// one (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8Length(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n;
  // Narrowed for four lead bytes: after e0 a second byte under a0 would be overlong, after ed one
  // over 9f a surrogate, after f0 one under 90 overlong again, and after f4 one over 8f past
  // U+10FFFF.
  unsigned low = 0x80, high = 0xbf;  // range of the second byte
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    if (c == 0xe0) low = 0xa0;
    if (c == 0xed) high = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    if (c == 0xf0) low = 0x90;
    if (c == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  // Checked before the later bytes are read, so a sequence cut off by the end of the text gives 0.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  }
  return n;
}

// The lead byte carries the length and the top bits, each later byte six more: U+20AC becomes e2
// 82 ac. Surrogates are not caught here; unicodeEscape() has ruled them out before the call.
void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

// Good for one document: i_ moves forward and is not reset. After a failure the cursor and the
// output may be left halfway, so callers must give up rather than try another form.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  std::optional<Value> document() {
    Value v;
    if (!value(v, 0)) return std::nullopt;
    space();
    if (i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }
  bool digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }

  void space() {
    while (i_ < s_.size() &&
           (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) {
      ++i_;
    }
  }

  // A remainder shorter than w compares unequal. What follows the word is left to the caller, so
  // "truex" fails at the x.
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  // depth counts the lists and objects already open: 64 nested ones are read and a 65th fails,
  // which bounds the recursion.
  bool value(Value& v, int depth) {
    space();
    if (i_ >= s_.size()) return false;
    switch (s_[i_]) {
      case '{':
        return object(v, depth + 1);
      case '[':
        return list(v, depth + 1);
      case '"':
        v.type = Value::Type::Text;
        return string(v.text);
      case 't':
        v.type = Value::Type::Flag;
        v.flag = true;
        return word("true");
      case 'f':
        v.type = Value::Type::Flag;
        return word("false");
      case 'n':
        return word("null");
      default:
        return number(v);
    }
  }

  bool object(Value& v, int depth) {
    if (depth > kMaxDepth) return false;
    v.type = Value::Type::Object;
    ++i_;
    space();
    if (at('}')) {
      ++i_;
      return true;
    }
    for (;;) {
      space();
      std::string key;
      if (!at('"') || !string(key)) return false;
      space();
      if (!at(':')) return false;
      ++i_;
      Value member;
      if (!value(member, depth)) return false;
      v.members.push_back(Member{std::move(key), std::move(member)});
      space();
      if (at('}')) {
        ++i_;
        return true;
      }
      // After a comma the loop demands another key, so a trailing comma fails.
      if (!at(',')) return false;
      ++i_;
    }
  }

  bool list(Value& v, int depth) {
    if (depth > kMaxDepth) return false;
    v.type = Value::Type::List;
    ++i_;
    space();
    if (at(']')) {
      ++i_;
      return true;
    }
    for (;;) {
      Value element;
      if (!value(element, depth)) return false;
      v.list.push_back(std::move(element));
      space();
      if (at(']')) {
        ++i_;
        return true;
      }
      if (!at(',')) return false;
      ++i_;
    }
  }

  std::optional<unsigned> hex4() {
    if (i_ + 4 > s_.size()) return std::nullopt;
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s_[i_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return v;
  }

  // A \u escape, the backslash and `u` already read; a surrogate must come in its pair.
  bool unicodeEscape(std::string& out) {
    auto first = hex4();
    if (!first || (*first >= 0xdc00 && *first <= 0xdfff)) return false;
    unsigned cp = *first;
    if (cp >= 0xd800 && cp <= 0xdbff) {
      if (!word("\\u")) return false;
      auto second = hex4();
      if (!second || *second < 0xdc00 || *second > 0xdfff) return false;
      // Each half gives ten bits: d83d de00 makes 0x10000 + 0xf400 + 0x200 = 0x1f600.
      cp = 0x10000 + ((cp - 0xd800) << 10) + (*second - 0xdc00);
    }
    appendUtf8(out, cp);
    return true;
  }

  // Starts with i_ on the opening quote and ends just past the closing one. Decoded text is
  // appended, so out must come in empty.
  bool string(std::string& out) {
    ++i_;  // the opening quote
    while (i_ < s_.size()) {
      unsigned char c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c < 0x20) return false;
      if (c != '\\') {
        std::size_t n = utf8Length(s_, i_);
        if (n == 0) return false;
        out.append(s_.substr(i_, n));
        i_ += n;
        continue;
      }
      if (++i_ >= s_.size()) return false;
      char e = s_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (!unicodeEscape(out)) return false;
          break;
        default:
          return false;
      }
    }
    return false;
  }

  bool number(Value& v) {
    v.type = Value::Type::Number;
    bool negative = at('-');
    if (negative) ++i_;
    if (!digit()) return false;
    // "0" is the only whole part that starts with 0.
    if (at('0') && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') return false;
    // Accumulated as a negative number, whose range reaches LLONG_MIN.
    long long n = 0;
    bool fits = true;
    while (digit()) {
      int d = s_[i_++] - '0';
      // Tests the next step before taking it, as signed overflow is undefined. The division rounds
      // toward zero, which makes the limit exact: from -922337203685477580 a digit 8 still fits
      // and reaches LLONG_MIN, a 9 does not. Once fits is false the remaining digits are still
      // consumed, so the syntax check goes on.
      if (n < (LLONG_MIN + d) / 10) fits = false;
      if (fits) n = n * 10 - d;
    }
    bool whole = true;
    if (at('.')) {
      whole = false;
      ++i_;
      if (!digit()) return false;
      while (digit()) ++i_;
    }
    if (at('e') || at('E')) {
      whole = false;
      ++i_;
      if (at('+') || at('-')) ++i_;
      if (!digit()) return false;
      while (digit()) ++i_;
    }
    // Without a minus sign LLONG_MIN has no positive counterpart, so 9223372036854775808 is left
    // out. A number that is too large, or has a fraction or exponent, still parses as a Number,
    // but with whole unset.
    if (whole && fits && (negative || n != LLONG_MIN)) v.whole = negative ? n : -n;
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

// The result owns its strings, so text need only last for the call.
std::optional<Value> parse(std::string_view text) { return Reader(text).document(); }

std::string quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xf];
        } else if (std::size_t n = utf8Length(text, i)) {
          // Copied as a unit, so the check is not run again on its later bytes; continue skips the
          // ++i below, as i has already moved.
          out.append(text.substr(i, n));
          i += n;
          continue;
        } else {
          // U+FFFD in UTF-8. One bad byte is replaced at a time, so a cut-off e2 82 gives two of
          // them.
          out += "\xef\xbf\xbd";
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  // Beyond this the millionths no longer fit a whole number; such values are whole anyway.
  constexpr double kLimit = 9e12;
  if (std::fabs(v) >= kLimit) return std::to_string(static_cast<long long>(v));
  long long millionths = std::llround(v * 1e6);
  // The sign comes from the rounded value, so -0.0000001 is written "0" and not "-0".
  std::string out = millionths < 0 ? "-" : "";
  unsigned long long m = static_cast<unsigned long long>(millionths < 0 ? -millionths : millionths);
  out += std::to_string(m / 1000000);
  if (unsigned long long fraction = m % 1000000) {
    std::string digits = std::to_string(fraction);
    // Restores the leading zeros that to_string drops: 0.05 has the fraction 50000, padded to
    // "050000" and then trimmed to "05". The fraction is not zero here, so trimming stops at a
    // digit.
    digits.insert(0, 6 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    out += '.' + digits;
  }
  return out;
}

}  // namespace sr::json
