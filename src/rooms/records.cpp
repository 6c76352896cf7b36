/*
 * Maps a record, a field and an index, to an entry of the saved lists, so that blocks can test and
 * set progress without knowing which list holds it. `listOf` picks the list; `PuzzleArr` then goes
 * through its own solved test and setter.
 */
#include "rooms/records.h"

#include "state/state_list.h"

namespace sr::rooms {

using namespace content;

namespace {

// One template serves both the const state of `isDone` and the mutable one of `setDone`.
template <class State>
auto& listOf(State& s, Field f) {
  switch (f) {
    case Field::ObjArr:
      return s.ObjArr;
    case Field::HitArr:
      return s.HitArr;
    case Field::openArr:
      return s.openArr;
    case Field::PuzzleArr:
      return s.PuzzleArr;
    case Field::BlackArr:
      return s.BlackArr;
  }
  return s.HitArr;
}

}  // namespace

bool isDone(const MyVar& state, Rec rec) {
  if (rec.index <= 0) return false;
  const StoreList& list = listOf(state, rec.field);
  auto k = static_cast<std::size_t>(rec.index);
  if (rec.field == Field::PuzzleArr) return isSolved(list, k);
  // An index past the end of the list counts as not done.
  return k < list.size() && sr::isDone(list, k);
}

// True for an empty span; a record with index 0 makes it false.
bool allDone(const MyVar& state, std::span<const Rec> recs) {
  for (Rec r : recs) {
    if (!isDone(state, r)) return false;
  }
  return true;
}

void setDone(MyVar& state, Rec rec) {
  if (rec.index <= 0) return;
  StoreList& list = listOf(state, rec.field);
  auto k = static_cast<std::size_t>(rec.index);
  if (rec.field == Field::PuzzleArr) {
    setSolved(list, k);
  } else {
    sr::setDone(list, k);
  }
}

StoreList& hotspotList(MyVar& s, int room) { return hotspotListOf(s, room); }

}  // namespace sr::rooms
