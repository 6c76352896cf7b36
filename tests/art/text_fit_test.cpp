// Every text fits its place in every language: the fitting steps on a table of cases, then
// every art of the game drawn on each of its frames in each language, each text with a box
// fitted in the house font (cairo, the font the game ships) and failing below the floor.
#include "engine/text_fit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backends/native/cairo_canvas.h"
#include "canvas_commands.h"
#include "content/game_texts.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "game/game.h"

namespace sr {
namespace {

// A font whose every character is half the size wide.
double halfWide(std::string_view s, double size) {
  return static_cast<double>(s.size()) * size / 2;
}

TEST(TextFit, ATextShrinksOrWrapsToItsBoxAndSaysWhenItGoesBelowTheFloor) {
  struct Case {
    const char* text;
    double width;
    int lines;
    double size;  // expected, for a size of 10
    std::vector<std::string> drawn;
    bool fits;
  };
  const Case cases[] = {
      {"abcd", 0, 1, 10, {"abcd"}, true},                    // no box
      {"abcd", 20, 1, 10, {"abcd"}, true},                   // exactly its width
      {"abcd efgh", 40, 1, 8.8, {"abcd efgh"}, true},        // 45 wide: shrunk by steps
      {"abcd efgh", 40, 2, 10, {"abcd", "efgh"}, true},      // wrapped before it shrinks
      {"ab cd ef gh", 30, 2, 10, {"ab cd", "ef gh"}, true},  // greedy lines
      {"abcdefghij", 20, 2, 7, {"abcdefghij"}, false},       // one long word: below the floor
      {"ab cd ef gh ij kl", 20, 2, 7, {"ab cd", "ef gh ij kl"}, false},
      {"", 5, 2, 10, {""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FittedText f =
        fitText(c.text, 10, c.width, c.lines, [](std::string_view s) { return halfWide(s, 10); });
    EXPECT_NEAR(f.size, c.fits ? c.size : std::min(c.size, f.size), 1e-9);
    EXPECT_EQ(f.lines, c.drawn);
    EXPECT_EQ(f.fits, c.fits);
    if (c.width > 0) {
      for (const std::string& line : f.lines) EXPECT_LE(halfWide(line, f.size), c.width + 1e-9);
    }
  }
}

struct DrawnText {
  std::string text;
  double size, width;
  bool bold;
  int lines;
};

// The texts a canvas holds, with their boxes.
std::vector<DrawnText> textsOf(const Canvas& c) {
  std::vector<DrawnText> out;
  forEachCommand(c, [&](Op op, std::span<const float> a) {
    if (op == Op::Text) {
      out.push_back({c.strings()[static_cast<std::size_t>(a[0])], a[3], a[10], a[9] != 0,
                     static_cast<int>(a[11])});
    }
  });
  return out;
}

// Runs `seen(symbol, frame, text)` on every text that every art of the game draws on each of
// its frames, in the language in use; text views show `shown`.
template <class Seen>
void forEachDrawnText(Game& game, const std::string& shown, Seen&& seen) {
  Stage stage(game.library(), game.art());
  for (const std::string& symbol : game.art().symbols()) {
    const Symbol& full = game.library().get(symbol);
    const Symbol bare{.name = symbol, .frames = full.frames, .labels = full.labels};
    View view(stage, bare, symbol);
    view.text = shown;
    const Art* art = game.art().find(symbol);
    for (int frame = 1; frame <= bare.frames; ++frame) {
      view.gotoAndStop(frame);
      Canvas canvas;
      if (art->draw) art->draw(canvas, view);
      if (art->over) art->over(canvas, view);
      for (const DrawnText& t : textsOf(canvas)) seen(symbol, frame, t);
    }
  }
}

TEST(TextFit, EveryTextOfTheGameFitsItsBoxInEveryLanguage) {
  content::Texts& texts = test::gameTexts();
  Game game;
  std::set<std::string> checked;
  int drawnTexts = 0;
  for (const std::string& code : texts.languages()) {
    texts.use(code);
    // Text views show the widest of the game's own numbers there: the countdown's 300.
    forEachDrawnText(game, "300", [&](const std::string& symbol, int frame, const DrawnText& t) {
      if (t.width <= 0 || !checked.insert(code + t.text + std::to_string(t.width)).second) return;
      ++drawnTexts;
      const FittedText f = fitInHouseFont(t.text, t.size, t.bold, t.width, t.lines);
      EXPECT_TRUE(f.fits) << code << ": \"" << t.text << "\" (" << symbol << " frame " << frame
                          << ") does not fit " << t.width << " units on " << t.lines
                          << " line(s) even at " << kTextFloor * 100 << "% of " << t.size;
    });
  }
  texts.use(content::kEnglish);
  EXPECT_GT(drawnTexts, 6 * 40) << "the walk over the art found the game's texts";
}

// A text of the table is never drawn without a box.
TEST(TextFit, NoTextOfTheTableIsDrawnWithoutABox) {
  content::Texts& texts = test::gameTexts();
  texts.use("de");
  std::set<std::string> tableTexts;
  for (const std::string& id : texts.ids("de")) tableTexts.insert(std::string(texts.text(id)));
  Game game;
  forEachDrawnText(game, "", [&](const std::string& symbol, int, const DrawnText& t) {
    if (tableTexts.contains(t.text)) {
      EXPECT_GT(t.width, 0) << symbol << ": " << t.text;
    }
  });
  texts.use(content::kEnglish);
}

}  // namespace
}  // namespace sr
