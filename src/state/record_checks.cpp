/*
 * Decides whether values read from a saved game may become game state, and repairs those that
 * disagree. The single-value checks answer with a text, empty for a fit value and otherwise the
 * reason. Once they have passed, `reconcileRecord` edits the state in place: the counted pieces
 * first, then the other items, then the zoom view. The slot count in the second step thus includes
 * item 3 as the first step settled it. A refusal can follow some edits, so a refused state must be
 * dropped, not played.
 */
#include "state/record_checks.h"

#include <optional>
#include <set>

#include "state/state_list.h"

namespace sr {

namespace {

const ListElement kPlaceholder{std::string()};

// Texts are quoted so that a message tells the text "5" from the number 5.
std::string describe(const ListElement& e) {
  if (const auto* n = std::get_if<long long>(&e)) return std::to_string(*n);
  return '"' + std::get<std::string>(e) + '"';
}

// Entries from index `first` on are distinct whole numbers 1 to `highest`.
std::string checkDistinctIds(const StoreList& list, std::size_t first, long long highest) {
  std::set<long long> seen;
  for (std::size_t i = first; i < list.size(); ++i) {
    // `get_if` yields null for a text, so a text is reported as out of range instead of throwing.
    // With {5, 9, 5} and `first` 0, the answer is "entry 2 repeats 5".
    const auto* id = std::get_if<long long>(&list[i]);
    if (!id || *id < 1 || *id > highest) {
      return "entry " + std::to_string(i) + " is " + describe(list[i]) + ", not 1 to " +
             std::to_string(highest);
    }
    if (!seen.insert(*id).second) {
      return "entry " + std::to_string(i) + " repeats " + std::to_string(*id);
    }
  }
  return {};
}

std::string checkPlaceholder(const StoreList& list) {
  if (list.empty() || list[0] != kPlaceholder) return "no placeholder at index 0";
  return {};
}

}  // namespace

std::string checkRoomScreen(int screen) {
  if (screen < 4 || screen > 10) return std::to_string(screen) + " is not a room screen";
  return {};
}

std::string checkProgressList(const StoreList& list, const StoreList& defaults,
                              const ListElement& doneMark) {
  if (list.size() != defaults.size()) {
    return "length " + std::to_string(list.size()) + ", expected " +
           std::to_string(defaults.size());
  }
  if (std::string why = checkPlaceholder(list); !why.empty()) return why;
  for (std::size_t k = 1; k < list.size(); ++k) {
    // With defaults {"", 1, 1} and `doneMark` 0, the list {"", 1, 0} passes, while {"", 1, 2}
    // gives "entry 2 is 2, expected 1 or 0".
    if (list[k] != defaults[k] && list[k] != doneMark) {
      return "entry " + std::to_string(k) + " is " + describe(list[k]) + ", expected " +
             describe(defaults[k]) + " or " + describe(doneMark);
    }
  }
  return {};
}

std::string checkHotspotList(const StoreList& list, long long hotspots) {
  if (std::string why = checkPlaceholder(list); !why.empty()) return why;
  return checkDistinctIds(list, 1, hotspots);
}

std::string checkInventory(const StoreList& list, long long items) {
  return checkDistinctIds(list, 0, items);
}

std::string checkRange(long long n, long long lo, long long hi) {
  if (n < lo || n > hi) {
    return std::to_string(n) + " is not from " + std::to_string(lo) + " to " + std::to_string(hi);
  }
  return {};
}

namespace {

// Pieces held now, from the places; nothing when the places contradict each other.
std::optional<int> piecesHeld(const StoreList& places, std::string& why) {
  int found = 0, put = 0;
  for (int k : kPieceFoundPlaces) found += isDone(places, static_cast<std::size_t>(k)) ? 1 : 0;
  for (int k : kPiecePutPlaces) {
    if (!isDone(places, static_cast<std::size_t>(k))) continue;
    // `put` counts the places filled so far, so it must equal this place's offset from the first.
    // With 7 and 9 done but not 8, `put` is 1 at place 9 while the offset is 2: refused.
    if (put != k - kPiecePutPlaces[0]) {
      why = "a piece is put in place " + std::to_string(k) + " before the places before it";
      return std::nullopt;
    }
    ++put;
  }
  if (put > found) {
    why = std::to_string(put) + " pieces put but only " + std::to_string(found) + " taken";
    return std::nullopt;
  }
  return found - put;
}

void reconcilePieces(MyVar& s, int held, WholeRecordCheck& check) {
  if (s.BlackCount != held) {
    check.notes.push_back("BlackCount " + std::to_string(s.BlackCount) + " set to " +
                          std::to_string(held) + ", the pieces the places say are held");
    s.BlackCount = held;
  }
  // The places decide and the bar follows, as `BlackCount` does above; 2 pieces taken and 1 put
  // leave 1 held, so item 3 belongs in the bar.
  const bool inBar = contains(s.array, kCountedItem);
  if (held > 0 && !inBar) {
    s.array.insert(s.array.begin(), ListElement(kCountedItem));
    check.notes.push_back("item 3 put into the bar: its pieces are held");
  } else if (held == 0 && inBar) {
    eraseValue(s.array, kCountedItem);
    check.notes.push_back("item 3 taken out of the bar: none of its pieces is held");
  }
}

void reconcileHeldItems(MyVar& s, const UsedUp& usedUp, WholeRecordCheck& check) {
  // Ids run downwards because each insert goes to the front: with 5 and 12 missing, the bar ends
  // up starting 5, 12. An empty `usedUp` skips the loop, since nothing could then tell a used item
  // from a lost one.
  for (long long id = MyVar::total; id >= 1 && usedUp; --id) {
    if (id == kCountedItem || !isDone(s.ObjArr, static_cast<std::size_t>(id))) continue;
    if (contains(s.array, id) || usedUp(s, static_cast<int>(id))) continue;
    s.array.insert(s.array.begin(), ListElement(id));
    check.notes.push_back("item " + std::to_string(id) +
                          " is taken and not used up: put back into the bar");
  }
  for (const ListElement& e : s.array) {
    // `std::get` throws on a text, so the bar must have passed `checkInventory` before.
    const long long id = std::get<long long>(e);
    auto k = static_cast<std::size_t>(id);
    if (id == kCountedItem || isDone(s.ObjArr, k)) continue;
    setDone(s.ObjArr, k);
    check.notes.push_back("item " + std::to_string(id) + " is in the bar: marked taken");
  }
  // Counted only now, because the items put back above can overfill the bar. `assign` drops the
  // repair notes in favour of the one reason.
  if (s.array.size() > static_cast<std::size_t>(MyVar::barSlots)) {
    check.refused = true;
    check.notes.assign(1, std::to_string(s.array.size()) + " items in the bar, which has " +
                              std::to_string(MyVar::barSlots) + " slots");
  }
}

void reconcileZoomView(MyVar& s, WholeRecordCheck& check) {
  // Without a room there is nothing to continue, and nothing to check the zoom view against.
  if (!checkRoomScreen(s.lastFrame).empty()) return;
  // Room screens 4 to 10 become rooms 1 to 7 by taking off 3.
  if (s.TopCount != 0 && !contains(hotspotListOf(s, s.lastFrame - 3), s.TopCount)) {
    check.notes.push_back("TopCount " + std::to_string(s.TopCount) +
                          " names no hotspot listed in the room: no zoom view open");
    s.TopCount = 0;
  }
  // Runs after the repair of `TopCount`, so that a zoom view closed there also clears `HitClip`.
  if (s.HitClip != (s.TopCount != 0)) {
    check.notes.push_back(std::string("HitClip set to ") + (s.TopCount != 0 ? "true" : "false") +
                          ", as TopCount tells");
    s.HitClip = s.TopCount != 0;
  }
}

}  // namespace

WholeRecordCheck reconcileRecord(MyVar& state, const UsedUp& usedUp) {
  WholeRecordCheck check;
  std::string why;
  std::optional<int> held = piecesHeld(state.BlackArr, why);
  // Returns before any repair, as no piece count can be derived from places that contradict each
  // other.
  if (!held) {
    check.refused = true;
    check.notes.assign(1, "the counted item's places disagree: " + why);
    return check;
  }
  reconcilePieces(state, *held, check);
  reconcileHeldItems(state, usedUp, check);
  reconcileZoomView(state, check);
  return check;
}

}  // namespace sr
