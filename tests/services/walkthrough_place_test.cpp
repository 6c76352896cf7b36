// Where the hint's page opens: on the walkthrough's way, at the player's place in the stretch
// of steps to the next thing to do; off it, at the first thing still to do that the player can
// do now; the page's address and the announcer's line name the same step.
#include "services/walkthrough_place.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_support.h"

namespace sr::services {
namespace {

// A small walkthrough: room 1's lid opened and item 1 taken inside, item 5 on room 2's floor,
// item 1 used at room 2's hotspot 3, then room 3's floor items 9 and 10 (hotspot 4 of room 3
// opens on nothing the table records).
constexpr std::string_view kTable =
    "10\n"          // 1 look closer at hotspot 2
    "12 p1\n"       // 2 open the lid
    "12 o1\n"       // 3 take item 1 (the close-up retires with it)
    "10\n"          // 4 go right
    "20 o5\n"       // 5 take item 5
    "20\n"          // 6 look closer at hotspot 3
    "23 h1 +1\n"    // 7 use item 1
    "20\n"          // 8 go right
    "30 o9\n"       // 9 take item 9
    "30\n"          // 10 look closer at hotspot 4
    "34 o10 z2\n";  // 11 take item 10, which solves lock 2

struct PlaceCase {
  const char* name;
  std::function<void(MyVar&)> house;
  int step;
  bool ownWay;
};

void at(MyVar& v, int room, int zoom) {
  v.lastFrame = 3 + room;
  v.TopCount = zoom;
}
void taken(MyVar& v, int id, bool held) {
  setDone(v.ObjArr, static_cast<std::size_t>(id));
  if (held) v.array.insert(v.array.begin(), static_cast<long long>(id));
}
void used(MyVar& v, int id) {
  setDone(v.HitArr, static_cast<std::size_t>(id));
  eraseValue(v.array, id);
}

TEST(WalkthroughPlace, NamesTheStepInFrontOfThePlayer) {
  const PlaceCase cases[] = {
      {"a new game in room 1", [](MyVar& v) { at(v, 1, 0); }, 1, false},
      {"hotspot 2 open", [](MyVar& v) { at(v, 1, 2); }, 2, false},
      {"the lid open",
       [](MyVar& v) {
         at(v, 1, 2);
         setDone(v.openArr, 1);
       },
       3, false},
      {"item 1 taken, still in room 1",
       [](MyVar& v) {
         at(v, 1, 0);
         setDone(v.openArr, 1);
         taken(v, 1, true);
       },
       4, false},
      {"item 1 taken, in room 2",
       [](MyVar& v) {
         at(v, 2, 0);
         setDone(v.openArr, 1);
         taken(v, 1, true);
       },
       5, false},
      {"item 1 taken, wandered to room 6: where the next thing is done",
       [](MyVar& v) {
         at(v, 6, 0);
         setDone(v.openArr, 1);
         taken(v, 1, true);
       },
       5, false},
      {"hotspot 3 of room 2 open with item 1 held",
       [](MyVar& v) {
         at(v, 2, 3);
         setDone(v.openArr, 1);
         taken(v, 1, true);
         taken(v, 5, true);
       },
       7, false},
      {"one of a step's two records done out of turn: the step is still to do, its own way",
       [](MyVar& v) {
         at(v, 3, 4);
         setDone(v.openArr, 1);
         taken(v, 1, true);
         taken(v, 5, true);
         used(v, 1);
         taken(v, 9, true);
         setSolved(v.PuzzleArr, 2);
       },
       10, true},
      {"everything done: the last step",
       [](MyVar& v) {
         at(v, 3, 0);
         setDone(v.openArr, 1);
         taken(v, 1, false);
         taken(v, 5, true);
         used(v, 1);
         taken(v, 9, true);
         taken(v, 10, true);
         setSolved(v.PuzzleArr, 2);
       },
       11, false},
      // Off the walkthrough's way.
      {"item 5 taken before room 1's lid: back to the lid's stretch",
       [](MyVar& v) {
         at(v, 2, 0);
         taken(v, 5, true);
       },
       1, true},
      {"item 9 taken ahead, item 1 never taken: not the use that needs it, but item 10",
       [](MyVar& v) {
         at(v, 3, 0);
         setDone(v.openArr, 1);
         setDone(v.ObjArr, 1);  // taken and lost from the bar
         taken(v, 5, true);
         taken(v, 9, true);
       },
       10, true},
      {"room 1's close-up retired before item 1 was taken, item 1 never held: item 9",
       [](MyVar& v) {
         at(v, 2, 0);
         setDone(v.openArr, 1);
         eraseValue(v.MArr1, 2);
         taken(v, 5, true);
       },
       9, true},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    MyVar v;
    c.house(v);
    const WalkthroughPlace place = walkthroughPlace(v, kTable);
    EXPECT_EQ(place.step, c.step);
    EXPECT_EQ(place.ownWay, c.ownWay);
  }
}

TEST(WalkthroughPlace, TheAddressAndTheAnnouncementNameTheStep) {
  EXPECT_EQ(walkthroughAddress({12, false}), "walkthrough/#step-12");
  EXPECT_EQ(walkthroughAddress({7, true}), "walkthrough/#step-7-own");
  EXPECT_EQ(walkthroughAnnouncement({12, true}), "Hint: the walkthrough opens at step 12");
}

TEST(WalkthroughPlace, ABadLineOfTheTableIsReportedAndTheRestStillServes) {
  test::LogCapture log;
  MyVar v;
  at(v, 1, 2);
  const WalkthroughPlace place = walkthroughPlace(v, "10\n12 q p1 +\n12 o1\n");
  EXPECT_EQ(place.step, 2);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(walkthroughPlace(v, "").step, 1) << "no table: the page's first step";
}

}  // namespace
}  // namespace sr::services
