/*
 * Pins the default values of the game state and checks that a reset brings them back. Three tables
 * pair names with pointers to members, and the same tables drive both the check of the defaults
 * and the function that changes the fields. A row added to a table is therefore covered at
 * construction and after a reset without further code. Fields outside the tables, such as array
 * and ZoomCount, are handled by hand in both places. The last test looks at ownership instead:
 * lists copied out before a reset must share nothing with the new ones.
 */
#include "state/my_var.h"

#include <gtest/gtest.h>

#include "platform/memory_store.h"

#include <functional>
#include <string>

namespace sr {
namespace {

// A length of 1, as for hArr1, means a list with nothing but its placeholder, and then entry is
// not called at all.
struct ListDefault {
  const char* name;
  StoreList MyVar::*field;
  std::size_t length;                             // including the placeholder
  std::function<ListElement(std::size_t)> entry;  // default of entry k, k >= 1
};

ListElement one(std::size_t) { return 1LL; }
ListElement own(std::size_t k) { return static_cast<long long>(k); }
// The type matters as well as the digit: entry 5 is the text "5" here but the number 5 from own,
// and the two do not compare equal.
ListElement digit(std::size_t k) { return std::to_string(k); }

// The table is built on the first call and shared afterwards, so it does not depend on the order
// in which globals are initialised.
const std::vector<ListDefault>& listDefaults() {
  static const std::vector<ListDefault> table = {
      {"ObjArr", &MyVar::ObjArr, 121, one},    {"HitArr", &MyVar::HitArr, 121, one},
      {"openArr", &MyVar::openArr, 27, own},   {"PuzzleArr", &MyVar::PuzzleArr, 9, digit},
      {"BlackArr", &MyVar::BlackArr, 33, one}, {"MArr1", &MyVar::MArr1, 8, own},
      {"MArr2", &MyVar::MArr2, 6, own},        {"MArr3", &MyVar::MArr3, 6, own},
      {"MArr4", &MyVar::MArr4, 6, own},        {"MArr5", &MyVar::MArr5, 6, own},
      {"MArr6", &MyVar::MArr6, 6, own},        {"MArr7", &MyVar::MArr7, 6, own},
      {"hArr1", &MyVar::hArr1, 1, one},        {"hArr2", &MyVar::hArr2, 1, one},
      {"closeArr", &MyVar::closeArr, 1, one},  {"clueArr", &MyVar::clueArr, 2, one},
      {"JoinArr", &MyVar::JoinArr, 2, one},    {"WhiteArr", &MyVar::WhiteArr, 17, one},
      {"BlueArr", &MyVar::BlueArr, 13, one},   {"ScrewArr", &MyVar::ScrewArr, 13, one},
      {"CutArr", &MyVar::CutArr, 13, one},     {"SilverArr", &MyVar::SilverArr, 13, one},
      {"KNArr", &MyVar::KNArr, 13, one},       {"TshirtArr", &MyVar::TshirtArr, 9, one},
  };
  return table;
}

// The value is kept per row because the defaults are not all 0: Ntotal starts at 20.
struct IntDefault {
  const char* name;
  int MyVar::*field;
  int value;
};

const std::vector<IntDefault>& intDefaults() {
  static const std::vector<IntDefault> table = {
      {"BlackCount", &MyVar::BlackCount, 0},   {"lastFrame", &MyVar::lastFrame, 0},
      {"TopCount", &MyVar::TopCount, 0},       {"down_num", &MyVar::down_num, 0},
      {"NCount", &MyVar::NCount, 0},           {"cnt", &MyVar::cnt, 0},
      {"ClueCount", &MyVar::ClueCount, 0},     {"ShotCount", &MyVar::ShotCount, 0},
      {"CmCount", &MyVar::CmCount, 0},         {"CmCount2", &MyVar::CmCount2, 0},
      {"PuzCount", &MyVar::PuzCount, 0},       {"Ntotal", &MyVar::Ntotal, 20},
      {"WhiteCount", &MyVar::WhiteCount, 0},   {"ScrewCount", &MyVar::ScrewCount, 0},
      {"SilverCount", &MyVar::SilverCount, 0}, {"CutCount", &MyVar::CutCount, 0},
  };
  return table;
}

// Every flag of the store defaults to false.
const std::vector<std::pair<const char*, bool MyVar::*>>& flagFields() {
  static const std::vector<std::pair<const char*, bool MyVar::*>> table = {
      {"HitClip", &MyVar::HitClip},
      {"monopen", &MyVar::monopen},
      {"monVal", &MyVar::monVal},
      {"Hint_clicked", &MyVar::Hint_clicked},
      {"yes_Clicked", &MyVar::yes_Clicked},
      {"no_Clicked", &MyVar::no_Clicked},
      {"screenDismiss", &MyVar::screenDismiss},
      {"menu_clicked", &MyVar::menu_clicked},
      {"EntClip", &MyVar::EntClip},
      {"ShotClip", &MyVar::ShotClip},
      {"ZoomClicked", &MyVar::ZoomClicked},
      {"pause_clicked", &MyVar::pause_clicked},
  };
  return table;
}

void expectDefaults(const MyVar& v) {
  for (const auto& d : listDefaults()) {
    SCOPED_TRACE(d.name);
    const StoreList& list = v.*d.field;
    // This has to be an ASSERT, since the loop below indexes up to d.length and would run past the
    // end of a shorter list.
    ASSERT_EQ(list.size(), d.length);
    // The empty text at index 0 lets entry k sit at index k, so numbering starts at 1.
    EXPECT_EQ(list[0], ListElement(std::string())) << "placeholder";
    for (std::size_t k = 1; k < d.length; ++k) EXPECT_EQ(list[k], d.entry(k)) << "entry " << k;
  }
  for (const auto& d : intDefaults()) EXPECT_EQ(v.*d.field, d.value) << d.name;
  for (const auto& [name, field] : flagFields()) EXPECT_FALSE(v.*field) << name;
  EXPECT_TRUE(v.array.empty());
  EXPECT_EQ(v.ZoomCount, "");
  EXPECT_FALSE(v.ZoomClip);
}

TEST(MyVar, StartsAtItsDefaults) { expectDefaults(MyVar{}); }

TEST(MyVar, ConstantsHoldTheirValues) {
  EXPECT_EQ(MyVar::total, 61);
  EXPECT_EQ(MyVar::INVCount, 100);
  const StoreList inspectable{"", 44, 35, 46, 49, 1, 50, 24, 17, 53, 55,
                              20, 15, 38, 58, 30, 9, 19, 61, 26, 47};
  // Order counts too: the placeholder comes first, then twenty item numbers in exactly this
  // sequence.
  EXPECT_EQ(MyVar::InwArr, inspectable);
}

// Plays a little of everything into the store, every field away from its default.
void mutateEverything(MyVar& v) {
  for (const auto& d : listDefaults()) {
    StoreList& list = v.*d.field;
    // A list holding only its placeholder has no entry 1 to overwrite; for it the added 99 is the
    // whole change.
    if (list.size() > 1) list[1] = 0LL;
    list.push_back(99LL);
  }
  v.array = {5LL, 9LL};
  // Adding to the default guarantees a difference whatever the default is: BlackCount becomes 7
  // and Ntotal 27.
  for (const auto& d : intDefaults()) v.*d.field = d.value + 7;
  for (const auto& [name, field] : flagFields()) v.*field = true;
  v.ZoomCount = "f3";
}

TEST(MyVar, ResetFunRestoresEveryDefaultButKeepsTheStore) {
  MemoryStore store;
  MyVar v;
  v.so = &store;
  mutateEverything(v);
  v.reset_fun();
  expectDefaults(v);
  // The pointer is compared by address, as a reset must leave the state attached to the same
  // store.
  EXPECT_EQ(v.so, &store);
}

TEST(MyVar, ResetFunGivesNewListsAndLeavesEarlierCopiesAlone) {
  MyVar v;
  v.ObjArr[5] = 0LL;
  v.array = {2LL, 9LL, 5LL};
  StoreList objBefore = v.ObjArr;
  StoreList heldBefore = v.array;

  v.reset_fun();
  // Index 6 was never touched before the reset, so a 0 showing up in v.ObjArr[6] could only come
  // from storage shared with this copy.
  objBefore[6] = 0LL;
  heldBefore.push_back(7LL);

  EXPECT_EQ(objBefore[5], ListElement(0LL)) << "the copy keeps what it had";
  EXPECT_EQ(v.ObjArr[5], ListElement(1LL));
  EXPECT_EQ(v.ObjArr[6], ListElement(1LL)) << "changing the old copy leaves the new list alone";
  EXPECT_TRUE(v.array.empty());
}

}  // namespace
}  // namespace sr
