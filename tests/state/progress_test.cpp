/*
 * Checks how a game's progress is saved to and loaded from a key-value store, how bad or
 * contradictory records are handled and which room a store offers to resume. A table pairs each
 * saved key with a reader for its field, so the save, load and damage tests compare the same
 * fields. The usual path is to save a played game, alter the store or the state, load into new
 * objects and compare. Order matters: damage goes into the store after the save, which would
 * overwrite it, and the log capture must exist before the load whose lines are checked.
 */
#include "state/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/memory_store.h"
#include "state/state_list.h"
#include "test_support.h"

namespace sr {
namespace {

using test::LogCapture;

// A memory store that counts forced writes.
class CountingStore : public MemoryStore {
 public:
  // Reports success and counts, so a test can tell a save that forces the write (count 1) from a
  // room entry that only puts a key (count 0).
  bool flush() override {
    ++flushes;
    return true;
  }
  int flushes = 0;
};

// One key of the saved record and how to read its field's value as the store holds it.
struct RecordKey {
  std::string key;
  // Takes both structs so that one signature serves fields of either; a reader ignores the one it
  // does not need.
  std::function<StoreValue(const MyVar&, const ShellRecord&)> value;
  // Set for keys whose value comes from neither struct. The load test then skips its demand that a
  // played and a new game differ.
  bool constant = false;
};

// Widens to the whole-number type that the tests put into the store, so a field holding 7 compares
// as 7LL.
StoreValue asValue(int n) { return static_cast<long long>(n); }
// Needs its own overload: without it a flag would be promoted to int and compared as a whole
// number.
StoreValue asValue(bool b) { return b; }
StoreValue asValue(const std::string& t) { return t; }
StoreValue asValue(const StoreList& l) { return l; }

// Captures the pointer to the member, not a value, so one entry can read the field from the
// played, the loaded or a new state.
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
// The reader returns the captured value whatever the two structs hold, and the third member marks
// the entry as constant.
RecordKey constant(std::string key, StoreValue value) {
  return {std::move(key), [value](const MyVar&, const ShellRecord&) { return value; }, true};
}

// Every key of the record, with its exact name and type.
const std::vector<RecordKey>& recordKeys() {
  // Built on the first call and shared by the tests; the readers keep nothing of a particular
  // game. A key added to the save needs a row here, because the save test compares the full sets
  // of keys.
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
  // The values must agree with one another, since the loader also checks keys against each other:
  // an item in the bar must be marked taken, the piece count must match the places, and the open
  // zoom view must be a listed hotspot.
  PlayedGame() {
    MyVar& v = state;
    v.lastFrame = 7;
    v.TopCount = 2;
    v.HitClip = true;
    v.ZoomCount = "f3";
    v.down_num = 3;
    v.array = {3LL, 2LL, 9LL, 5LL};  // item 3: the piece of place 1
    // A flag of 0 means taken, which items in the bar need. Item 3 is left out because `BlackArr`
    // tells whether a piece is held.
    v.ObjArr[2] = v.ObjArr[9] = v.ObjArr[5] = 0LL;
    v.HitArr[4] = 0LL;
    v.openArr[12] = 0LL;
    v.PuzzleArr[1] = "Done";
    // One piece is taken from place 1 and none is put yet in place 7, so one is in hand and the
    // count is 1.
    v.BlackArr[1] = 0LL;
    v.BlackCount = 1;
    // The empty text at index 0 is a placeholder that the loader insists on. The hotspots after it
    // may come in any order but not twice, and their upper limit depends on the list: 7 loads in
    // `MArr1`, while 6 in `MArr2` does not.
    v.MArr1 = {"", 1LL, 7LL};
    v.MArr2 = {""};
    v.MArr3 = {"", 5LL, 4LL};
    v.MArr4 = {"", 2LL};
    v.MArr5 = {"", 1LL, 2LL, 4LL, 5LL};
    v.MArr6 = {"", 4LL};
    v.MArr7 = {"", 1LL, 3LL, 4LL, 5LL, 6LL};
    // These counters all get different numbers, so a load that mixed up two of them would show.
    v.NCount = 1, v.cnt = 2, v.ClueCount = 3, v.ShotCount = 4;
    v.CmCount = 5, v.CmCount2 = 6, v.PuzCount = 7, v.Ntotal = 21;
    v.menu_clicked = v.EntClip = v.ShotClip = v.ZoomClicked = true;
    v.hArr1 = {"", "a"};
    v.hArr2 = {"", 4LL};
    v.closeArr = {"", 1LL, 2LL};
    v.clueArr[1] = v.JoinArr[1] = 0LL;
    // One flag in each list moves away from its default, because the load test fails for a key
    // whose played value equals a new game's.
    for (StoreList* l :
         {&v.WhiteArr, &v.BlueArr, &v.ScrewArr, &v.CutArr, &v.SilverArr, &v.KNArr, &v.TshirtArr}) {
      (*l)[1] = 0LL;
    }
    // Filled by position, so the values depend on the order in which `ShellRecord` declares its
    // fields; adding or moving a field there means adapting this line.
    shell = {120, true, 4321, 30247, "72", "01", 44, "p", 1, 2, 3, 4, 5, {"", 1LL}, {"x"}, {3LL}};
  }
};

// Sorting makes the comparison depend on which keys exist, not on the order in which the store
// lists them.
std::vector<std::string> sortedKeys(const KeyValueStore& store) {
  auto keys = store.keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Checks both directions: each listed key must hold its value, and the key sets must be equal, so
// a key that is saved but not listed fails too.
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
  // The whole record is forced out once, not once per key.
  EXPECT_EQ(store.flushes, 1);
}

TEST(Progress, SaveDoesNothingBeforeARoomWasEntered) {
  PlayedGame game;
  CountingStore store;
  // The last argument tells whether a room was entered. With false, even a fully played state must
  // leave the store empty.
  saveFun(store, game.state, game.shell, false);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(store.flushes, 0);
}

// Saves a played game, then loads the store into a new game's state.
class ProgressLoad : public ::testing::Test {
 protected:
  // Runs before each test body, so the store already holds a complete valid record. `log` exists
  // by then too, so a line logged by this save would count as well.
  ProgressLoad() { saveFun(store, game.state, game.shell, true); }
  // Reads the store as it is at the time of the call, so a test can change keys first.
  void load() { loadFun(store, state, shell); }

  PlayedGame game;
  MemoryStore store;
  LogCapture log;
  MyVar state;
  ShellRecord shell;
  // Never loaded into: these two supply the default values to compare with.
  const MyVar fresh;
  const ShellRecord freshShell;
};

TEST_F(ProgressLoad, BringsBackEverySavedValue) {
  load();
  for (const auto& k : recordKeys()) {
    SCOPED_TRACE(k.key);
    // A constant's reader gives the same value for both games, so the check for a difference would
    // fail for it.
    if (!k.constant) {
      ASSERT_NE(k.value(game.state, game.shell), k.value(fresh, freshShell))
          << "the played game must differ from a new one for this check to mean something";
    }
    EXPECT_EQ(k.value(state, shell), k.value(game.state, game.shell));
  }
  // A valid record must load without a word, since the other tests take a logged line as the sign
  // of damage or repair.
  EXPECT_TRUE(log.lines.empty());
}

TEST(Progress, LoadLeavesFieldsOfMissingKeysAndUnsavedValuesAlone) {
  PlayedGame game;
  MemoryStore store;
  // The only key in the store: the score must change from 4321 to 70 while all the other fields
  // checked keep what the played game had.
  store.put("score", 70LL);
  // These fields have no key in the record. They are moved off their usual values to show that a
  // load does not reset them.
  game.state.monopen = game.state.monVal = true;
  game.state.WhiteCount = 2;

  loadFun(store, game.state, game.shell);

  EXPECT_EQ(game.shell.score, 70);
  EXPECT_EQ(game.shell.timeCnt, 120);
  EXPECT_EQ(game.state.array, (StoreList{3LL, 2LL, 9LL, 5LL}));
  EXPECT_EQ(game.state.lastFrame, 7);
  EXPECT_TRUE(game.state.monopen && game.state.monVal);
  EXPECT_EQ(game.state.WhiteCount, 2);
}

// A record written by someone else, or damaged on the device: one key holds a value that this
// game could not have saved.
struct DamagedKey {
  // Also becomes the name of the test case, so it must stay unique once spaces and punctuation are
  // replaced.
  std::string what;
  std::string key;
  StoreValue value;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type.
// Failures then print the description instead of the object's raw bytes.
void PrintTo(const DamagedKey& d, std::ostream* os) { *os << d.what; }

// Works on a copy, so the shared default list stays intact. The index must already exist in the
// list.
StoreList withEntry(StoreList list, std::size_t k, ListElement e) {
  list[k] = std::move(e);
  return list;
}
// The extra entry is a valid flag, so the length alone is wrong.
StoreList withExtra(StoreList list) {
  list.push_back(1LL);
  return list;
}
// The list must not be empty, as removing the last entry of an empty one is undefined.
StoreList withoutLast(StoreList list) {
  list.pop_back();
  return list;
}

// Each parameter gets a new fixture with its own saved record, so one case's damage never reaches
// the next.
class DamagedRecord : public ProgressLoad, public ::testing::WithParamInterface<DamagedKey> {};

TEST_P(DamagedRecord, IsIgnoredAndLoggedWhileTheRestLoads) {
  const DamagedKey& damage = GetParam();
  store.put(damage.key, damage.value);
  load();
  // The check of the whole record then mends what the other keys tell: the held piece puts
  // item 3 back into the bar and gives the count, the held items are taken, the open zoom
  // view gives `HitClip`.
  using Values = std::map<std::string, StoreValue>;
  // With `array` damaged, item 3 returns because `BlackArr` shows a piece in hand. Items 2, 9 and
  // 5 stay out, because this load is given no rule that says which items are used up.
  const std::map<std::string, Values> repairs = {
      {"array", {{"array", StoreList{3LL}}}},
      {"ObjArr", {{"ObjArr", game.state.ObjArr}}},
      {"BlackCount", {{"BlackCount", 1LL}}},
      {"HitClip", {{"HitClip", true}}},
      {"TopCount", {{"HitClip", false}}},
      {"BlackArr", {{"BlackCount", 0LL}, {"array", StoreList{2LL, 9LL, 5LL}}}},
  };
  const Values repaired = repairs.count(damage.key) ? repairs.at(damage.key) : Values{};
  for (const auto& k : recordKeys()) {
    SCOPED_TRACE(k.key);
    // The damaged key falls back to a new game's value and the others keep the played one, unless
    // a repair below replaces it. Damage to `BlackArr`, for example, resets that list, turns the
    // count from 1 to 0 and takes item 3 out of the bar. A constant's reader ignores the state, so
    // for those keys the log line carries the check.
    StoreValue expected =
        k.key == damage.key ? k.value(fresh, freshShell) : k.value(game.state, game.shell);
    if (repaired.count(k.key)) expected = repaired.at(k.key);
    EXPECT_EQ(k.value(state, shell), expected);
  }
  // Stops the test here if nothing was logged, since the next check reads the first line.
  ASSERT_GE(log.lines.size(), 1u);
  // The quotes make the whole key match, not a longer key that contains it. The damage must be
  // logged ahead of the repairs.
  EXPECT_NE(log.lines[0].find('"' + damage.key + '"'), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines.size() > 1, !repaired.empty()) << "a line for each repair";
}

// Lives outside the fixture because the parameters below are built without one.
const MyVar kFresh;

// Many values sit just past a limit: countdown 301 or -1, item 62 where 61 still loads, hotspot 8
// in `MArr1` where 7 loads. A new case also needs a row in the test's repair table if the rest of
// the record lets the loader mend something.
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
        DamagedKey{"countdown past the ad interval", "timeCnt", 301LL},
        DamagedKey{"countdown below 0", "timeCnt", -1LL},
        DamagedKey{"play time near the top of int", "timerunss", 2147483000LL},
        DamagedKey{"play time below 0", "timerunss", -4LL},
        DamagedKey{"score near the top of int", "score", 2147483000LL},
        DamagedKey{"score below 0", "score", -7LL},
        DamagedKey{"huge piece count", "BlackCount", 2147483647LL},
        DamagedKey{"piece count below 0", "BlackCount", -1LL},
        DamagedKey{"zoom view past every room's hotspots", "TopCount", 8LL},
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
      // GoogleTest allows only letters, digits and underscores in these names, so "hotspot 0"
      // becomes "hotspot_0".
      std::string name = info.param.what;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST(Progress, ValidEdgesOfTheInventoryLoad) {
  MemoryStore store;
  StoreList fullBar;  // as many items as the bar has slots, item 3 among them
  for (long long id = MyVar::barSlots; id >= 1; --id) fullBar.push_back(id);
  StoreList pieces = kFresh.BlackArr;
  pieces[1] = 0LL;
  // The empty bar, the highest and lowest item numbers together, and a full bar. The store is
  // shared by the rounds, so each round must overwrite all four keys.
  for (const StoreList& held : {StoreList{}, StoreList{61LL, 1LL}, fullBar}) {
    MyVar state;
    // A leftover item, so that loading the empty bar shows the list being replaced and not just
    // left alone.
    state.array = {7LL};
    // Held items must be marked taken, or the loader would see an item both in the bar and in the
    // house and log a repair.
    for (const ListElement& id : held)
      state.ObjArr[static_cast<std::size_t>(std::get<long long>(id))] = 0LL;
    store.put("array", held);
    store.put("ObjArr", state.ObjArr);
    // Item 3 may be in the bar only while a piece is held, so the full bar comes with place 1
    // taken and a count of 1, and the other two with neither.
    store.put("BlackArr", contains(held, 3) ? pieces : kFresh.BlackArr);
    store.put("BlackCount", contains(held, 3) ? 1LL : 0LL);
    ShellRecord shell;
    LogCapture log;
    loadFun(store, state, shell);
    EXPECT_EQ(state.array, held);
    // The first line is read only when the check fails, which is when there is one.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

// Records whose keys each pass their own check but disagree with one another: each is
// repaired to the value the other keys tell, or refused as a whole.
struct Disagreement {
  const char* what;
  std::function<void(MyVar&)> damage;  // from a consistent played game
  std::function<void(MyVar&)> repair;  // what the loader makes of it; empty: refused
};

// `repair` edits a copy made before the damage, so it must repeat whatever damage survives the
// load. A lambda with an empty body means the played values come back in full, whereas `{}` leaves
// the function empty and means the record is refused.
const Disagreement kDisagreements[] = {
    {"piece count above the pieces the places hold", [](MyVar& v) { v.BlackCount = 3; },
     [](MyVar&) {}},
    {"piece count without a piece taken, item 3 in the bar", [](MyVar& v) { v.BlackArr[1] = 1LL; },
     [](MyVar& v) {
       // The places outrank the count and the bar: with no piece taken, the count drops to 0 and
       // item 3 leaves the bar.
       v.BlackArr[1] = 1LL;
       v.BlackCount = 0;
       v.array = {2LL, 9LL, 5LL};
     }},
    {"a piece held but item 3 not in the bar",
     [](MyVar& v) {
       // The places still show one piece in hand, so item 3 returns at the front and the bar is
       // {3, 2, 9, 5} again.
       v.array = {2LL, 9LL, 5LL};
     },
     [](MyVar&) {}},
    {"every piece put, count and icon left", [](MyVar& v) { v.BlackArr[7] = 0LL; },
     [](MyVar& v) {
       // One piece taken and one put leaves none in hand, so both the count and the icon go.
       v.BlackArr[7] = 0LL;
       v.BlackCount = 0;
       v.array = {2LL, 9LL, 5LL};
     }},
    {"an item in the bar still lying in the house", [](MyVar& v) { v.ObjArr[9] = 1LL; },
     [](MyVar&) {}},
    {"zoom view of a hotspot the room does not list", [](MyVar& v) { v.TopCount = 3; },
     [](MyVar& v) {
       // The view number and the open flag are reset together, since either without the other
       // would be a new contradiction.
       v.TopCount = 0;
       v.HitClip = false;
     }},
    {"zoom view open but none named", [](MyVar& v) { v.TopCount = 0; },
     [](MyVar& v) {
       v.TopCount = 0;
       v.HitClip = false;
     }},
    {"a piece put before one was taken",
     [](MyVar& v) {
       v.BlackArr[1] = 1LL;
       v.BlackArr[7] = 0LL;
     },
     {}},
    {"a piece put in place 8 before place 7",
     [](MyVar& v) {
       // With place 2 taken as well, two pieces are taken and one is put, so the numbers add up
       // and just the order of the places is wrong.
       v.BlackArr[2] = 0LL;
       v.BlackArr[8] = 0LL;
     },
     {}},
    {"more items in the bar than it has slots",
     [](MyVar& v) {
       // Adds 30 items to the 4 already held. Each is also marked taken, so that the length of the
       // bar is what the loader objects to.
       for (long long id = 10; id < 40; ++id) {
         v.array.push_back(id);
         v.ObjArr[static_cast<std::size_t>(id)] = 0LL;
       }
     },
     {}},
};

TEST(Progress, KeysThatDisagreeAreRepairedOrTheRecordIsRefused) {
  for (const Disagreement& d : kDisagreements) {
    SCOPED_TRACE(d.what);
    PlayedGame game;
    // Copied before the damage, so that `repair` starts from the consistent game.
    MyVar expected = game.state;
    d.damage(game.state);
    MemoryStore store;
    saveFun(store, game.state, game.shell, true);
    MyVar state;
    ShellRecord shell;
    LogCapture log;
    loadFun(store, state, shell);
    EXPECT_FALSE(log.lines.empty());
    if (d.repair) {
      d.repair(expected);
      EXPECT_EQ(storedRoomScreen(store), 7);
      // Saving both states and comparing the stores covers the fields of both structs key by key,
      // and shows that the repaired state saves as the expected one would.
      MemoryStore loaded, wanted;
      saveFun(loaded, state, shell, true);
      saveFun(wanted, expected, game.shell, true);
      for (const std::string& key : wanted.keys())
        EXPECT_EQ(loaded.get(key), wanted.get(key)) << key;
    } else {
      // A refusal must hold on both paths: no room is offered, and a load leaves the new state and
      // shell at their defaults.
      EXPECT_EQ(storedRoomScreen(store), std::nullopt) << "Continue is not offered";
      EXPECT_EQ(state.lastFrame, 0) << "nothing of a refused record is loaded";
      EXPECT_EQ(shell.score, 0);
    }
  }
}

TEST(Progress, AnItemTakenAndNotUsedUpGoesBackIntoTheBar) {
  PlayedGame game;
  game.state.ObjArr[20] = 0LL;  // taken, not in the bar
  game.state.ObjArr[21] = 0LL;  // taken and used up
  MemoryStore store;
  saveFun(store, game.state, game.shell, true);
  // Plays the part of the game's rules: item 21 alone counts as used up, whatever the state.
  const UsedUp usedUp = [](const MyVar&, int item) { return item == 21; };
  MyVar state;
  ShellRecord shell;
  LogCapture log;
  loadFun(store, state, shell, usedUp);
  // Item 20 goes in front of the saved items, which keep their order; item 21 stays out.
  EXPECT_EQ(state.array, (StoreList{20LL, 3LL, 2LL, 9LL, 5LL}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("item 20"), std::string::npos) << log.lines[0];
  // Without the rules' word nothing is put back.
  MyVar plain;
  loadFun(store, plain, shell);
  EXPECT_EQ(plain.array, game.state.array);
}

TEST(Progress, TheLongestPlayNeitherOverflowsTheRecordNorIsRefused) {
  PlayedGame game;
  // Both values sit exactly on their upper limit and must still load, unlike the damaged records
  // with 2147483000. The product has to fit the score's field.
  game.shell.timerunss = kMostPlaySeconds;
  game.shell.score = kMostPlaySeconds * kPointsPerSecond;
  MemoryStore store;
  saveFun(store, game.state, game.shell, true);
  MyVar state;
  ShellRecord shell;
  loadFun(store, state, shell);
  EXPECT_EQ(shell.timerunss, kMostPlaySeconds);
  EXPECT_EQ(shell.score, kMostPlaySeconds * kPointsPerSecond);
}

TEST(Progress, StoredRoomScreenOffersOnlyARoom) {
  struct Case {
    std::optional<StoreValue> lastFrame;
    std::optional<int> room;
  };
  // Screens 4 to 10 are rooms, so 3 and 11 lie just outside. The text "7" and a list holding 7 are
  // refused too, as the value must itself be a whole number.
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
    // Keeps the store from being empty, so the first case tests a record that lacks just
    // `lastFrame`.
    store.put("score", 7LL);
    if (c.lastFrame) store.put("lastFrame", *c.lastFrame);
    EXPECT_EQ(storedRoomScreen(store), c.room);
  }
}

TEST(Progress, RoomEntryPutsLastFrameWithoutForcingAWrite) {
  CountingStore store;
  // The room can be read back at once, but no write is forced; that is left to the full save.
  putLastFrame(store, 5);
  EXPECT_EQ(store.get("lastFrame"), StoreValue(5LL));
  EXPECT_EQ(storedRoomScreen(store), 5);
  EXPECT_EQ(store.flushes, 0);
}

TEST_F(ProgressLoad, ClearEmptiesTheStore) {
  // Without a filled store, finding it empty afterwards would prove nothing.
  ASSERT_GT(store.size(), 0u);
  clearProgress(store);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(storedRoomScreen(store), std::nullopt);
}

}  // namespace
}  // namespace sr
