/*
 * Saves a game's progress to a key-value store and loads it back, with one walk over the keys
 * serving both directions. The walk hands each key, its field and an optional rule to a visitor:
 * `Saver` writes the field, `Loader` reads, checks and assigns it. An unfit value costs only its
 * own field, while a refused record leaves all the caller's fields as they were. The key names are
 * the stored format, so a renamed key no longer finds what was saved under the old name.
 */
#include "state/progress.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/log.h"
#include "engine/shared_fn.h"
#include "state/record_checks.h"

namespace sr {

namespace {

// A further condition on a value of the right type: empty text when it holds.
template <class T>
using Rule = SharedFn<std::string(const T&)>;

// Static because the list rules hold references into it, which must stay valid for as long as a
// rule is used.
const MyVar& defaults() {
  static const MyVar fresh;
  return fresh;
}

// Keeps a reference to `fresh`, not a copy: pass a list of `defaults()`, as a temporary would be
// gone before the rule runs. The 0 is the mark of a done entry.
Rule<StoreList> flagsLike(const StoreList& fresh) {
  return [&fresh](const StoreList& l) { return checkProgressList(l, fresh, ListElement(0LL)); };
}

Rule<int> between(long long lo, long long hi) {
  return [lo, hi](const int& n) { return checkRange(n, lo, hi); };
}

Rule<StoreList> hotspotsOf(long long hotspots) {
  return [hotspots](const StoreList& l) { return checkHotspotList(l, hotspots); };
}

// Every key of the record with its field, in one place for saving and loading. `State` and
// `Shell` are const when saving.
template <class State, class Visit>
void eachStateKey(State& v, Visit&& visit) {
  const MyVar& fresh = defaults();
  // Position and view state.
  visit("lastFrame", v.lastFrame, Rule<int>(checkRoomScreen));
  // The rule sees this one number and not the room, so the bound is the largest count of any room:
  // 7 passes here even for a room with 5 hotspots.
  visit("TopCount", v.TopCount,
        between(0, *std::max_element(kHotspotCounts.begin(), kHotspotCounts.end())));
  visit("HitClip", v.HitClip);
  visit("ZoomCount", v.ZoomCount);
  visit("down_num", v.down_num);
  // Progress lists.
  visit("array", v.array,
        Rule<StoreList>([](const StoreList& l) { return checkInventory(l, MyVar::total); }));
  visit("ObjArr", v.ObjArr, flagsLike(fresh.ObjArr));
  visit("HitArr", v.HitArr, flagsLike(fresh.HitArr));
  visit("openArr", v.openArr, flagsLike(fresh.openArr));
  // Lock entries are texts, so the done mark is the text `kSolved` where the flag lists have the
  // number 0.
  visit("PuzzleArr", v.PuzzleArr, Rule<StoreList>([&fresh](const StoreList& l) {
          return checkProgressList(l, fresh.PuzzleArr, ListElement(std::string(kSolved)));
        }));
  visit("BlackArr", v.BlackArr, flagsLike(fresh.BlackArr));
  visit("BlackCount", v.BlackCount, between(0, 3));
  visit("MArr1", v.MArr1, hotspotsOf(hotspotCount(1)));
  visit("MArr2", v.MArr2, hotspotsOf(hotspotCount(2)));
  visit("MArr3", v.MArr3, hotspotsOf(hotspotCount(3)));
  visit("MArr4", v.MArr4, hotspotsOf(hotspotCount(4)));
  visit("MArr5", v.MArr5, hotspotsOf(hotspotCount(5)));
  visit("MArr6", v.MArr6, hotspotsOf(hotspotCount(6)));
  // A new game lists 5 hotspots here, but the rule gets the full count of 6, because the last one
  // joins during play.
  visit("MArr7", v.MArr7, hotspotsOf(hotspotCount(7)));
  // Constants: saved, and on loading only compared.
  visit("InwArr", MyVar::InwArr);
  visit("total", MyVar::total);
  visit("INVCount", MyVar::INVCount);
  // Carried values of the store.
  visit("NCount", v.NCount);
  visit("cnt", v.cnt);
  visit("ClueCount", v.ClueCount);
  visit("menu_clicked", v.menu_clicked);
  visit("EntClip", v.EntClip);
  visit("ShotClip", v.ShotClip);
  visit("ShotCount", v.ShotCount);
  visit("ZoomClicked", v.ZoomClicked);
  visit("hArr1", v.hArr1);
  visit("hArr2", v.hArr2);
  visit("CmCount", v.CmCount);
  visit("CmCount2", v.CmCount2);
  visit("PuzCount", v.PuzCount);
  visit("WhiteArr", v.WhiteArr, flagsLike(fresh.WhiteArr));
  visit("BlueArr", v.BlueArr, flagsLike(fresh.BlueArr));
  visit("ScrewArr", v.ScrewArr, flagsLike(fresh.ScrewArr));
  visit("CutArr", v.CutArr, flagsLike(fresh.CutArr));
  visit("SilverArr", v.SilverArr, flagsLike(fresh.SilverArr));
  visit("KNArr", v.KNArr, flagsLike(fresh.KNArr));
  visit("TshirtArr", v.TshirtArr, flagsLike(fresh.TshirtArr));
  visit("closeArr", v.closeArr);
  visit("clueArr", v.clueArr, flagsLike(fresh.clueArr));
  visit("JoinArr", v.JoinArr, flagsLike(fresh.JoinArr));
  visit("Ntotal", v.Ntotal);
}

// The shell's values.
template <class Shell, class Visit>
void eachShellKey(Shell& s, Visit&& visit) {
  visit("timeCnt", s.timeCnt, between(0, kAdIntervalSeconds));
  visit("gameStatus", s.gameStatus);
  visit("timerunss", s.timerunss, between(0, kMostPlaySeconds));
  // Widened before the multiplication, so that the bound itself is not computed in `int`.
  visit("score", s.score, between(0, static_cast<long long>(kMostPlaySeconds) * kPointsPerSecond));
  visit("min", s.min);
  visit("sec", s.sec);
  visit("ans", s.ans);
  visit("pFrame", s.pFrame);
  visit("ksk", s.ksk);
  visit("objectTaken", s.objectTaken);
  visit("gesec", s.gesec);
  visit("sub", s.sub);
  visit("mm", s.mm);
  visit("backArray", s.backArray);
  visit("puzzlearry", s.puzzlearry);
  visit("arr", s.arr);
}

template <class State, class Shell, class Visit>
void eachKey(State& v, Shell& s, Visit&& visit) {
  eachStateKey(v, visit);
  eachShellKey(s, visit);
}

StoreValue toValue(int n) { return static_cast<long long>(n); }
StoreValue toValue(bool b) { return b; }
// Text must arrive as a `std::string`: a bare literal would pick the `bool` overload, since a
// pointer converts to `bool` ahead of any class type.
StoreValue toValue(const std::string& t) { return t; }
StoreValue toValue(const StoreList& l) { return l; }

// Takes a stored value of the field's type; returns the reason when it is of another type.
std::string fromValue(const StoreValue& value, int& out) {
  const auto* n = std::get_if<long long>(&value);
  if (!n) return "not a whole number";
  // Tested before the cast, which would otherwise turn a number such as 3000000000 into a
  // different `int`.
  if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
    return std::to_string(*n) + " is out of range";
  }
  out = static_cast<int>(*n);
  return {};
}

// Serves flags, texts and lists; an `int` field takes the overload above. Nothing is converted
// between types, so a stored number 1 is no flag, and `out` is untouched on a mismatch.
template <class T>
std::string fromValue(const StoreValue& value, T& out) {
  const auto* v = std::get_if<T>(&value);
  if (!v) {
    if constexpr (std::is_same_v<T, bool>) return "not a flag";
    if constexpr (std::is_same_v<T, std::string>) return "not a text";
    return "not a list";
  }
  out = *v;
  return {};
}

void ignored(const std::string& key, const std::string& why) {
  debugLog("progress: \"" + key + "\" ignored: " + why);
}

// The value under `key` when the store holds one fit for the field, else nothing (a value
// that is present but unfit is reported).
template <class T>
std::optional<T> readKey(const KeyValueStore& so, const std::string& key, const Rule<T>& rule,
                         bool report = true) {
  std::optional<StoreValue> stored = so.get(key);
  // A key that was never stored is no error and goes unreported.
  if (!stored) return std::nullopt;
  T value{};
  std::string why = fromValue(*stored, value);
  // An empty rule, the visitors' default, leaves the type check alone. A rule runs only on a value
  // that passed it.
  if (why.empty() && rule) why = rule(value);
  if (!why.empty()) {
    if (report) ignored(key, why);
    return std::nullopt;
  }
  return value;
}

// Takes the rule only to match the visitor's call: values are written unchecked, and the rules
// apply on loading.
struct Saver {
  KeyValueStore& so;
  template <class T>
  void operator()(const char* key, const T& field, const Rule<T>& = {}) const {
    so.put(key, toValue(field));
  }
};

struct Loader {
  const KeyValueStore& so;
  bool report;
  template <class T>
  void operator()(const char* key, T& field, const Rule<std::remove_const_t<T>>& rule = {}) const {
    auto value = readKey(so, key, rule, report);
    // The field keeps what it held before, which is not necessarily a new game's default.
    if (!value) return;
    // `T` is deduced as const for the fixed values, so they take the comparing branch: a stored
    // `INVCount` of 90 is noted, and the constant stays 100.
    if constexpr (std::is_const_v<T>) {
      if (*value != field && report) ignored(key, "differs from the fixed value");
    } else {
      field = std::move(*value);
    }
  }
};

// Loads the record over copies of the fields and checks it as a whole; the fields take the
// result only when the record is not refused. Returns whether it was.
bool loadChecked(const KeyValueStore& so, MyVar& state, ShellRecord& shell, const UsedUp& usedUp,
                 bool report) {
  // Starting from copies also carries over the fields that have no key, such as `so` and the
  // run-time flags, when the result is moved back.
  MyVar loaded = state;
  ShellRecord loadedShell = shell;
  eachKey(loaded, loadedShell, Loader{so, report});
  // Comes after the walk because it judges the record as a whole, so every key must have been
  // read. An accepted record can have notes too.
  WholeRecordCheck check = reconcileRecord(loaded, usedUp);
  for (const std::string& note : check.notes) {
    if (report)
      debugLog(std::string("progress: ") + (check.refused ? "record refused: " : "") + note);
  }
  if (check.refused) return false;
  state = std::move(loaded);
  shell = std::move(loadedShell);
  return true;
}

}  // namespace

// Before a room was entered (`once` false) the store is left alone, so an earlier record is not
// overwritten with a new game's defaults. True then means that nothing failed, not that something
// was written.
bool saveFun(KeyValueStore& so, const MyVar& state, const ShellRecord& shell, bool once) {
  if (!once) return true;
  eachKey(state, shell, Saver{so});
  return so.flush();
}

// The outcome is not returned: a refusal shows only in the log and in unchanged fields.
void loadFun(const KeyValueStore& so, MyVar& state, ShellRecord& shell, const UsedUp& usedUp) {
  loadChecked(so, state, shell, usedUp, true);
}

// Walks a throwaway record just for the names, so the list follows `eachShellKey` when a key is
// added there.
std::vector<std::string> shellRecordKeys() {
  std::vector<std::string> keys;
  const ShellRecord record;
  eachShellKey(record, [&keys](const char* key, const auto&...) { keys.emplace_back(key); });
  return keys;
}

void clearProgress(KeyValueStore& so) { so.clear(); }

// Changes this one key outside `saveFun`: the other keys stay as stored, and no flush is asked for
// here.
void putLastFrame(KeyValueStore& so, int screen) { so.put("lastFrame", toValue(screen)); }

// Answers only if the whole record would load. The screen is read on its own first, because a load
// passes over a missing or unfit key without failing. The trial load goes into fresh objects, so
// the running game is neither changed nor able to sway the answer, and it reports nothing.
std::optional<int> storedRoomScreen(const KeyValueStore& so, const UsedUp& usedUp) {
  auto screen = readKey(so, "lastFrame", Rule<int>(checkRoomScreen));
  MyVar state;
  ShellRecord shell;
  if (!screen || !loadChecked(so, state, shell, usedUp, false)) return std::nullopt;
  return screen;
}

}  // namespace sr
