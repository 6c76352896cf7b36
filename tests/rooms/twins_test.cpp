// Room twins: each form shows what was done inside its zoom view as soon as that view closes,
// and when the room is shown.
#include "room_fixture.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

struct TwinCase {
  const char* what;
  std::vector<Rec> done;  // records done before the room is shown
  const char* twin;
  int frame;          // the twin's frame then
  bool itemVisible;   // its item child, where it has one
  bool betweenShown;  // its intermediate child, where it has one
};

class TwinsTest : public RoomTest, public ::testing::WithParamInterface<TwinCase> {
 protected:
  void SetUp() override {
    use(RoomRows{.room = 1,
                 .twins = {{.name = "done", .mirrors = {hit(6)}, .area = {100, 300, 60, 40}},
                           {.name = "item",
                            .form = TwinForm::Item,
                            .child = "pt2",
                            .item = obj(2),
                            .area = {170, 300, 60, 40}},
                           {.name = "withItem",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {puzzle(1)},
                            .child = "pt2",
                            .item = black(1),
                            .area = {240, 300, 60, 40}},
                           {.name = "chained",
                            .form = TwinForm::Chained,
                            .mirrors = {hit(7), hit(5), hit(8)},
                            .child = "pt2",
                            .item = obj(9),
                            .area = {310, 300, 60, 40}},
                           {.name = "between",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(22)},
                            .child = "pt1",
                            .item = obj(32),
                            .between = "d2",
                            .betweenIf = hit(31),
                            .area = {380, 300, 60, 40}}}});
  }
  View& twin(const char* name) { return *manager().view().child(name); }
};

// The records are done while a zoom view of the room is open: the twin shows them as soon as
// that view closes, and again whenever the room is shown.
TEST_P(TwinsTest, ShowsTheStateWhenAZoomViewClosesAndWhenTheRoomIsShown) {
  const TwinCase& c = GetParam();
  enter(1);
  ASSERT_TRUE(tapHotspot(1));
  for (Rec r : c.done) {
    if (r.field == Field::PuzzleArr) {
      setSolved(state().PuzzleArr, static_cast<std::size_t>(r.index));
    } else {
      setDone(state(), r);
    }
  }
  for (const char* when : {"after the zoom view closed", "when the room is shown"}) {
    SCOPED_TRACE(when);
    if (std::string(when) == "when the room is shown") {
      reenter(1);
    } else {
      ASSERT_TRUE(tapBack());
    }
    View& t = twin(c.twin);
    EXPECT_EQ(t.currentFrame(), c.frame);
    for (const char* item : {"pt1", "pt2"}) {
      if (View* child = t.child(item)) {
        EXPECT_EQ(child->visible, c.itemVisible);
      }
    }
    if (View* between = t.child("d2")) {
      EXPECT_EQ(between->visible, c.betweenShown);
    }
    EXPECT_FALSE(t.mouseEnabled || t.mouseChildren) << "a twin never takes touch";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TwinsTest,
    ::testing::Values(
        TwinCase{"done twin, not done", {}, "done", 1, true, false},
        TwinCase{"done twin, done", {hit(6)}, "done", 3, true, false},
        TwinCase{"item twin, lying", {}, "item", 1, true, false},
        TwinCase{"item twin, taken", {obj(2)}, "item", 1, false, false},
        TwinCase{"lock open, piece there", {puzzle(1)}, "withItem", 3, true, false},
        TwinCase{"lock open, piece taken", {puzzle(1), black(1)}, "withItem", 3, false, false},
        TwinCase{"chain, first stage", {hit(7)}, "chained", 3, true, false},
        TwinCase{"chain, two stages", {hit(7), hit(5)}, "chained", 4, true, false},
        TwinCase{"chain, later stage alone", {hit(5), hit(8)}, "chained", 1, true, false},
        TwinCase{
            "chain, done and taken", {hit(7), hit(5), hit(8), obj(9)}, "chained", 5, false, false},
        TwinCase{"between: item placed", {hit(31)}, "between", 1, true, true},
        TwinCase{"between: opened", {hit(31), open(22)}, "between", 3, true, false}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The exit door's twin: once the door was used, showing its room ends the game.
TEST_F(RoomTest, AFinishingTwinEndsTheGameOnItsLastFrame) {
  use(RoomRows{.room = 3,
               .twins = {{.name = "door",
                          .form = TwinForm::Finishing,
                          .mirrors = {hit(41)},
                          .area = {600, 300, 60, 90}}}});
  enter(1);
  shell().showScreen("f2");
  EXPECT_EQ(screen(), "f2");
  setDone(state(), hit(41));
  reenter(3);
  EXPECT_EQ(screen(), "finalpages");
  EXPECT_TRUE(shell().saved().gameStatus);
  EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace sr::testing
