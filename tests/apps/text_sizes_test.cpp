// Every text the game draws can be read on the landscape phone in each of its languages: after
// each line of the walkthrough (and on the screens it does not open) the whole stage is
// recorded, and each text command is measured as the backends draw it, fitted to its box in the
// house font and scaled by the transforms around it, then taken to CSS px. A size is the font's
// em, about the height from a capital's top to a descender's foot.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../art/canvas_commands.h"
#include "backends/native/cairo_canvas.h"
#include "content/game_texts.h"
#include "engine/canvas.h"
#include "engine/stage.h"
#include "phone_scale.h"
#include "runner.h"
#include "walkthrough_lines.h"

namespace sr::play {
namespace {

constexpr double kSmallestText = 12;  // CSS px

// The texts of a recorded frame that show, each with its drawn size in stage units.
struct Drawn {
  std::string text;
  double size;
};
std::vector<Drawn> shownTexts(const Canvas& canvas) {
  struct Level {
    double scale = 1, alpha = 1;
  };
  std::vector<Level> levels(1);
  std::vector<Drawn> out;
  forEachCommand(canvas, [&](Op op, std::span<const float> a) {
    switch (op) {
      case Op::Save:
        levels.push_back(levels.back());
        break;
      case Op::Restore:
        if (levels.size() > 1) levels.pop_back();
        break;
      case Op::Scale:
        levels.back().scale *= std::abs(a[1]);
        break;
      case Op::Alpha:
        levels.back().alpha *= a[0];
        break;
      case Op::Text: {
        const std::string& s = canvas.strings()[static_cast<std::size_t>(a[0])];
        if (s.empty() || a[7] * levels.back().alpha <= 0.05) break;
        const FittedText f = fitInHouseFont(s, a[3], a[9] != 0, a[10], static_cast<int>(a[11]));
        out.push_back({s, f.size * levels.back().scale});
        break;
      }
      default:
        break;
    }
  });
  return out;
}

struct Sizes {
  double cssPerUnit;
  std::map<std::string, std::string> tooSmall;  // text -> its size and where
  int measured = 0;

  void look(Runner& runner, const std::string& where) {
    Canvas canvas;
    runner.stage().render(canvas);
    for (const Drawn& t : shownTexts(canvas)) {
      ++measured;
      const double css = t.size * cssPerUnit;
      if (css >= kSmallestText) continue;
      std::ostringstream size;
      size.precision(3);
      size << css << " CSS px (" << t.size << " units) " << where;
      // Counters stand for their every value: one failure for "break in # s".
      std::string text = t.text;
      for (char& ch : text) ch = std::isdigit(static_cast<unsigned char>(ch)) ? '#' : ch;
      tooSmall.emplace(text, size.str());
    }
  }
};

// Each language's screens: the walkthrough's, then what it does not open (the options menu,
// the hint's offer, the network's popup).
void lookAtEveryScreen(Sizes& sizes, const std::string& language) {
  {
    Runner runner(Options{.servicesOffered = true, .language = language});
    playWalkthrough(runner, [&](int line) {
      sizes.look(runner, "(" + language + ", walkthrough line " + std::to_string(line) + ")");
    });
  }
  static const char* const kScreens[][2] = {
      {"menu", "options menu"},    {"menuclose", "room 1"},      {"tap walk_btn", "hint offer"},
      {"tap vidNo_Btn", "room 1"}, {"offline", "network popup"},
  };
  Runner runner(Options{.servicesOffered = true, .language = language});
  for (const char* command : {"settle", "dismiss", "tap play_btn", "settle", "tap next_btn"}) {
    ASSERT_NO_THROW(runner.perform(command)) << command;
  }
  for (const auto& [command, screen] : kScreens) {
    ASSERT_NO_THROW(runner.perform(command)) << command;
    runner.perform("settle");
    sizes.look(runner, "(" + language + ", " + screen + ")");
  }
}

TEST(TextSizes, EveryTextOfEveryScreenIsReadableOnAPhoneInEveryLanguage) {
  const double banner = bannerHeight();
  ASSERT_GT(banner, 0) << "no banner height in web/page.css";
  Sizes sizes{(kPhoneHeight - banner) / Stage::kHeight};
  const std::vector<std::string> languages = test::gameTexts().languages();
  for (const std::string& code : languages) lookAtEveryScreen(sizes, code);
  for (const auto& [text, size] : sizes.tooSmall) ADD_FAILURE() << '"' << text << "\": " << size;
  EXPECT_GT(sizes.measured, 1000 * static_cast<int>(languages.size()))
      << "the walk found the game's texts";
}

}  // namespace
}  // namespace sr::play
