// The inspection panel: a page per inspectable item opened from the bar, the close button, and
// the twenty close-ups played through their stages to the item they give.
#include <optional>
#include <stdexcept>
#include <vector>

#include "content/rooms.h"
#include "inventory/panel_layout.h"
#include "panel_fixture.h"
#include "rooms/dial_lock.h"
#include "rooms/room_play.h"

namespace sr::testing {
namespace {

using content::hit;
using content::obj;
using content::open;
using content::Rec;

using InspectionPanel = PanelTest;

TEST_F(InspectionPanel, EveryInspectableItemOpensItsOwnPageAndTheCloseButtonClosesIt) {
  int count = 0;
  for (int page = 2; page <= inventory::kPanelPages; ++page, ++count) {
    const int item = inventory::inspectedItem(page);
    SCOPED_TRACE("item " + std::to_string(item));
    EXPECT_EQ(item, static_cast<int>(num(MyVar::InwArr, static_cast<std::size_t>(page - 1))));
    take({item});  // into slot 0, in sight
    ASSERT_TRUE(tapIcon(item));
    EXPECT_EQ(panel().currentFrame(), page);
    EXPECT_EQ(icon(item).currentFrame(), 2);
    ASSERT_TRUE(hasCloseup());
    EXPECT_EQ(closeup().symbol().name, inventory::closeupSymbol(item));
    EXPECT_FALSE(locked());
    // The close button clears the selection and shows the notice's end.
    view("ntxt").gotoAndPlay(1);
    ASSERT_TRUE(touch("panel/close_btn"));
    EXPECT_EQ(panel().currentFrame(), 1);
    EXPECT_FALSE(hasCloseup());
    EXPECT_EQ(view("ntxt").currentLabel(), "end");
    EXPECT_EQ(icon(item).currentFrame(), 1);
    expectInvariants();
  }
  EXPECT_EQ(count, 20);
}

TEST_F(InspectionPanel, TheSelectedIconOfAnInspectableItemDeselectsAndStillOpensItsPage) {
  take({44});
  ASSERT_TRUE(tapIcon(44));
  ASSERT_TRUE(touch("panel/close_btn"));
  select(44);
  ASSERT_TRUE(touch("panel/close_btn"));
  // A tap on the selected icon with both overlays closed: deselected, and the page opens.
  ASSERT_TRUE(tapIcon(44));
  ASSERT_TRUE(tapIcon(44));
  ASSERT_TRUE(touch("panel/close_btn"));
  ASSERT_TRUE(tapIcon(44));
  EXPECT_EQ(panel().currentFrame(), 2);
}

TEST_F(InspectionPanel, WhileOpenTheBarOnlySelectsAndTheRoomIsOutOfReach) {
  take({35, 44, 5});
  ASSERT_TRUE(reachable("Right_btn"));
  inspect(44);
  EXPECT_FALSE(reachable("Right_btn"));
  for (int other : {35, 35, 5}) {
    ASSERT_TRUE(tapIcon(other));
    EXPECT_EQ(panel().currentFrame(), 2);
  }
  EXPECT_EQ(icon(35).currentFrame(), 1);  // the second tap deselected it
  expectInvariants();
}

// While an overlay is open an icon tap only selects, and the icons say so: their close-up
// badge is drawn otherwise than while a tap opens the close-up, the same for every overlay.
TEST_F(InspectionPanel, WhileAnOverlayIsOpenTheBadgesOfTheBarLookOff) {
  take({35, 44});
  auto look = [this](int item) {
    Canvas canvas;
    View& v = icon(item);
    stage.art().find(v.symbol().name)->draw(canvas, v);
    return canvas.buffer();
  };
  const std::vector<float> opens = look(35);
  inspect(44);
  EXPECT_FALSE(inventory::closeUpsOpenFromBar(root()));
  EXPECT_NE(look(35), opens);
  ASSERT_TRUE(tapIcon(35));
  EXPECT_EQ(panel().currentFrame(), pageOf(44)) << "the bar's tap switched the page";
  ASSERT_TRUE(tapIcon(35));
  const std::vector<float> off = look(35);
  ASSERT_TRUE(touch("panel/close_btn"));
  EXPECT_TRUE(inventory::closeUpsOpenFromBar(root()));
  EXPECT_EQ(look(35), opens);
  clues().gotoAndStop(3);
  EXPECT_FALSE(inventory::closeUpsOpenFromBar(root()));
  EXPECT_EQ(look(35), off);
}

TEST_F(InspectionPanel, OnlyTheBarOpensIt) {
  take({5});
  ASSERT_TRUE(tapIcon(5));  // an item without a close-up
  EXPECT_EQ(panel().currentFrame(), 1);
  EXPECT_FALSE(reachable("panel/close_btn"));
  EXPECT_TRUE(reachable("Right_btn"));
}

// One action on a close-up: the item selected first (0 for none), then the target touched.
struct Action {
  int item;
  const char* target;
};

// A close-up played from its first stage to its end.
struct Walk {
  int inspected;
  std::vector<Action> actions;
  std::vector<Rec> records;  // done once played through
  int takenOut;              // 0: the inspected item stays in the bar
  int lastFrame;             // where the close-up ends, and opens again
};

std::ostream& operator<<(std::ostream& os, const Walk& w) { return os << "item" << w.inspected; }

const Walk kWalks[] = {
    {44, {{42, "mc1"}}, {hit(42)}, 43, 2},
    {35, {{0, "mc1"}}, {open(11)}, 46, 2},
    {46, {{43, "mc1"}}, {hit(43)}, 47, 23},
    {49, {{0, "mc1"}, {0, "mc2"}}, {open(12), open(13)}, 48, 26},
    {1, {{0, "mc1"}}, {open(14)}, 50, 9},
    {50, {{28, "mc1"}}, {hit(28)}, 0, 14},
    {24, {{0, "mc1"}}, {open(15)}, 51, 2},
    {17, {{10, "mc1"}, {51, "mc2"}, {52, "mc3"}}, {hit(10), hit(51), hit(52)}, 25, 16},
    {53, {{0, "mc1"}}, {open(16)}, 54, 2},
    {55, {{0, "mc1"}}, {open(17)}, 56, 2},
    {20, {{56, "mc1"}, {54, "mc2"}}, {hit(56), hit(54)}, 29, 34},
    {15, {{32, "mc1"}}, {hit(32)}, 37, 2},
    {38, {{0, "mc1"}}, {open(25)}, 57, 2},
    {58,
     {{11, "mc1"}, {57, "mc2"}, {0, "mc4"}, {0, "mc3"}},
     {hit(11), hit(57), open(23), open(24)},
     0,
     42},
    {30, {{14, "mc1"}}, {open(18)}, 8, 65},
    {9, {{22, "mc1"}, {33, "mc2"}}, {hit(22), hit(33)}, 59, 34},
    {19, {{60, "mc1"}}, {hit(60)}, 21, 2},
    {61, {{27, "mc1"}}, {hit(27)}, 40, 2},
    {26, {{0, "mc1"}}, {open(21)}, 0, 2},
    {47, {{48, "mc1"}}, {hit(48)}, 7, 20},
};

class CloseupWalk : public PanelTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(CloseupWalk, EachStageWaitsForItsActionAndTheEndGivesItsItem) {
  const Walk& w = GetParam();
  std::vector<int> used;
  for (const Action& a : w.actions) {
    if (a.item > 0) used.push_back(a.item);
  }
  take({5});
  for (int item : used) take({item});
  take({w.inspected});
  inspect(w.inspected);
  for (std::size_t i = 0; i < w.actions.size(); ++i) {
    const Action& a = w.actions[i];
    SCOPED_TRACE(std::string("action on ") + a.target);
    ASSERT_FALSE(isDone(w.records[i]));
    if (a.item > 0) {
      // Without the item selected, or with another one, the target does nothing.
      ASSERT_TRUE(touchCloseup(a.target));
      select(5);
      ASSERT_TRUE(touchCloseup(a.target));
      EXPECT_FALSE(isDone(w.records[i]));
      EXPECT_EQ(icon(5).currentFrame(), 2);
      select(a.item);
    }
    ASSERT_TRUE(touchCloseup(a.target));
    // The record is written at the moment of the action.
    EXPECT_TRUE(isDone(w.records[i]));
    advanceMs(kAnimationDoneMs);
    EXPECT_FALSE(locked());
    if (a.item > 0 && a.item != 14) {
      EXPECT_FALSE(contains(state().array, a.item));
    }
  }
  EXPECT_EQ(panel().currentFrame(), pageOf(w.inspected));
  EXPECT_EQ(closeup().currentFrame(), w.lastFrame);
  EXPECT_FALSE(closeup().playing());
  if (w.takenOut == 0) {
    EXPECT_FALSE(exists("panel/closeup/pt2"));
    EXPECT_TRUE(contains(state().array, w.inspected));
    return;
  }
  // The press takes the item out: the inspected item leaves the bar and the panel closes at
  // once, while the new item still flies.
  ASSERT_TRUE(touchCloseup("pt2"));
  EXPECT_TRUE(isDone(obj(w.takenOut)));
  EXPECT_EQ(panel().currentFrame(), 1);
  EXPECT_TRUE(locked());
  EXPECT_EQ(num(state().array, 0), w.takenOut);
  EXPECT_FALSE(contains(state().array, w.inspected));
  advanceMs(kFlightDoneMs);
  EXPECT_FALSE(locked());
  EXPECT_EQ(icon(w.inspected).x, inventory::kParkedX);
  expectInvariants();
}

TEST_P(CloseupWalk, OpensAgainAtItsEndOnceEveryStageIsRecorded) {
  const Walk& w = GetParam();
  for (Rec r : w.records) setDone(r);
  take({w.inspected});
  inspect(w.inspected);
  const int expected = w.inspected == 58 ? 41 : w.lastFrame;  // item 58 waits at "a4" again
  EXPECT_EQ(closeup().currentFrame(), expected);
  EXPECT_FALSE(locked());
  if (w.takenOut > 0) {
    EXPECT_TRUE(reachable("panel/closeup/pt2"));
    // Once taken, the item no longer lies there.
    ASSERT_TRUE(touch("panel/close_btn"));
    setDone(obj(w.takenOut));
    ASSERT_TRUE(tapIcon(w.inspected));
    ASSERT_TRUE(tapIcon(w.inspected));  // deselect, the page stays
    EXPECT_FALSE(view("panel/closeup/pt2").visible);
  }
}

INSTANTIATE_TEST_SUITE_P(TheTwentyCloseups, CloseupWalk, ::testing::ValuesIn(kWalks));

// A close-up opened with some of its stages recorded stops at the first one left.
struct Partial {
  int inspected;
  std::vector<Rec> done;
  int frame;
  const char* waiting;  // the target that waits there
};

const Partial kPartials[] = {
    {17, {hit(10)}, 2, "mc2"},
    {17, {hit(10), hit(51)}, 3, "mc3"},
    {49, {open(12)}, 2, "mc2"},
    {20, {hit(56)}, 2, "mc2"},
    {58, {hit(11)}, 12, "mc2"},
    {58, {hit(11), hit(57)}, 24, "mc4"},
    {58, {hit(11), hit(57), open(23)}, 41, "mc3"},
    {9, {hit(22)}, 16, "mc2"},
};

std::ostream& operator<<(std::ostream& os, const Partial& p) {
  return os << "item" << p.inspected << "at" << p.frame;
}

class PartlyDone : public PanelTest, public ::testing::WithParamInterface<Partial> {};

TEST_P(PartlyDone, OpensAtTheFirstStageNotYetRecorded) {
  const Partial& p = GetParam();
  for (Rec r : p.done) setDone(r);
  take({p.inspected});
  inspect(p.inspected);
  EXPECT_EQ(closeup().currentFrame(), p.frame);
  EXPECT_FALSE(closeup().playing());
  EXPECT_FALSE(locked());
  EXPECT_TRUE(reachable(std::string("panel/closeup/") + p.waiting));
}

INSTANTIATE_TEST_SUITE_P(Stages, PartlyDone, ::testing::ValuesIn(kPartials));

// A close-up pickup closes the panel by itself, so a finger already on its way to Close lands
// on whatever lies under it: in every room, with no zoom view or any zoom view open, that is
// nothing a touch works.
TEST_F(InspectionPanel, NothingUnderTheCloseButtonTakesATouch) {
  using inventory::kCloseH, inventory::kCloseW, inventory::kCloseX, inventory::kCloseY;
  auto expectNothingUnderClose = [this](const std::string& where) {
    for (double dx : {-0.5, -0.25, 0.0, 0.25, 0.5}) {
      for (double dy : {-0.5, 0.0, 0.5}) {
        const double x = kCloseX + dx * (kCloseW - 2), y = kCloseY + dy * (kCloseH - 2);
        for (View* v = stage.hitTest(x, y); v; v = v->parent()) {
          EXPECT_FALSE(v->hasHandler(TouchKind::Press) || v->hasHandler(TouchKind::Tap))
              << where << ": " << v->name() << " at " << x << ", " << y;
        }
      }
    }
  };
  for (int room = 1; room <= 7; ++room) {
    const std::string where = "room " + std::to_string(room);
    expectNothingUnderClose(where);
    View& manager = view("room/dor");
    for (int k = 1; k <= 40; ++k) {
      View* hotspot = manager.child("d" + std::to_string(k));
      double x, y;
      if (!hotspot || !stage.reachablePoint(*hotspot, x, y)) continue;
      ASSERT_TRUE(touch("room/dor/d" + std::to_string(k)));
      advanceMs(kAnimationDoneMs);
      expectNothingUnderClose(where + ", zoom view " + std::to_string(k));
      ASSERT_TRUE(touch("room/Down_btn"));
      advanceMs(kAnimationDoneMs);
    }
    if (room < 7) {
      ASSERT_TRUE(touch("Right_btn"));
      advanceMs(kAnimationDoneMs);
    }
  }
}

TEST_F(InspectionPanel, Item58AfterItsLastStageWaitsAtA4AndTheTapShowsA5Again) {
  for (Rec r : {hit(11), hit(57), open(23), open(24)}) setDone(r);
  take({58});
  inspect(58);
  EXPECT_EQ(closeup().currentLabel(), "a4");
  EXPECT_TRUE(isDone(open(24)));
  ASSERT_TRUE(touchCloseup("mc3"));
  EXPECT_EQ(closeup().currentLabel(), "a5");
  EXPECT_TRUE(isDone(open(24)));
  EXPECT_TRUE(contains(state().array, 58));
}

TEST_F(InspectionPanel, TakingItem43OutOfItem44ReplacesItInTheBar) {
  take({9, 44, 42, 12});
  inspect(44);
  select(42);
  ASSERT_TRUE(touchCloseup("mc1"));
  advanceMs(kAnimationDoneMs);
  ASSERT_EQ(closeup().currentFrame(), 2);
  ASSERT_TRUE(touchCloseup("pt2"));
  EXPECT_EQ(panel().currentFrame(), 1);
  advanceMs(kFlightDoneMs);
  EXPECT_EQ(held(), (std::vector<int>{43, 12, 9}));
  EXPECT_EQ(icon(44).x, inventory::kParkedX);
  expectInvariants();
  // Its icon does not come back with later changes to the bar.
  take({2});
  ASSERT_TRUE(tapIcon(43));
  EXPECT_EQ(icon(44).x, inventory::kParkedX);
  EXPECT_FALSE(contains(state().array, 44));
  EXPECT_EQ(panel().currentFrame(), 1);
}

// Shared item 14 on the close-up of item 30, with its place in room 7 done before or not.
class SharedItem14 : public PanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SharedItem14, StaysInTheBarUntilItsPlaceInRoom7IsDoneToo) {
  const bool room7Done = GetParam();
  if (room7Done) setDone(hit(14));
  take({30, 14});
  inspect(30);
  select(14);
  ASSERT_TRUE(touchCloseup("mc1"));
  EXPECT_TRUE(isDone(open(18)));
  EXPECT_EQ(isDone(hit(14)), room7Done);
  if (!room7Done) {
    EXPECT_TRUE(contains(state().array, 14));
    EXPECT_EQ(icon(14).alpha, 0);  // out of sight during the animation, still selected
    EXPECT_EQ(icon(14).currentFrame(), 2);
  }
  advanceMs(kAnimationDoneMs);
  EXPECT_EQ(closeup().currentFrame(), 65);
  EXPECT_EQ(contains(state().array, 14), !room7Done);
  if (!room7Done) {
    EXPECT_EQ(icon(14).alpha, 1);
    EXPECT_EQ(icon(14).currentFrame(), 2);
  }
  expectInvariants();
  ASSERT_TRUE(touchCloseup("pt2"));
  advanceMs(kFlightDoneMs);
  EXPECT_EQ(held(), room7Done ? (std::vector<int>{8}) : (std::vector<int>{8, 14}));
  expectInvariants();
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterRoom7, SharedItem14, ::testing::Bool());

// An animation that runs with input free, started from the stage before it.
struct FreeAnimation {
  int inspected;
  std::vector<Rec> before;
  Action action;
  int endFrame;
};

std::ostream& operator<<(std::ostream& os, const FreeAnimation& c) {
  return os << "item" << c.inspected;
}

const FreeAnimation kFreeAnimations[] = {{20, {hit(56)}, {54, "mc2"}, 34},
                                         {58, {hit(11), hit(57)}, {0, "mc4"}, 41}};

class CutShort : public PanelTest, public ::testing::WithParamInterface<FreeAnimation> {};

TEST_P(CutShort, TheCloseButtonEndsItAndTheNextVisitStartsFromTheRecord) {
  const FreeAnimation& c = GetParam();
  for (Rec r : c.before) setDone(r);
  if (c.action.item > 0) take({c.action.item});
  take({c.inspected});
  inspect(c.inspected);
  if (c.action.item > 0) select(c.action.item);
  ASSERT_TRUE(touchCloseup(c.action.target));
  advanceMs(400);  // past any fade, in the middle of the animation
  ASSERT_FALSE(locked());
  ASSERT_TRUE(closeup().playing());
  ASSERT_TRUE(touch("panel/close_btn"));
  EXPECT_EQ(panel().currentFrame(), 1);
  advanceMs(kAnimationDoneMs);
  ASSERT_TRUE(tapIcon(c.inspected));
  EXPECT_EQ(closeup().currentFrame(), c.endFrame);
  EXPECT_FALSE(closeup().playing());
  EXPECT_FALSE(locked());
}

INSTANTIATE_TEST_SUITE_P(InputFree, CutShort, ::testing::ValuesIn(kFreeAnimations));

TEST_F(InspectionPanel, TheCloseupsOfItems50_58And26EndWithTheItemStillHeld) {
  for (const Walk& w : kWalks) {
    if (w.takenOut != 0) continue;
    SCOPED_TRACE("item " + std::to_string(w.inspected));
    for (Rec r : w.records) setDone(r);
    take({w.inspected});
    inspect(w.inspected);
    EXPECT_FALSE(exists("panel/closeup/pt2"));
    ASSERT_TRUE(touch("panel/close_btn"));
    EXPECT_TRUE(contains(state().array, w.inspected));
  }
  EXPECT_EQ(held(), (std::vector<int>{26, 58, 50}));
}

// The close-ups that end without a pickup, played by taps, then the dial lock that their
// record opens, which takes their item out of the bar.
class LockTakesItAway : public RoomPlay, public ::testing::WithParamInterface<int> {
 protected:
  static const Walk& walkOf(int item) {
    for (const Walk& w : kWalks) {
      if (w.inspected == item) return w;
    }
    throw std::invalid_argument("no close-up of item " + std::to_string(item));
  }
  static const rooms::LockParams& lockRemoving(int item) {
    for (const rooms::LockParams& l : rooms::allLocks()) {
      for (int id : l.removes) {
        if (id == item) return l;
      }
    }
    throw std::invalid_argument("no lock removes item " + std::to_string(item));
  }
  bool tapPath(const std::string& path) { return exists(path) && tapOn(view(path)); }
};

TEST_P(LockTakesItAway, OnceTheCloseupsLastStageIsDone) {
  const int item = GetParam();
  const Walk& w = walkOf(item);
  const rooms::LockParams& lock = lockRemoving(item);
  const int room = rooms::lockPlace(lock.lock).room;
  use(content::roomContent(room));
  enter(room);
  for (const Action& a : w.actions) {
    if (a.item > 0) hold(a.item);
  }
  hold(item);
  ASSERT_TRUE(tapOn(*inventory::itemIcon(game.bar(), item)));
  for (const Action& a : w.actions) {
    if (a.item > 0) select(a.item);
    ASSERT_TRUE(tapPath(std::string("panel/closeup/") + a.target));
    settle();
  }
  ASSERT_TRUE(tapPath("panel/close_btn"));
  EXPECT_TRUE(held(item));
  // The lock's other preconditions, done by hand; the close-up's own come from the taps.
  for (Rec r : lock.preconditions) {
    bool fromCloseup = false;
    for (Rec own : w.records)
      fromCloseup = fromCloseup || (own.field == r.field && own.index == r.index);
    if (!fromCloseup) rooms::setDone(state(), r);
  }
  const int hotspot = rooms::lockPlace(lock.lock).hotspot;
  ASSERT_TRUE(tapHotspot(hotspot));
  ASSERT_TRUE(tapOn(part(hotspot, "mc1")));
  dialTo(hotspot, lock.answers);
  settle();
  EXPECT_TRUE(rooms::isDone(state(), content::puzzle(lock.lock)));
  EXPECT_FALSE(held(item));
  EXPECT_EQ(inventory::itemIcon(game.bar(), item)->x, inventory::kParkedX);
}

INSTANTIATE_TEST_SUITE_P(Items50_26And58, LockTakesItAway, ::testing::Values(50, 26, 58));

}  // namespace
}  // namespace sr::testing
