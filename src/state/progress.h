#pragma once
// The saved game: writing MyVar and the shell's per-game values into the progress store as one
// record, reading them back, and the title screen's question whether there is a game to
// continue. The store is passed in; the shell keeps its handle in `MyVar::so`.
#include <optional>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "state/my_var.h"
#include "state/record_checks.h"

namespace sr {

// Name of the progress store that holds the one saved game.
inline constexpr const char* kProgressStoreName = "qmtvbr83sk27";

// Bounds of the shell's numbers, so that no record and no length of play overflows them: the
// play clock stops counting at kMostPlaySeconds (some three years of play).
inline constexpr int kMostPlaySeconds = 100'000'000;
inline constexpr int kPointsPerSecond = 7;
inline constexpr int kAdIntervalSeconds = 300;  // play seconds between two ad breaks

// The shell's own values that the saved record keeps, under keys of the same names. The shell
// keeps its values in one of these, so `saveFun` and `loadFun` work on them in place.
struct ShellRecord {
  int timeCnt = 0;          // seconds left to the next ad break
  bool gameStatus = false;  // the escape is complete
  int timerunss = 0;        // counted play seconds
  int score = 0;
  std::string min, sec;  // the clock's texts; "" until its first tick
  int ans = 0;           // item id of the icon tapped last
  std::string pFrame;
  int ksk = 0, objectTaken = 0, gesec = 0, sub = 0, mm = 0;
  StoreList backArray, puzzlearry, arr;
};

// Writes the whole record and forces it onto the device; does nothing while `once` is false
// (no room entered in this game yet). Returns false when the record could not be kept.
bool saveFun(KeyValueStore& so, const MyVar& state, const ShellRecord& shell, bool once);

// Reads the record back into the fields. A missing key leaves its field as it is; so does a
// key whose value could not have been saved by this game (wrong type, wrong list length, an
// inventory that is not distinct item ids 1 to 61, a number play cannot reach, ...), which is
// reported in the debug log. Then the record is checked as a whole (`reconcileRecord`): keys
// that disagree are repaired and reported; a record refused as a whole leaves every field as
// it was.
// `usedUp` (from the rules' tables) lets the check put back items taken and not used up.
void loadFun(const KeyValueStore& so, MyVar& state, ShellRecord& shell, const UsedUp& usedUp = {});

// The keys of the record that hold the shell's values (those of `ShellRecord`).
std::vector<std::string> shellRecordKeys();

// Removes the saved game: every key goes, the size becomes 0.
void clearProgress(KeyValueStore& so);

// Room entry: the room's screen number under "lastFrame", in memory only; the next save
// writes it to the device.
void putLastFrame(KeyValueStore& so, int screen);

// The room screen (4 to 10) that Continue would show, or nothing when the store holds no such
// "lastFrame" or a record refused as a whole (empty store, or a damaged or foreign record):
// then Continue is not offered.
std::optional<int> storedRoomScreen(const KeyValueStore& so, const UsedUp& usedUp = {});

}  // namespace sr
