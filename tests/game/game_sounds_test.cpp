#include "game/game_sounds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace sr {
namespace {

// Keeps what was registered, by name.
class Registered final : public Sound {
 public:
  void registerSound(const std::string& name, SoundSource source) override {
    sources[name] = std::move(source);
  }
  void play(const std::string&) override {}
  void playLoop(const std::string&) override {}
  void stopAll(Stop) override {}
  std::map<std::string, SoundSource> sources;
};

// A build that registers the names alone (its sounds rendered by the page's sound worker) must
// know every sound the game plays, with the same takes, or the worker's takes go unasked.
TEST(GameSounds, NamesAloneMatchTheSynthesizedSounds) {
  Registered synthesized;
  Registered named;
  registerGameSounds(synthesized);
  registerGameSoundNames(named);
  ASSERT_EQ(named.sources.size(), synthesized.sources.size());
  for (const auto& [name, source] : synthesized.sources) {
    SCOPED_TRACE(name);
    ASSERT_EQ(named.sources.count(name), 1u);
    EXPECT_EQ(named.sources[name].takes, source.takes);
    EXPECT_TRUE(named.sources[name].render(0).samples.empty());
  }
  EXPECT_FALSE(synthesized.sources.at("Button").render(0).samples.empty());
  EXPECT_EQ(synthesized.sources.at("click").takes, 8);
}

}  // namespace
}  // namespace sr
