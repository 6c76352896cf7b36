// The small JSON reader and the quoting of texts.
#include "engine/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sr::json {
namespace {

TEST(Json, RejectsWhatIsNotOneValidValue) {
  const char* bad[] = {
      "",
      "   ",
      "{",
      "[1,]",
      "{\"a\":1,}",
      "{\"a\" 1}",
      "{a:1}",
      "[1 2]",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "+1",
      "tru",
      "nul",
      "\"open",
      "\"\\x\"",
      "\"\\u12\"",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "\"tab\there\"",
      "\"\xff\"",
      "\"\xc0\xaf\"",
      "\"\xed\xa0\x80\"",
      "[1] [2]",
      "NaN",
      "{\"a\":1}x",
  };
  for (const char* text : bad) EXPECT_FALSE(parse(text)) << text;
}

TEST(Json, ReadsEachKindOfValue) {
  auto v =
      parse(R"( {"n": -12, "f": false, "t": true, "z": null, "s": "a\"\\\/\n\u00e9\ud83d\ude00",
                     "l": [1, "x", []], "o": {}, "r": 1.5e3} )");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->type, Value::Type::Object);
  // The checks below index members by position, in the order of the text, so a wrong count has to
  // end the test here.
  ASSERT_EQ(v->members.size(), 8u);
  EXPECT_EQ(v->members[0].value.whole, -12);
  EXPECT_EQ(v->members[1].value.type, Value::Type::Flag);
  EXPECT_FALSE(v->members[1].value.flag);
  EXPECT_TRUE(v->members[2].value.flag);
  EXPECT_EQ(v->members[3].value.type, Value::Type::Null);
  EXPECT_EQ(v->members[4].value.text, "a\"\\/\n\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(v->members[5].value.list.size(), 3u);
  EXPECT_EQ(v->members[6].value.type, Value::Type::Object);
  EXPECT_EQ(v->members[7].value.type, Value::Type::Number);
  EXPECT_FALSE(v->members[7].value.whole);  // a fraction or exponent is no whole number
}

TEST(Json, WholeNumbersAreExactToTheLimitsOfLongLong) {
  struct Case {
    const char* text;
    std::optional<long long> whole;
  } cases[] = {
      {"0", 0},
      {"-0", 0},
      {"9223372036854775807", LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"123456789012345678901234567890", std::nullopt},
      {"2.0", std::nullopt},
      {"2e0", std::nullopt},
  };
  for (const Case& c : cases) {
    auto v = parse(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->type, Value::Type::Number) << c.text;
    // A number past the limits still parses as a Number but has no whole value, so
    // 9223372036854775808, one past LLONG_MAX, must not come back clamped or wrapped.
    EXPECT_EQ(v->whole, c.whole) << c.text;
  }
}

TEST(Json, NestingDeeperThanTheLimitIsRefusedNotOverflowed) {
  // nested(2) gives "[[]]", so the depth equals the number of open brackets.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parse(nested(kMaxDepth)));
  EXPECT_FALSE(parse(nested(kMaxDepth + 1)));
  EXPECT_FALSE(parse(std::string(100000, '[')));
}

TEST(Json, QuoteEscapesAndReplacesBadBytesSoTheResultReadsBack) {
  EXPECT_EQ(quote("a\"b\\c\n\t\x01"), R"("a\"b\\c\n\t\u0001")");
  EXPECT_EQ(quote("\xc3\xa9/"), "\"\xc3\xa9/\"");
  // Each byte that is not part of a valid sequence becomes its own U+FFFD (ef bf bd): the cut-off
  // sequence e2 82 therefore gives two of them.
  EXPECT_EQ(quote("x\xffy\xe2\x82"), "\"x\xef\xbf\xbdy\xef\xbf\xbd\xef\xbf\xbd\"");
  for (std::string text :
       {std::string("plain"), std::string("\x7f\x1f\"\\"), std::string("\xed\xa0\x80")}) {
    auto v = parse(quote(text));
    ASSERT_TRUE(v) << text;
    // Only the type is compared, since a text whose bad bytes were replaced does not come back
    // equal; ed a0 80 would be refused by parse if quote let it through.
    EXPECT_EQ(v->type, Value::Type::Text);
  }
}

TEST(Json, NumbersAreWrittenToSixDecimals) {
  EXPECT_EQ(number(0), "0");
  EXPECT_EQ(number(-500), "-500");
  EXPECT_EQ(number(0.25), "0.25");
  // Rounded to six decimals this is -1.000000, and the zeros after the point are dropped.
  EXPECT_EQ(number(-1.0000004), "-1");
  EXPECT_EQ(number(1.5e13), "15000000000000");
  // JSON has no way to write infinity, so null stands in for it.
  EXPECT_EQ(number(1.0 / 0.0), "null");
}

}  // namespace
}  // namespace sr::json
