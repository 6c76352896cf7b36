#include "state/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/memory_store.h"
#include "platform/test_support.h"

namespace sr {
namespace {

using test::LogCapture;

// A memory store that counts forced writes.
class CountingStore : public MemoryStore {
 public:
  void flush() override { ++flushes; }
  int flushes = 0;
};

// One key of the saved record and how to read its field's value as the store holds it.
struct RecordKey {
  std::string key;
  std::function<StoreValue(const MyVar&, const ShellRecord&)> value;
  bool constant = false;
};

StoreValue asValue(int n) { return static_cast<long long>(n); }
StoreValue asValue(bool b) { return b; }
StoreValue asValue(const std::string& t) { return t; }
StoreValue asValue(const StoreList& l) { return l; }

template <class T>
RecordKey var(std::string key, T MyVar::*field) {
  return {std::move(key),
          [field](const MyVar& v, const ShellRecord&) { return asValue(v.*field); }};
}
template <class T>
RecordKey shell(std::string key, T ShellRecord::*field) {
  return {std::move(key),
          [field](const MyVar&, const ShellRecord& s) { return asValue(s.*field); }};
}
RecordKey constant(std::string key, StoreValue value) {
  return {std::move(key), [value](const MyVar&, const ShellRecord&) { return value; }, true};
}

// Every key of the record, with its exact name and type.
const std::vector<RecordKey>& recordKeys() {
  static const std::vector<RecordKey> keys = {
      var("lastFrame", &MyVar::lastFrame),
      shell("timeCnt", &ShellRecord::timeCnt),
      shell("gameStatus", &ShellRecord::gameStatus),
      shell("timerunss", &ShellRecord::timerunss),
      shell("score", &ShellRecord::score),
      var("array", &MyVar::array),
      var("ObjArr", &MyVar::ObjArr),
      var("HitArr", &MyVar::HitArr),
      var("openArr", &MyVar::openArr),
      var("PuzzleArr", &MyVar::PuzzleArr),
      var("BlackArr", &MyVar::BlackArr),
      var("BlackCount", &MyVar::BlackCount),
      var("MArr1", &MyVar::MArr1),
      var("MArr2", &MyVar::MArr2),
      var("MArr3", &MyVar::MArr3),
      var("MArr4", &MyVar::MArr4),
      var("MArr5", &MyVar::MArr5),
      var("MArr6", &MyVar::MArr6),
      var("MArr7", &MyVar::MArr7),
      var("TopCount", &MyVar::TopCount),
      var("HitClip", &MyVar::HitClip),
      constant("InwArr", MyVar::InwArr),
      constant("total", 61LL),
      constant("INVCount", 100LL),
      var("ZoomCount", &MyVar::ZoomCount),
      var("down_num", &MyVar::down_num),
      var("NCount", &MyVar::NCount),
      var("cnt", &MyVar::cnt),
      var("ClueCount", &MyVar::ClueCount),
      var("menu_clicked", &MyVar::menu_clicked),
      var("EntClip", &MyVar::EntClip),
      var("ShotClip", &MyVar::ShotClip),
      var("ShotCount", &MyVar::ShotCount),
      var("ZoomClicked", &MyVar::ZoomClicked),
      var("hArr1", &MyVar::hArr1),
      var("hArr2", &MyVar::hArr2),
      var("CmCount", &MyVar::CmCount),
      var("CmCount2", &MyVar::CmCount2),
      var("PuzCount", &MyVar::PuzCount),
      var("WhiteArr", &MyVar::WhiteArr),
      var("BlueArr", &MyVar::BlueArr),
      var("ScrewArr", &MyVar::ScrewArr),
      var("CutArr", &MyVar::CutArr),
      var("SilverArr", &MyVar::SilverArr),
      var("KNArr", &MyVar::KNArr),
      var("TshirtArr", &MyVar::TshirtArr),
      var("closeArr", &MyVar::closeArr),
      var("clueArr", &MyVar::clueArr),
      var("JoinArr", &MyVar::JoinArr),
      var("Ntotal", &MyVar::Ntotal),
      shell("min", &ShellRecord::min),
      shell("sec", &ShellRecord::sec),
      shell("ans", &ShellRecord::ans),
      shell("pFrame", &ShellRecord::pFrame),
      shell("ksk", &ShellRecord::ksk),
      shell("objectTaken", &ShellRecord::objectTaken),
      shell("gesec", &ShellRecord::gesec),
      shell("sub", &ShellRecord::sub),
      shell("mm", &ShellRecord::mm),
      shell("backArray", &ShellRecord::backArray),
      shell("puzzlearry", &ShellRecord::puzzlearry),
      shell("arr", &ShellRecord::arr),
  };
  return keys;
}

// A game part-way through: every saved field away from its default, every value one that the
// game itself could have saved.
struct PlayedGame {
  MyVar state;
  ShellRecord shell;
  PlayedGame() {
    MyVar& v = state;
    v.lastFrame = 7;
    v.TopCount = 2;
    v.HitClip = true;
    v.ZoomCount = "f3";
    v.down_num = 3;
    v.array = {2LL, 9LL, 5LL};
    v.ObjArr[2] = v.ObjArr[9] = v.ObjArr[5] = 0LL;
    v.HitArr[4] = 0LL;
    v.openArr[12] = 0LL;
    v.PuzzleArr[1] = "Done";
    v.BlackArr[1] = 0LL;
    v.BlackCount = 1;
    v.MArr1 = {"", 1LL, 7LL};
    v.MArr2 = {""};
    v.MArr3 = {"", 5LL, 4LL};
    v.MArr4 = {"", 2LL};
    v.MArr5 = {"", 1LL, 2LL, 4LL, 5LL};
    v.MArr6 = {"", 4LL};
    v.MArr7 = {"", 1LL, 3LL, 4LL, 5LL, 6LL};
    v.NCount = 1, v.cnt = 2, v.ClueCount = 3, v.ShotCount = 4;
    v.CmCount = 5, v.CmCount2 = 6, v.PuzCount = 7, v.Ntotal = 21;
    v.menu_clicked = v.EntClip = v.ShotClip = v.ZoomClicked = true;
    v.hArr1 = {"", "a"};
    v.hArr2 = {"", 4LL};
    v.closeArr = {"", 1LL, 2LL};
    v.clueArr[1] = v.JoinArr[1] = 0LL;
    for (StoreList* l :
         {&v.WhiteArr, &v.BlueArr, &v.ScrewArr, &v.CutArr, &v.SilverArr, &v.KNArr, &v.TshirtArr}) {
      (*l)[1] = 0LL;
    }
    shell = {120, true, 4321, 30247, "72", "01", 44, "p", 1, 2, 3, 4, 5, {"", 1LL}, {"x"}, {3LL}};
  }
};

std::vector<std::string> sortedKeys(const KeyValueStore& store) {
  auto keys = store.keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(Progress, SaveWritesEveryKeyWithItsTypeAndForcesTheWrite) {
  PlayedGame game;
  CountingStore store;
  saveFun(store, game.state, game.shell, true);

  std::vector<std::string> expected;
  for (const auto& k : recordKeys()) {
    SCOPED_TRACE(k.key);
    expected.push_back(k.key);
    EXPECT_EQ(store.get(k.key), k.value(game.state, game.shell));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sortedKeys(store), expected);
  EXPECT_EQ(store.flushes, 1);
}

TEST(Progress, SaveDoesNothingBeforeARoomWasEntered) {
  PlayedGame game;
  CountingStore store;
  saveFun(store, game.state, game.shell, false);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(store.flushes, 0);
}

// Saves a played game, then loads the store into a new game's state.
class ProgressLoad : public ::testing::Test {
 protected:
  ProgressLoad() { saveFun(store, game.state, game.shell, true); }
  void load() { loadFun(store, state, shell); }

  PlayedGame game;
  MemoryStore store;
  LogCapture log;
  MyVar state;
  ShellRecord shell;
  const MyVar fresh;
  const ShellRecord freshShell;
};

TEST_F(ProgressLoad, BringsBackEverySavedValue) {
  load();
  for (const auto& k : recordKeys()) {
    SCOPED_TRACE(k.key);
    if (!k.constant) {
      ASSERT_NE(k.value(game.state, game.shell), k.value(fresh, freshShell))
          << "the played game must differ from a new one for this check to mean something";
    }
    EXPECT_EQ(k.value(state, shell), k.value(game.state, game.shell));
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST(Progress, LoadLeavesFieldsOfMissingKeysAndUnsavedValuesAlone) {
  PlayedGame game;
  MemoryStore store;
  store.put("score", 70LL);
  game.state.monopen = game.state.monVal = true;
  game.state.WhiteCount = 2;

  loadFun(store, game.state, game.shell);

  EXPECT_EQ(game.shell.score, 70);
  EXPECT_EQ(game.shell.timeCnt, 120);
  EXPECT_EQ(game.state.array, (StoreList{2LL, 9LL, 5LL}));
  EXPECT_EQ(game.state.lastFrame, 7);
  EXPECT_TRUE(game.state.monopen && game.state.monVal);
  EXPECT_EQ(game.state.WhiteCount, 2);
}

// A record written by someone else, or damaged on the device: one key holds a value that this
// game could not have saved.
struct DamagedKey {
  std::string what;
  std::string key;
  StoreValue value;
};

void PrintTo(const DamagedKey& d, std::ostream* os) { *os << d.what; }

StoreList withEntry(StoreList list, std::size_t k, ListElement e) {
  list[k] = std::move(e);
  return list;
}
StoreList withExtra(StoreList list) {
  list.push_back(1LL);
  return list;
}
StoreList withoutLast(StoreList list) {
  list.pop_back();
  return list;
}

class DamagedRecord : public ProgressLoad, public ::testing::WithParamInterface<DamagedKey> {};

TEST_P(DamagedRecord, IsIgnoredAndLoggedWhileTheRestLoads) {
  const DamagedKey& damage = GetParam();
  store.put(damage.key, damage.value);
  load();
  for (const auto& k : recordKeys()) {
    SCOPED_TRACE(k.key);
    const StoreValue expected =
        k.key == damage.key ? k.value(fresh, freshShell) : k.value(game.state, game.shell);
    EXPECT_EQ(k.value(state, shell), expected);
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find('"' + damage.key + '"'), std::string::npos) << log.lines[0];
}

const MyVar kFresh;

INSTANTIATE_TEST_SUITE_P(
    Progress, DamagedRecord,
    ::testing::Values(
        // Whole numbers, flags and texts of the wrong type.
        DamagedKey{"room as text", "lastFrame", std::string("7")},
        DamagedKey{"room as flag", "lastFrame", true},
        DamagedKey{"room not a room screen", "lastFrame", 11LL},
        DamagedKey{"score as flag", "score", true},
        DamagedKey{"countdown as text", "timeCnt", std::string("120")},
        DamagedKey{"countdown beyond 32 bits", "timeCnt", 1LL << 40},
        DamagedKey{"finished as number", "gameStatus", 1LL},
        DamagedKey{"zoom open as number", "HitClip", 0LL},
        DamagedKey{"clock text as number", "min", 72LL},
        DamagedKey{"room label as list", "ZoomCount", StoreList{"f3"}},
        DamagedKey{"shell list as number", "backArray", 3LL},
        // Flag lists.
        DamagedKey{"items as number", "ObjArr", 1LL},
        DamagedKey{"items one short", "ObjArr", withoutLast(kFresh.ObjArr)},
        DamagedKey{"items one long", "HitArr", withExtra(kFresh.HitArr)},
        DamagedKey{"items without placeholder", "ObjArr", withEntry(kFresh.ObjArr, 0, 1LL)},
        DamagedKey{"item flag as text", "HitArr", withEntry(kFresh.HitArr, 4, "1")},
        DamagedKey{"item flag neither 0 nor 1", "ObjArr", withEntry(kFresh.ObjArr, 4, 2LL)},
        DamagedKey{"openable 12 reset to 1", "openArr", withEntry(kFresh.openArr, 12, 1LL)},
        DamagedKey{"counted places too long", "BlackArr", withExtra(kFresh.BlackArr)},
        DamagedKey{"carried flags too short", "WhiteArr", withoutLast(kFresh.WhiteArr)},
        DamagedKey{"locks too short", "PuzzleArr", withoutLast(kFresh.PuzzleArr)},
        DamagedKey{"lock as number", "PuzzleArr", withEntry(kFresh.PuzzleArr, 5, 5LL)},
        DamagedKey{"lock misspelt", "PuzzleArr", withEntry(kFresh.PuzzleArr, 1, "done")},
        // Hotspot lists.
        DamagedKey{"hotspot past the room's", "MArr1", StoreList{"", 1LL, 8LL}},
        DamagedKey{"hotspot 6 outside room 7", "MArr2", StoreList{"", 6LL}},
        DamagedKey{"hotspot 7 in room 7", "MArr7", StoreList{"", 1LL, 7LL}},
        DamagedKey{"hotspot twice", "MArr3", StoreList{"", 2LL, 2LL}},
        DamagedKey{"hotspot 0", "MArr4", StoreList{"", 0LL}},
        DamagedKey{"hotspot as text", "MArr5", StoreList{"", "1"}},
        DamagedKey{"hotspots without placeholder", "MArr6", StoreList{1LL, 2LL}},
        DamagedKey{"hotspots as text", "MArr7", std::string("1,2")},
        // Inventory.
        DamagedKey{"item held twice", "array", StoreList{5LL, 9LL, 5LL}},
        DamagedKey{"item 0", "array", StoreList{0LL}},
        DamagedKey{"item 62", "array", StoreList{3LL, 62LL}},
        DamagedKey{"item as text", "array", StoreList{"5"}},
        DamagedKey{"inventory with placeholder", "array", StoreList{"", 5LL}},
        DamagedKey{"inventory as number", "array", 5LL},
        // Constants.
        DamagedKey{"other item count", "total", 100LL},
        DamagedKey{"other capacity", "INVCount", 5LL},
        DamagedKey{"other inspectable items", "InwArr", withEntry(MyVar::InwArr, 1, 2LL)}),
    [](const ::testing::TestParamInfo<DamagedKey>& info) {
      std::string name = info.param.what;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST(Progress, ValidEdgesOfTheInventoryLoad) {
  MemoryStore store;
  StoreList everyItem;
  for (long long id = 61; id >= 1; --id) everyItem.push_back(id);
  for (const StoreList& held : {StoreList{}, StoreList{61LL, 1LL}, everyItem}) {
    store.put("array", held);
    MyVar state;
    state.array = {7LL};
    ShellRecord shell;
    loadFun(store, state, shell);
    EXPECT_EQ(state.array, held);
  }
}

TEST(Progress, StoredRoomScreenOffersOnlyARoom) {
  struct Case {
    std::optional<StoreValue> lastFrame;
    std::optional<int> room;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {4LL, 4},
      {7LL, 7},
      {10LL, 10},
      {0LL, {}},
      {1LL, {}},
      {3LL, {}},
      {11LL, {}},
      {12LL, {}},
      {-5LL, {}},
      {1LL << 33, {}},
      {std::string("7"), {}},
      {true, {}},
      {StoreList{7LL}, {}},
  };
  LogCapture log;
  for (const Case& c : cases) {
    MemoryStore store;
    store.put("score", 7LL);
    if (c.lastFrame) store.put("lastFrame", *c.lastFrame);
    EXPECT_EQ(storedRoomScreen(store), c.room);
  }
}

TEST(Progress, RoomEntryPutsLastFrameWithoutForcingAWrite) {
  CountingStore store;
  putLastFrame(store, 5);
  EXPECT_EQ(store.get("lastFrame"), StoreValue(5LL));
  EXPECT_EQ(storedRoomScreen(store), 5);
  EXPECT_EQ(store.flushes, 0);
}

TEST_F(ProgressLoad, ClearEmptiesTheStore) {
  ASSERT_GT(store.size(), 0u);
  clearProgress(store);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(storedRoomScreen(store), std::nullopt);
}

}  // namespace
}  // namespace sr
