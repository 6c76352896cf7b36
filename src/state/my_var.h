#pragma once
// MyVar: every record of how far the player has come, with its default for a new game.
//
// The game shell owns the one game-wide instance and hands it by reference to the parts that
// read and write progress; tests make their own. Lists are plain values: a copy taken before
// `reset_fun` keeps its contents, and the fields afterwards hold fresh default lists.
#include <array>
#include <cstddef>

#include "engine/view.h"
#include "platform/key_value_store.h"
#include "state/state_list.h"

namespace sr {

// The number of hotspots (`d1`..`d<n>`) of rooms 1 to 7: entry r - 1.
inline constexpr std::array kHotspotCounts{7, 5, 5, 5, 5, 5, 6};
// The rooms, numbered from 1.
inline constexpr int kRoomCount = static_cast<int>(kHotspotCounts.size());
constexpr int hotspotCount(int room) {
  return kHotspotCounts.at(static_cast<std::size_t>(room - 1));
}

// The counted item, held in pieces, and its places in `BlackArr`: where its three pieces are
// found, and where they are put, filled in this order.
inline constexpr int kCountedItem = 3;
inline constexpr std::array<int, 3> kPieceFoundPlaces{1, 2, 3};
inline constexpr std::array<int, 3> kPiecePutPlaces{7, 8, 9};

struct MyVar;
// The hotspot list `MArr<room>` of room 1..7.
template <class State>
auto& hotspotListOf(State& s, int room);

struct MyVar {
  // Progress lists: entry k belongs to item, place, lock or hotspot k; 0 means done.
  StoreList ObjArr = flagList(120);      // item id still lies in the house (1) or is taken (0)
  StoreList HitArr = flagList(120);      // item id not yet used at its place (1) or used (0)
  StoreList openArr = countingList(26);  // openable k: k until opened, then 0
  StoreList PuzzleArr{"", "1", "2", "3", "4", "5", "6", "7", "8"};  // "Done" once lock k opens
  StoreList BlackArr = flagList(32);                                // places of the counted item
  int BlackCount = 0;  // pieces held now: found less put (the record check derives it)

  // Hotspot lists: the active hotspots of rooms 1 to 7, in listing order.
  StoreList MArr1 = countingList(hotspotCount(1));
  StoreList MArr2 = countingList(hotspotCount(2));
  StoreList MArr3 = countingList(hotspotCount(3));
  StoreList MArr4 = countingList(hotspotCount(4));
  StoreList MArr5 = countingList(hotspotCount(5));
  StoreList MArr6 = countingList(hotspotCount(6));
  StoreList MArr7 = countingList(hotspotCount(7) - 1);  // the last one joins during play

  // The inventory: held item ids in slot order, newest first, no placeholder.
  StoreList array;

  // Position and view state.
  int lastFrame = 0;     // screen number of the room the player is in (4..10); 0 before any
  int TopCount = 0;      // hotspot of the open zoom view in the current room; 0 when none
  bool HitClip = false;  // a zoom view is open
  // Carried as well: written by the rooms, saved and restored, read by nothing.
  std::string ZoomCount;  // label of the room last shown
  int down_num = 0;

  // Constants.
  static constexpr int total = 61;      // number of item ids
  static constexpr int INVCount = 100;  // inventory capacity
  static constexpr int barSlots = 25;   // slots of the inventory bar: the most items it shows
  // The inspectable item ids in panel order: entry i is shown on panel frame i + 1.
  static inline const StoreList InwArr{"", 44, 35, 46, 49, 1, 50, 24, 17, 53, 55,
                                       20, 15, 38, 58, 30, 9, 19, 61, 26, 47};

  // Run-time flags of the services, never saved.
  bool monopen = false;        // a game was started from the title screen in this run
  bool monVal = false;         // no network is active while a game runs
  bool Hint_clicked = false;   // the hint video offer is open or its video runs
  bool yes_Clicked = false;    // the hint video offer was accepted
  bool no_Clicked = false;     // the hint video offer was declined
  bool screenDismiss = false;  // the hint's video advertisement was closed

  // Carried values: saved and restored, read by nothing.
  int NCount = 0, cnt = 0, ClueCount = 0, ShotCount = 0, CmCount = 0, CmCount2 = 0, PuzCount = 0;
  int Ntotal = 20;
  bool menu_clicked = false, EntClip = false, ShotClip = false, ZoomClicked = false;
  StoreList hArr1 = flagList(0);
  StoreList hArr2 = flagList(0);
  StoreList closeArr = flagList(0);
  StoreList clueArr = flagList(1);
  StoreList JoinArr = flagList(1);
  StoreList WhiteArr = flagList(16);
  StoreList BlueArr = flagList(12);
  StoreList ScrewArr = flagList(12);
  StoreList CutArr = flagList(12);
  StoreList SilverArr = flagList(12);
  StoreList KNArr = flagList(12);
  StoreList TshirtArr = flagList(8);

  // Reset with the rest, but neither saved nor read.
  bool pause_clicked = false;
  int WhiteCount = 0, ScrewCount = 0, SilverCount = 0, CutCount = 0;
  ViewRef ZoomClip;

  // The progress store, opened at program start; `reset_fun` leaves it alone.
  KeyValueStore* so = nullptr;

  // Puts every field but `so` back to its default for a new game, each list a new one.
  void reset_fun();
};

template <class State>
auto& hotspotListOf(State& s, int room) {
  std::array lists{&s.MArr1, &s.MArr2, &s.MArr3, &s.MArr4, &s.MArr5, &s.MArr6, &s.MArr7};
  return *lists.at(static_cast<std::size_t>(room - 1));
}

}  // namespace sr
