// No record that play saves is a dead end: random play saves its progress now and then, and
// the solver finds the way to the final screen from each distinct record of the sample
// (scripts/softlock.sh checks ten thousand).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/memory_store.h"
#include "platform/store_codec.h"
#include "random_player.h"
#include "rooms/used_up.h"
#include "solver.h"
#include "state/progress.h"
#include "test_support.h"

namespace sr {
namespace {

TEST(Softlock, EveryRecordRandomPlaySavesCanStillEscape) {
  constexpr std::size_t kRecords = 4;  // some 3 s each to solve in the sanitizer build
  soak::RandomPlayer player({5, true, 1500});
  std::vector<std::string> records;
  std::set<std::string> seen;
  player.onSaved = [&](const KeyValueStore& store, long long) {
    StoreRecord record;
    for (const std::string& key : store.keys()) record.emplace(key, *store.get(key));
    const std::string bytes = encodeRecord(record);
    if (records.size() < kRecords && seen.insert(bytes).second) records.push_back(bytes);
  };
  ASSERT_EQ(player.play(), "");
  ASSERT_EQ(records.size(), kRecords);
  test::ScratchDir dir;
  std::string error;
  for (const std::string& bytes : records) {
    const std::string file = dir.file("record.json");
    std::ofstream(file, std::ios::trunc) << bytes;
    solve::Solution way = solve::solve(file);
    EXPECT_TRUE(way.escaped) << way.reason << " from " << bytes;
    // A record play saved needs no repair when it is loaded.
    MemoryStore store;
    const std::optional<StoreRecord> decoded = decodeRecord(bytes, error);
    ASSERT_TRUE(decoded) << error;
    for (const auto& [key, value] : *decoded) store.put(key, value);
    MyVar state;
    ShellRecord shell;
    test::LogCapture log;
    loadFun(store, state, shell, rooms::usedUp);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

}  // namespace
}  // namespace sr
