// Symbol tables: every field of a row reaches the symbol, rows register in order.
#include "engine/symbol_table.h"

#include <gtest/gtest.h>

namespace sr {
namespace {

// Constant rows of labels, children and keyframes pass through fromData, and the Symbol that comes
// out is checked field by field. The second test sends rows through addSymbols and addSymbol into
// a Library and looks the results up by name.
constexpr LabelData kLabels[] = {{"open", 2}, {"end", 5}};
constexpr Keyframe kSwing[] = {{1, {.x = 10, .rotation = 15}}, {5, {.y = 20, .alpha = 0.5}}};
// The keyframes column may be left out: door must then end with an empty list, while lamp must
// receive both frames of kSwing.
constexpr PlacementData kChildren[] = {{"door", "door_mc", 1, 3, 40, 60},
                                       {"lamp", "lamp_mc", 2, 5, 0, 0, kSwing}};

TEST(SymbolTable, ARowBecomesTheSymbolItDescribes) {
  Symbol s = fromData(SymbolData{.name = "hall",
                                 .frames = 5,
                                 .loop = true,
                                 .autoplay = true,
                                 .labels = kLabels,
                                 .children = kChildren});
  EXPECT_EQ(s.name, "hall");
  EXPECT_EQ(s.frames, 5);
  EXPECT_TRUE(s.loop);
  EXPECT_TRUE(s.autoplay);
  EXPECT_EQ(s.labels, (std::map<std::string, int>{{"open", 2}, {"end", 5}}));
  ASSERT_EQ(s.children.size(), 2u);
  const Placement& door = s.children[0];
  EXPECT_EQ(door.name, "door");
  EXPECT_EQ(door.symbol, "door_mc");
  EXPECT_EQ(door.from, 1);
  EXPECT_EQ(door.to, 3);
  EXPECT_EQ(door.x, 40);
  EXPECT_EQ(door.y, 60);
  EXPECT_TRUE(door.keyframes.empty());
  const Placement& lamp = s.children[1];
  EXPECT_EQ(lamp.name, "lamp");
  ASSERT_EQ(lamp.keyframes.size(), 2u);
  EXPECT_EQ(lamp.keyframes[0].pose.rotation, 15);
  EXPECT_EQ(lamp.keyframes[1].frame, 5);
  EXPECT_EQ(lamp.keyframes[1].pose.alpha, 0.5);
  // The row gave no hook, so the symbol's construct must be empty.
  EXPECT_FALSE(s.construct);
}

TEST(SymbolTable, RowsRegisterInOrderAndAConstructHookCanBeSetAfter) {
  // Both rows share a name so that the order shows: registered backwards, the lookup would give 2
  // frames.
  constexpr SymbolData kTable[] = {{.name = "a", .frames = 2}, {.name = "a", .frames = 3}};
  Library library;
  addSymbols(library, kTable);
  EXPECT_EQ(library.get("a").frames, 3);  // the later row of a name wins, as with add

  // The hook is set through what addSymbol returns, so the lookup below proves that this reaches
  // the stored symbol and not a copy.
  addSymbol(library, {.name = "b"}).construct = [](View&) {};
  EXPECT_TRUE(library.get("b").construct);
}

}  // namespace
}  // namespace sr
