// Content tables become symbols; a table that names what it does not have is refused when it
// is registered, not when a player reaches it.
#include "rooms/blocks.h"

#include <gtest/gtest.h>

namespace sr::rooms {
using namespace content;
namespace {

// The tables are only registered here: their handlers never run, so no shell is attached.
inventory::Bar unattachedBar;
// Built from the bar above, so it must stay below it: objects of one file are initialised in the
// order they are defined.
Context detached{unattachedBar};

// Places the child on frame 1 only. An empty symbol leaves the naming to the builder.
Placement child(const std::string& name, const std::string& symbol = "") {
  return {.name = name, .symbol = symbol, .from = 1, .to = 1};
}

TEST(ContentBuilder, ChildrenGetTheirOwnSymbolsUnlessTheTableNamesOne) {
  Library library;
  std::string name =
      registerZoomContent(library,
                          {.symbol = "fixture",
                           .frames = 2,
                           .children = {child("mc1"), child("pt2"), child("clue3", "clue3")},
                           .blocks = {Openable{.flag = 1}, PickupSpot{.child = "pt2", .item = 1}}},
                          blockPlanner(detached));
  EXPECT_EQ(name, "fixture");
  const Symbol& s = library.get("fixture");
  EXPECT_EQ(s.frames, 2);
  ASSERT_EQ(s.children.size(), 3u);
  // A child without a symbol gets the parent's name, a dot and its own name.
  EXPECT_EQ(s.children[0].symbol, "fixture.mc1");
  EXPECT_EQ(s.children[2].symbol, "clue3");
  EXPECT_TRUE(library.has("fixture.pt2"));
  // The pickup block acts on this child, so its symbol must come with a construct handler.
  EXPECT_TRUE(static_cast<bool>(library.get("fixture.pt2").construct));
  // A symbol named by the table is only referred to. Registering the parent does not create it, so
  // it has to come from elsewhere.
  EXPECT_FALSE(library.has("clue3"));
}

// The table gives neither frames nor children, so all that is checked here comes from the
// `DialLock` block.
TEST(ContentBuilder, ADialLockPlacesItsChildrenAndFrames) {
  Library library;
  registerZoomContent(library, {.symbol = "lock", .blocks = {DialLock{.lock = 6}}},
                      blockPlanner(detached));
  const Symbol& s = library.get("lock");
  EXPECT_EQ(s.frames, 5);
  for (const char* name : {"mc1", "d1", "d9", "Down_btn", "hint", "pt1"}) {
    bool placed = false;
    for (const Placement& p : s.children) placed = placed || p.name == name;
    EXPECT_TRUE(placed) << name;
  }
  EXPECT_EQ(library.get("lock.d9").frames, 10);
}

TEST(ContentBuilder, ATableErrorIsRefusedAtRegistration) {
  struct Case {
    const char* what;
    ZoomContent content;
  };
  // Each row breaks one rule. Label "a2" is not defined, and frame 7 lies past the 3 given.
  // `child` places on frame 1 only, which is wrong for a lock's hint and back button, while a
  // target on frames 2 to 5 misses frame 1. The last row does place its pickup's child, so only
  // the name is lacking.
  const Case cases[] = {
      {"unknown label",
       {.symbol = "a",
        .frames = 3,
        .children = {child("mc1")},
        .blocks = {UseSpot{.item = 4, .done = "a2"}}}},
      {"frame past the end",
       {.symbol = "b",
        .frames = 3,
        .children = {child("mc1")},
        .blocks = {UseSpot{.item = 4, .done = 7}}}},
      {"child not placed", {.symbol = "c", .blocks = {PickupSpot{.item = 2}}}},
      {"no such lock", {.symbol = "d", .blocks = {DialLock{.lock = 5}}}},
      {"a lock's hint off its close-up",
       {.symbol = "e", .children = {child("hint")}, .blocks = {DialLock{.lock = 6}}}},
      {"a lock's back button off its close-up",
       {.symbol = "f", .children = {child("Down_btn")}, .blocks = {DialLock{.lock = 6}}}},
      {"a lock's target off its closed frame",
       {.symbol = "g",
        .children = {{.name = "mc1", .from = 2, .to = 5}},
        .blocks = {DialLock{.lock = 6}}}},
      {"no symbol name", {.children = {child("pt1")}, .blocks = {PickupSpot{.item = 2}}}},
  };
  for (const Case& c : cases) {
    // A new library for each row, so that no refusal can come from a symbol registered by an
    // earlier one.
    Library library;
    EXPECT_THROW(registerZoomContent(library, c.content, blockPlanner(detached)),
                 std::invalid_argument)
        << c.what;
  }
}

}  // namespace
}  // namespace sr::rooms
