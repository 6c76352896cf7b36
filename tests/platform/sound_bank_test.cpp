// The bank of a sound backend: takes rendered once and only when needed, and the take of each
// play never the one before, the same in every run.
#include "platform/sound_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log.h"

namespace sr {
namespace {

// Tests of SoundBank against a source that counts its own renders. Counted gives the bank a
// callback that bumps the counter, so a test can tell choosing a take from rendering it. The
// callback captures this, so each test declares its Counted before the banks and it outlives them.
// Take n is ten samples of 0.1 * n, which lets a test recognise a take by its value.
struct Counted {
  int renders = 0;
  SoundSource source(int takes) {
    return {takes, [this](int take) {
              ++renders;
              return Pcm{8000, std::vector<float>(10, 0.1f * static_cast<float>(take))};
            }};
  }
};

std::vector<int> takesOfPlays(SoundBank& bank, const std::string& name, int plays) {
  std::vector<int> out;
  for (int i = 0; i < plays; ++i) out.push_back(bank.nextTake(name));
  return out;
}

TEST(SoundBank, EachPlayTakesAnotherTakeThanTheOneBeforeAndARunRepeats) {
  Counted made;
  SoundBank bank, again;
  bank.add("click", made.source(4));
  again.add("click", made.source(4));
  std::vector<int> takes = takesOfPlays(bank, "click", 40);
  EXPECT_EQ(takes, takesOfPlays(again, "click", 40)) << "the same plays in every run";
  for (std::size_t i = 1; i < takes.size(); ++i) EXPECT_NE(takes[i], takes[i - 1]) << i;
  EXPECT_EQ(std::set<int>(takes.begin(), takes.end()), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(made.renders, 0) << "choosing a take renders nothing";

  // With a single take there is no other to switch to, so it repeats.
  bank.add("Button", made.source(1));
  EXPECT_EQ(takesOfPlays(bank, "Button", 3), (std::vector<int>{0, 0, 0}));
}

TEST(SoundBank, ATakeIsRenderedOnFirstUseOnlyAndAgainAfterTheNameIsRegisteredAnew) {
  Counted made;
  SoundBank bank;
  bank.add("click", made.source(3));
  const Pcm* first = bank.samples("click", 2);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->samples[0], 0.2f);
  EXPECT_EQ(bank.samples("click", 2), first);
  EXPECT_EQ(made.renders, 1);
  // Adding the name again drops the take already rendered, so the counter goes from 1 to 2. The
  // old pointer is not read after this.
  bank.add("click", made.source(3));
  bank.samples("click", 2);
  EXPECT_EQ(made.renders, 2);
}

TEST(SoundBank, UnknownNamesTakesAndEmptySourcesGiveNothingAndAreTraced) {
  std::vector<std::string> traces;
  // The sink holds a reference to the local traces, so it is reset below before the test ends.
  setDebugLogSink([&](std::string_view line) { traces.emplace_back(line); });
  Counted made;
  SoundBank bank;
  bank.add("click", made.source(2));
  bank.add("none", SoundSource{0, made.source(1).render});
  bank.add("silent", SoundSource{1, {}});
  EXPECT_EQ(bank.nextTake("missing"), -1);
  EXPECT_EQ(bank.samples("missing", 0), nullptr);
  EXPECT_EQ(bank.samples("click", 2), nullptr);
  EXPECT_EQ(bank.samples("click", -1), nullptr);
  setDebugLogSink({});
  EXPECT_EQ(bank.names(), (std::vector<std::string>{"click"}));
  // Two refused adds and four failed lookups share three lines, so not each has its own.
  EXPECT_EQ(traces.size(), 3u);
}

}  // namespace
}  // namespace sr
