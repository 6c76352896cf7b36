// Where the hint's page opens: on the walkthrough's way, at the player's place in the stretch
// of steps to the next thing to do (the step that begins there, else the last one in the
// player's room); off it, at the first thing still to do that the player can
// do now; the page's address and the announcer's line name the same step.
#include "services/walkthrough_place.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/game_texts.h"

namespace sr::services {
namespace {

// A small walkthrough: room 1's lid opened and item 1 taken inside, item 5 on room 2's floor,
// item 1 used at room 2's hotspot 3, then room 3's floor item 9 and its lock behind hotspot 4.
constexpr content::WalkthroughStep kTable[] = {
    {1, 0, 0, 0, {0, 0}},    // 1 look closer at hotspot 2
    {1, 2, 'p', 1, {0, 0}},  // 2 open the lid
    {1, 2, 'o', 1, {0, 0}},  // 3 take item 1 (the close-up retires with it)
    {1, 0, 0, 0, {0, 0}},    // 4 go right
    {2, 0, 'o', 5, {0, 0}},  // 5 take item 5
    {2, 0, 0, 0, {0, 0}},    // 6 look closer at hotspot 3
    {2, 3, 'h', 1, {1, 0}},  // 7 use item 1
    {2, 0, 0, 0, {0, 0}},    // 8 go right
    {3, 0, 'o', 9, {0, 0}},  // 9 take item 9
    {3, 0, 0, 0, {0, 0}},    // 10 look closer at hotspot 4
    {3, 4, 'z', 2, {0, 0}},  // 11 solve lock 2
};

// A house: where the player stands, what is done (tokens of the table's kind), what is held,
// and a hotspot of room 1 retired.
struct PlaceCase {
  const char* name;
  int room, zoom;
  const char* done;
  std::vector<long long> held;
  int retiredInRoom1;
  int step;
  bool ownWay;
};

MyVar house(const PlaceCase& c) {
  MyVar v;
  v.lastFrame = 3 + c.room;
  v.TopCount = c.zoom;
  std::istringstream tokens(c.done);
  for (std::string t; tokens >> t;) {
    const auto k = static_cast<std::size_t>(std::stoi(t.substr(1)));
    StoreList& list = t[0] == 'o'   ? v.ObjArr
                      : t[0] == 'h' ? v.HitArr
                      : t[0] == 'b' ? v.BlackArr
                                    : v.openArr;
    if (t[0] == 'z') {
      setSolved(v.PuzzleArr, k);
    } else {
      setDone(list, k);
    }
  }
  for (long long id : c.held) v.array.push_back(id);
  if (c.retiredInRoom1 != 0) eraseValue(v.MArr1, c.retiredInRoom1);
  return v;
}

TEST(WalkthroughPlace, NamesTheStepInFrontOfThePlayer) {
  // clang-format off
  const PlaceCase cases[] = {
      {"a new game in room 1", 1, 0, "", {}, 0, 1, false},
      {"hotspot 2 open", 1, 2, "", {}, 0, 2, false},
      {"the lid open", 1, 2, "p1", {}, 0, 3, false},
      {"item 1 taken, still in room 1", 1, 0, "p1 o1", {1}, 0, 4, false},
      {"item 1 taken, another close-up of room 1 open: part way through the step out of it",
       1, 5, "p1 o1", {1}, 0, 4, false},
      {"item 1 taken, in room 2", 2, 0, "p1 o1", {1}, 0, 5, false},
      {"item 1 taken, wandered to room 6: where the next thing is done", 6, 0, "p1 o1", {1}, 0, 5, false},
      {"hotspot 3 of room 2 open with item 1 held", 2, 3, "p1 o1 o5", {5, 1}, 0, 7, false},
      {"everything done: the last step", 3, 0, "p1 o1 o5 h1 o9 z2", {9, 5}, 0, 11, false},
      // Off the walkthrough's way.
      {"item 5 taken before room 1's lid: back to the lid's stretch", 2, 0, "o5", {5}, 0, 1, true},
      {"the lock solved before item 9 was taken", 3, 0, "p1 o1 o5 h1 z2", {5}, 0, 9, true},
      {"item 9 taken ahead, item 1 lost from the bar: not the use that needs it, but the lock",
       3, 0, "p1 o1 o5 o9", {9, 5}, 0, 10, true},
      {"room 1's close-up retired before item 1 was taken, item 1 never held: item 9",
       2, 0, "p1 o5", {5}, 2, 9, true},
  };
  // clang-format on
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WalkthroughPlace place = walkthroughPlace(house(c), kTable);
    EXPECT_EQ(place.step, c.step);
    EXPECT_EQ(place.ownWay, c.ownWay);
  }
}

TEST(WalkthroughPlace, TheAddressAndTheAnnouncementNameTheStep) {
  test::gameTexts().use(content::kEnglish);
  EXPECT_EQ(walkthroughAddress({12, false}), "walkthrough/#step-12");
  EXPECT_EQ(walkthroughAddress({7, true}), "walkthrough/#step-7-own");
  EXPECT_EQ(walkthroughAnnouncement({12, true}), "Hint: the walkthrough opens at step 12");
  EXPECT_EQ(walkthroughPlace(MyVar{}, {}).step, 1) << "no table: the page's first step";
  test::gameTexts().use("de");
  EXPECT_EQ(walkthroughAddress({12, false}), "walkthrough/de/#step-12");
  test::gameTexts().use(content::kEnglish);
}

}  // namespace
}  // namespace sr::services
