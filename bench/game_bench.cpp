// The real game's cost per display frame: room 1 in play with the bar, clock and banner, and
// the zoom view of its dial lock open. What a phone pays for each frame it shows.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_platform.h"
#include "engine/stage.h"
#include "game/game.h"
#include "platform/memory_store.h"

namespace sr {
namespace {

struct GameInPlay {
  MemoryStore store;
  HeadlessPlatform platform{HeadlessOptions{}, store};
  Game game;
  Stage stage{game.library(), game.art()};

  explicit GameInPlay(bool zoomOpen) {
    platform.attachClock(stage.scheduler());
    game.start(stage, platform.platform());
    advanceMs(14'000);  // start-up to the title
    touch("play_btn");
    touch("next_btn");
    advanceMs(5'000);
    if (zoomOpen) touch("dor/d6");
  }
  void advanceMs(double ms) { stage.scheduler().advanceBy(millis(ms)); }
  void touch(const char* path) {
    double x, y;
    if (View* v = stage.root()->find(path); v && stage.reachablePoint(*v, x, y)) {
      stage.pointerDown(x, y);
      stage.pointerUp(x, y);
    }
  }
};

void GameFrame(benchmark::State& state) {
  GameInPlay game(state.range(0) != 0);
  Canvas canvas;
  for (auto _ : state) {
    game.stage.scheduler().advanceTo(game.stage.scheduler().nextTickTime());
    canvas.clear();
    game.stage.render(canvas);
    benchmark::DoNotOptimize(canvas.buffer().data());
  }
  state.counters["command_floats"] = static_cast<double>(canvas.buffer().size());
}
BENCHMARK(GameFrame)->Arg(0)->Arg(1)->ArgName("zoom_open")->Unit(benchmark::kMicrosecond);

// One tap as the page delivers it: a hit test on the way down and on the way up.
void GameTapHitTest(benchmark::State& state) {
  GameInPlay game(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.stage.hitTest(300, 150));
    benchmark::DoNotOptimize(game.stage.hitTest(300, 150));
  }
}
BENCHMARK(GameTapHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sr
