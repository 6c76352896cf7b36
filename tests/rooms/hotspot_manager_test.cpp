// The room hotspot manager on rooms of plain hotspots (empty zoom views).
#include "rooms/hotspot_manager.h"

#include "room_fixture.h"
#include "state/progress.h"

namespace sr::testing {
namespace {

using content::LastLook;

// Plain rooms leave only the manager's own behaviour to observe. The tests read it through three
// pieces of shared state: the MArr list of each room names its active hotspots, TopCount the
// hotspot whose zoom view is open (0 for none), and HitClip is true while one is open. Several
// tests write these directly to set up a situation, then call reenter() so that the room is built
// from them.
class ManagerTest : public RoomTest {
 protected:
  void SetUp() override {
    for (int r = 1; r <= kRoomCount; ++r) {
      // Room 4 is left out because it gets its own rows just below.
      if (r != 4) use(RoomRows{.room = r});
    }
    // Room 4's hotspot 3 has the last look of the real room.
    use(RoomRows{.room = 4,
                 .hotspots = {{.number = 3,
                               .area = {450, 110, 120, 100},
                               .lastLook = content::LastLook{.shown = content::black(9),
                                                             .until = content::obj(44)}}}});
  }
  // Not the opposite of arrowsHidden(): with a single arrow visible both return false, so a
  // half-updated pair fails either check.
  bool arrowsShown() { return view("Right_btn").visible && view("Left_btn").visible; }
  bool arrowsHidden() { return !view("Right_btn").visible && !view("Left_btn").visible; }
  // The last child is drawn on top. The view must have children, since size() - 1 wraps around on
  // an empty one.
  std::size_t topIndex() { return manager().view().children().size() - 1; }
};

TEST_F(ManagerTest, EveryRoomHasItsHotspotsAndListsThemAtANewGame) {
  const int counts[] = {7, 5, 5, 5, 5, 5, 6};
  for (int room = 1; room <= kRoomCount; ++room) {
    SCOPED_TRACE("room " + std::to_string(room));
    // Only room 1 starts a game; the others are visited within it, room r being screen 3 + r, so
    // room 4 is screen 7.
    if (room == 1)
      enter(1);
    else
      shell().showScreen(3 + room);
    int n = counts[room - 1];
    EXPECT_EQ(hotspotCount(room), n);
    EXPECT_EQ(manager().hotspot(n + 1), nullptr);
    for (int k = 1; k <= n; ++k) {
      // Room 7 has a sixth hotspot that is not listed at a new game: it stands on the retired
      // frame 2 without a tap handler until addObjFun(6) lists it.
      bool listedNow = !(room == 7 && k == 6);
      EXPECT_EQ(hotspot(k).currentFrame(), listedNow ? 1 : 2) << "hotspot " << k;
      EXPECT_EQ(hotspot(k).hasHandler(TouchKind::Tap), listedNow) << "hotspot " << k;
      EXPECT_EQ(zoomView(k).currentFrame(), 1);
    }
  }
}

TEST_F(ManagerTest, ATapOpensTheZoomViewOnTopWithoutSound) {
  enter();
  // Sound calls are compared with a count taken beforehand, because starting the game may already
  // have played some.
  long buttons = soundCalls("play Button");
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_EQ(state().TopCount, 2);
  EXPECT_TRUE(state().HitClip);
  EXPECT_EQ(hotspot(2).currentFrame(), 2);
  EXPECT_EQ(zoomView(2).currentFrame(), 2);
  EXPECT_EQ(manager().view().childIndex(zoomView(2)), topIndex());
  EXPECT_TRUE(arrowsHidden());
  EXPECT_TRUE(back().visible);
  EXPECT_EQ(soundCalls("play Button"), buttons);
}

TEST_F(ManagerTest, AHotspotDoesNothingWhileAZoomViewIsOpen) {
  enter();
  ASSERT_TRUE(tapHotspot(2));
  EXPECT_FALSE(tapHotspot(3)) << "the open zoom view covers the room";
  // Calls the handler directly, past the covering view, so the manager's own guard is tested as
  // well as the hit test.
  manager().m_fun1(hotspot(3));  // even a tap that got through
  EXPECT_EQ(state().TopCount, 2);
  EXPECT_EQ(hotspot(3).currentFrame(), 1);
  EXPECT_EQ(zoomView(3).currentFrame(), 1);
}

TEST_F(ManagerTest, TheBackButtonClosesAndRestoresTheStacking) {
  enter();
  // Taken before the tap, since opening raises the view to the top and closing must put it back at
  // this index.
  std::size_t before = manager().view().childIndex(zoomView(2));
  ASSERT_TRUE(tapHotspot(2));
  long buttons = soundCalls("play Button");
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(soundCalls("play Button"), buttons + 1);
  EXPECT_EQ(state().TopCount, 0);
  EXPECT_FALSE(state().HitClip);
  EXPECT_EQ(state().down_num, 0);
  EXPECT_EQ(zoomView(2).currentFrame(), 1);
  // The content is removed on closing, not merely hidden, so the next opening builds it from the
  // record.
  EXPECT_EQ(zoomView(2).child("zoom"), nullptr);
  EXPECT_EQ(manager().view().childIndex(zoomView(2)), before);
  EXPECT_EQ(hotspot(2).currentFrame(), 1);
  EXPECT_TRUE(arrowsShown()) << "both arrows, in room 1 too";
  EXPECT_FALSE(back().visible);
  // The next zoom view opened is raised to the top again.
  ASSERT_TRUE(tapHotspot(4));
  EXPECT_EQ(manager().view().childIndex(zoomView(4)), topIndex());
}

TEST_F(ManagerTest, RetiringTheOpenZoomViewsHotspotKeepsItOpenUntilBack) {
  enter();
  ASSERT_TRUE(tapHotspot(2));
  manager().arrSpliceFun(2);
  EXPECT_EQ(listed(1), (std::vector<long long>{1, 3, 4, 5, 6, 7}));
  // Retiring clears TopCount and HitClip at once although the view is still on screen. From here
  // those two no longer tell whether a view is visible; the view's own frame does.
  EXPECT_EQ(state().TopCount, 0);
  EXPECT_FALSE(state().HitClip);
  EXPECT_EQ(zoomView(2).currentFrame(), 2);
  EXPECT_TRUE(arrowsHidden());
  EXPECT_TRUE(back().visible);
  ASSERT_TRUE(tapBack());
  EXPECT_TRUE(arrowsShown());
  EXPECT_EQ(hotspot(2).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(2));
  EXPECT_EQ(state().TopCount, 0);
}

TEST_F(ManagerTest, RetiringAnUnlistedHotspotChangesNothing) {
  enter();
  manager().arrSpliceFun(2);
  ASSERT_TRUE(tapHotspot(3));
  // Hotspot 2 is already off the list, so this second call must not touch the open view of hotspot
  // 3. If it cleared TopCount regardless, the checks below would read 0 instead of 3.
  manager().arrSpliceFun(2);
  EXPECT_EQ(state().TopCount, 3);
  EXPECT_TRUE(state().HitClip);
  EXPECT_EQ(listed(1), (std::vector<long long>{1, 3, 4, 5, 6, 7}));
}

TEST_F(ManagerTest, TheSavedZoomViewReopensWhenTheRoomIsShown) {
  enter();
  shell().showScreen("f1");
  // Written by hand while room 2 is on screen; reenter(2) then has to open view 3 from this number
  // alone, with no tap and no button sound.
  state().TopCount = 3;
  long buttons = soundCalls("play Button");
  reenter(2);
  EXPECT_EQ(zoomView(3).currentFrame(), 2);
  EXPECT_EQ(hotspot(3).currentFrame(), 2);
  EXPECT_TRUE(state().HitClip);
  EXPECT_TRUE(arrowsHidden());
  EXPECT_TRUE(back().visible);
  EXPECT_EQ(soundCalls("play Button"), buttons);
}

TEST_F(ManagerTest, ASavedZoomViewOfAnUnlistedHotspotStaysClosed) {
  enter();
  state().TopCount = 2;
  // Edits the list only and leaves TopCount at 2, which arrSpliceFun() would have cleared had view
  // 2 been open. That gives the mismatch this test needs.
  rooms::MarrSpliceFun40(2, state().MArr2);
  reenter(2);
  EXPECT_EQ(zoomView(2).currentFrame(), 1);
  EXPECT_FALSE(state().HitClip);
  EXPECT_FALSE(back().visible);
}

// A record that no play writes (a zoom view open, but `TopCount` naming no listed hotspot)
// continues into a room that browses as usual.
TEST_F(ManagerTest, AContinuedGameWithAnOpenFlagButNoListedZoomViewBrowses) {
  // Three ways for the number to name no listed hotspot: 0 is no view, 9 is beyond room 2's five
  // hotspots, and 2 exists but is taken off the list below.
  for (int top : {0, 9, 2}) {
    SCOPED_TRACE("TopCount " + std::to_string(top));
    enter(2);
    if (top == 2) rooms::MarrSpliceFun40(2, state().MArr2);
    state().HitClip = true;
    state().TopCount = top;
    // The contradictory state has to go through the save, because it is the continued game that
    // must sort it out.
    saveFun(store, state(), shell().saved(), shell().once());

    toTitle();
    ASSERT_TRUE(touch("loadbtn"));
    ASSERT_EQ(screen(), "f1");
    // A flag left true would claim an open view in a room that shows none; the tap on hotspot 3
    // below proves that browsing works.
    EXPECT_FALSE(state().HitClip);
    EXPECT_TRUE(arrowsShown());
    EXPECT_FALSE(back().visible);
    ASSERT_TRUE(tapHotspot(3));
    EXPECT_EQ(zoomView(3).currentFrame(), 2);
    EXPECT_EQ(state().TopCount, 3);
  }
}

TEST_F(ManagerTest, ACrossRoomRetireShowsAtTheNextLayout) {
  enter();
  // MarrSpliceFun40() changes a list and nothing on screen, so list and look disagree until the
  // next layout.
  rooms::MarrSpliceFun40(1, state().MArr4);
  rooms::MarrSpliceFun40(1, state().MArr1);
  EXPECT_EQ(listed(4), (std::vector<long long>{2, 3, 4, 5}));
  // The room on screen keeps the active look until a zoom view there closes.
  EXPECT_EQ(hotspot(1).currentFrame(), 1);
  // Opening and closing any other zoom view is enough to lay the room out again, and hotspot 1
  // then takes its retired look.
  ASSERT_TRUE(tapHotspot(2));
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(1).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(1));
  shell().showScreen("f3");
  EXPECT_EQ(hotspot(1).currentFrame(), 2);
  EXPECT_FALSE(tapHotspot(1));
  EXPECT_FALSE(state().HitClip);
}

TEST_F(ManagerTest, RoomFoursThirdHotspotShowsItsLastLookAndStillOpens) {
  enter();
  rooms::setDone(state(), content::black(9));
  shell().showScreen("f3");
  // The last look needs black(9) done and obj(44) not yet done. It changes only the frame: the
  // hotspot is still listed and still opens.
  EXPECT_EQ(hotspot(3).currentFrame(), 3);
  ASSERT_TRUE(tapHotspot(3));
  EXPECT_EQ(zoomView(3).currentFrame(), 2);
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(hotspot(3).currentFrame(), 3);
  rooms::setDone(state(), content::obj(44));
  reenter(4);
  // Frame 1, not 2: with item 44 recorded the last look ends, but nothing has taken hotspot 3 off
  // the list here.
  EXPECT_EQ(hotspot(3).currentFrame(), 1);
}

TEST_F(ManagerTest, AnAddedHotspotShowsAtOnceAndOpens) {
  enter(7);
  EXPECT_FALSE(tapHotspot(6));
  manager().addObjFun(6);
  EXPECT_EQ(listed(7), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
  // No reenter() is needed, unlike after a direct edit of the list: addObjFun() refreshes the
  // hotspot itself.
  EXPECT_EQ(hotspot(6).currentFrame(), 1);
  ASSERT_TRUE(tapHotspot(6));
  EXPECT_EQ(state().TopCount, 6);
}

}  // namespace
}  // namespace sr::testing
