// Behaviour every progress-store backend shares.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "backends/native/file_store.h"
#include "platform/memory_store.h"
#include "platform/store_codec.h"
#include "test_support.h"

namespace sr {
namespace {

// Values whose types are easy to confuse: 0 and "" and "0", false, empty list, extremes.
StoreRecord trickyRecord() {
  // LLONG_MAX and LLONG_MIN must stay exact: a trip through a double would turn
  // 9223372036854775807 into 9223372036854775808. "07" must stay text and not become 7, and the
  // quoted value needs escapes for its quotes, newline and backslash.
  return {
      {"lastFrame", 4LL},
      {"zero", 0LL},
      {"negative", -17LL},
      {"big", LLONG_MAX},
      {"small", LLONG_MIN},
      {"gameStatus", true},
      {"HitClip", false},
      {"min", std::string("07")},
      {"pFrame", std::string()},
      {"text0", std::string("0")},
      {"quoted", std::string("a \"b\"\n\\ é")},
      {"array", StoreList{0LL, std::string(), std::string("0"), -1LL, std::string("md4")}},
      {"backArray", StoreList{}},
  };
}

template <typename Store>
class StoreContract : public ::testing::Test {
 protected:
  // The file store lives in this fixture's scratch directory. GoogleTest builds a new fixture for
  // each test, so no test sees another's record.
  std::unique_ptr<KeyValueStore> make() {
    if constexpr (std::is_same_v<Store, FileStore>) {
      return std::make_unique<FileStore>(dir_.file("store.json"));
    } else {
      return std::make_unique<MemoryStore>();
    }
  }
  test::ScratchDir dir_;
};

using Backends = ::testing::Types<MemoryStore, FileStore>;
TYPED_TEST_SUITE(StoreContract, Backends);

TYPED_TEST(StoreContract, FreshStoreIsEmpty) {
  // The test body is a member of a template whose base depends on the type parameter, so make() is
  // found only through this->.
  auto store = this->make();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_TRUE(store->keys().empty());
  EXPECT_FALSE(store->get("lastFrame"));
}

TYPED_TEST(StoreContract, KeepsEveryValueWithItsType) {
  auto store = this->make();
  const StoreRecord record = trickyRecord();
  for (const auto& [key, value] : record) store->put(key, value);
  std::vector<std::string> expectedKeys;
  for (const auto& [key, value] : record) {
    expectedKeys.push_back(key);
    EXPECT_EQ(store->get(key), value) << key;
  }
  // The lists are compared in order, so keys() must follow the record's own iteration order.
  EXPECT_EQ(store->keys(), expectedKeys);
  EXPECT_EQ(store->size(), encodeRecord(record).size());
}

TYPED_TEST(StoreContract, PutReplacesAndKeysAreCaseSensitive) {
  auto store = this->make();
  store->put("score", 10LL);
  // The second put changes the type as well as the value, from integer to string.
  store->put("score", std::string("ten"));
  store->put("Score", 3LL);
  EXPECT_EQ(store->get("score"), StoreValue(std::string("ten")));
  EXPECT_EQ(store->get("Score"), StoreValue(3LL));
  EXPECT_EQ(store->keys().size(), 2u);
}

TYPED_TEST(StoreContract, SizeIsTheBytesOfTheRecord) {
  auto store = this->make();
  store->put("lastFrame", 4LL);
  // Compact JSON without spaces, 15 bytes here: two braces, 11 for the quoted key, the colon and
  // the digit.
  EXPECT_EQ(store->size(), std::string(R"({"lastFrame":4})").size());
}

TYPED_TEST(StoreContract, ClearEmptiesTheStore) {
  auto store = this->make();
  for (const auto& [key, value] : trickyRecord()) store->put(key, value);
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_TRUE(store->keys().empty());
  EXPECT_FALSE(store->get("lastFrame"));
  // A cleared store must still accept new values.
  store->put("lastFrame", 5LL);
  EXPECT_EQ(store->get("lastFrame"), StoreValue(5LL));
}

TEST(StoreCodec, DecodesWhatItEncodes) {
  std::string error;
  EXPECT_EQ(decodeRecord(encodeRecord(trickyRecord()), error), trickyRecord()) << error;
  EXPECT_EQ(decodeRecord("{}", error), StoreRecord{});
  // An empty record counts as 0 bytes, although the text {} has two.
  EXPECT_EQ(encodedSize({}), 0u);
}

TEST(StoreCodec, TextThatIsNotUtf8IsWrittenNotThrown) {
  // The bytes 0xff and 0xfe never occur in valid UTF-8.
  StoreRecord record{{"min", std::string("\xff\xfe")}};
  std::string encoded;
  ASSERT_NO_THROW(encoded = encodeRecord(record));
  std::string error;
  auto decoded = decodeRecord(encoded, error);
  ASSERT_TRUE(decoded) << error;
  // Only the type is checked, since the bytes themselves need not come back unchanged.
  EXPECT_TRUE(std::holds_alternative<std::string>(decoded->at("min")));
}

}  // namespace
}  // namespace sr
