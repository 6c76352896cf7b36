// The sound worker's module: the game's sounds rendered by the synthesizer in a Web Worker, off
// the page's main thread (web/worker/sound-pre.js receives the page's requests). Each request
// names a take; its samples go back to the page, or an empty answer for a name this
// module does not know, which the page then has the game's module render itself.
#include <emscripten.h>

#include <string>

#include "game/game_sounds.h"
#include "platform/sound_bank.h"

// Keeps a copy of the rendered samples for the handler to post.
EM_JS(void, sr_js_keep_take, (const float* samples, int count, int rate), {
  Module.srTake = {samples : HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate : rate};
});

namespace {

// Collects the game's sounds into a bank; nothing plays here.
class Collector final : public sr::Sound {
 public:
  void registerSound(const std::string& name, sr::SoundSource source) override {
    bank.add(name, std::move(source));
  }
  void play(const std::string&) override {}
  void playLoop(const std::string&) override {}
  void stopAll(sr::Stop) override {}
  sr::SoundBank bank;
};

sr::SoundBank& bank() {
  static Collector collector;
  static const bool registered = (sr::registerGameSounds(collector), true);
  (void)registered;
  return collector.bank;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sr_render_take(const char* name, int take) {
  static const float none = 0;
  const sr::Pcm* pcm = bank().samples(name, take);
  if (!pcm || pcm->samples.empty() || pcm->rate <= 0) {
    sr_js_keep_take(&none, 0, 0);
    return;
  }
  sr_js_keep_take(pcm->samples.data(), static_cast<int>(pcm->samples.size()), pcm->rate);
}

int main() { return 0; }
