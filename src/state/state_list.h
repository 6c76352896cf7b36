#pragma once
// Reading and writing the entries of the game's state lists.
//
// Progress lists keep the text "" at index 0 so that entry k belongs to item, place, lock or
// hotspot k; a whole number 0 there means done. The inventory list has no placeholder.
#include <cstddef>
#include <string_view>

#include "platform/key_value_store.h"

namespace sr {

// The text that marks a solved dial lock in `PuzzleArr`.
inline constexpr std::string_view kSolved = "Done";

// A progress list: the placeholder "" then `n` entries of `value`.
StoreList flagList(std::size_t n, long long value = 1);
// A progress list whose entry k holds k: the placeholder "" then 1, 2, ..., n.
StoreList countingList(std::size_t n);

// The whole number at index k; 0 when k is past the end or the entry is a text.
long long num(const StoreList& list, std::size_t k);
// Entry k is the whole number 0.
bool isDone(const StoreList& list, std::size_t k);
// Sets entry k to 0; does nothing when k is past the end.
void setDone(StoreList& list, std::size_t k);
// Entry k is exactly the text "Done".
bool isSolved(const StoreList& list, std::size_t k);
// Sets entry k to the text "Done"; does nothing when k is past the end.
void setSolved(StoreList& list, std::size_t k);
// Some entry is the whole number `value`.
bool contains(const StoreList& list, long long value);
// Removes the first entry equal to the whole number `value`, the rest close up.
// Returns whether one was removed.
bool eraseValue(StoreList& list, long long value);

}  // namespace sr
