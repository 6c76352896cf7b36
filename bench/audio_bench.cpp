// The synthesizer's speed: rendering every sound of the game once, as a player's device does on
// each sound's first play (the music, the two effects and every take of the click).
#include <benchmark/benchmark.h>

#include "audio/designs.h"
#include "audio/render.h"

namespace sr::audio {
namespace {

void BM_RenderMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(render(music()));
  state.SetLabel("48 s loop");
}
BENCHMARK(BM_RenderMusic)->Unit(benchmark::kMillisecond);

void BM_RenderEffects(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(render(buttonTap()));
    benchmark::DoNotOptimize(render(pickupIntoBag()));
    for (int take = 0; take < kClickTakes; ++take)
      benchmark::DoNotOptimize(render(dialClick(take)));
  }
  state.SetLabel("Button, object, every click take");
}
BENCHMARK(BM_RenderEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sr::audio
