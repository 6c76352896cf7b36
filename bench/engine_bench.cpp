// Engine speed: a display tick with drawing over a large tree, and how fast a busy scene
// runs headless (simulated seconds per wall-clock second, reported as a counter).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/stage.h"

namespace sr {
namespace {

// A stage with `rows` x 25 panels of 4 views each (a card with a label, an icon and a badge),
// about 100 views a row; every icon animates, every tenth card tweens, a few timers run.
struct BusyScene {
  Library library;
  ArtRegistry art;
  Stage stage{library, art};
  std::vector<std::unique_ptr<RepeatingTimer>> timers;
  int fired = 0;

  explicit BusyScene(int rows) {
    art.add("card", {[](Canvas& c, const View&) {
                       c.roundRect(0, 0, 30, 18, 4);
                       c.fillLinear(0, 0, 0, 18, {{0, rgb("#3b4a5a")}, {1, rgb("#1c2430")}});
                     },
                     [](const View&) {
                       return std::vector<HitShape>{{HitShape::Kind::Rect, 0, 0, 30, 18}};
                     }});
    art.add("label", {[](Canvas& c, const View& v) {
                        c.text(v.text, 15, 9, 8, rgb("#ffffff"), TextAlign::Center);
                      },
                      {}});
    art.add("icon", {[](Canvas& c, const View& v) {
                       c.beginPath();
                       c.arc(4, 4, 3 + v.currentFrame() % 3, 0, 6.283);
                       c.fill(rgb("#f2c94c"));
                     },
                     {}});
    library.add({.name = "icon", .frames = 12, .loop = true, .autoplay = true});
    library.add(
        {.name = "card",
         .children = {
             {"label", "label"}, {"icon", "icon", 1, 1, 2, 2}, {"badge", "label", 1, 1, 20, 0}}});
    library.add({.name = "scene"});
    View& root = stage.setRoot("scene", "scene");
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < 25; ++c) {
        std::string name = std::to_string(r * 25 + c);
        View& card = root.addChild("card", "c" + name);
        card.x = c * 32;
        card.y = (r % 24) * 20;
        card.child("label")->text = name;
      }
    }
    for (int i = 0; i < 4; ++i) {
      timers.push_back(
          std::make_unique<RepeatingTimer>(stage.scheduler(), 250 * (i + 1), [this] { ++fired; }));
      timers.back()->start();
    }
  }

  // Keeps every tenth card moving: a new 0.5 s tween when the last one ended.
  void keepTweening() {
    const auto& cards = stage.root()->children();
    for (size_t i = 0; i < cards.size(); i += 10) {
      View& card = *cards[i];
      if (stage.tweens().active() < cards.size() / 10) {
        stage.tweens().to(card, Prop::Alpha, card.alpha < 0.5 ? 1 : 0.2, 0.5);
      }
    }
  }
};

void DisplayTickWithDrawing(benchmark::State& state) {
  BusyScene scene(10);  // 10 rows: 250 cards of 4 views, 1,000 views and the root
  Canvas canvas;
  for (auto _ : state) {
    scene.stage.scheduler().advanceTo(scene.stage.scheduler().nextTickTime());
    canvas.clear();
    scene.stage.render(canvas);
    benchmark::DoNotOptimize(canvas.buffer().data());
  }
  state.counters["commands_floats"] = static_cast<double>(canvas.buffer().size());
}
BENCHMARK(DisplayTickWithDrawing)->Unit(benchmark::kMicrosecond);

void SimulatedSecondsOfABusyScene(benchmark::State& state) {
  BusyScene scene(10);
  double simulated = 0;
  for (auto _ : state) {
    scene.keepTweening();
    scene.stage.scheduler().advanceBy(millis(1000));  // one simulated second, no drawing
    simulated += 1;
  }
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(SimulatedSecondsOfABusyScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sr
