// The renderer on small scores made to show each fault: a loop that does not join, levels
// above the wanted peak, a cut that clicks, runs that differ.
#include "audio/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sr::audio {
namespace {

constexpr int kRate = 8000;

float largestStep(const std::vector<float>& s) {
  float step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

float loudest(const std::vector<float>& s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  return peak;
}

// A held saw and a noise burst, both ringing past the end of a one-second score, in a room.
Score ringingPastTheEnd(bool loop) {
  Voice saw{.instrument = {.oscillators = {{Wave::Saw, 1, 0, 1}},
                           .amp = {.attack = 0.05, .decay = 0.1, .sustain = 0.8, .release = 0.6},
                           .filter = {.kind = FilterKind::LowPass, .cutoff = 900}},
            .notes = {{0.1, 0.3, 57, 1}, {0.7, 0.5, 64, 0.8}},
            .reverbSend = 0.5};
  Voice hiss{.instrument = {.oscillators = {{Wave::Noise}}, .amp = {.release = 0.3}},
             .notes = {{0.85, 0.2, 60, 0.5}},
             .gain = 0.3};
  return {.seconds = 1,
          .loop = loop,
          .peak = 0.4,
          .rate = kRate,
          .voices = {saw, hiss},
          .reverb = {.size = 0.6, .level = 0.4}};
}

TEST(Render, ALoopJoinsItsEndToItsStartWithoutAJump) {
  Pcm pcm = render(ringingPastTheEnd(true));
  ASSERT_EQ(pcm.samples.size(), static_cast<std::size_t>(kRate));
  const auto& s = pcm.samples;
  const float seam = std::abs(s.front() - s.back());
  EXPECT_LE(seam, largestStep(s)) << "the seam jumps more than any step inside the loop";
  EXPECT_GT(std::abs(s.front()), 0.01f) << "what rings past the end sounds at the start";

  // Played twice in a row, the loop is the same sound as one render of it repeated: the step at
  // the join is like its neighbours'.
  const float before = std::abs(s[s.size() - 1] - s[s.size() - 2]);
  const float after = std::abs(s[1] - s[0]);
  EXPECT_LE(seam, 3 * std::max(before, after) + 1e-3f);
}

TEST(Render, TheLoudestSampleIsThePeakAskedFor) {
  for (bool loop : {false, true}) {
    Score score = ringingPastTheEnd(loop);
    for (double peak : {0.1, 0.9}) {
      score.peak = peak;
      EXPECT_NEAR(loudest(render(score).samples), peak, 1e-6) << "loop " << loop;
    }
    score.peak = 3;
    EXPECT_LE(loudest(render(score).samples), 1.0f) << "never above full scale";
  }
}

TEST(Render, ASoundThatIsNotALoopIsCutToItsLengthAndEndsInSilence) {
  Pcm pcm = render(ringingPastTheEnd(false));
  ASSERT_EQ(pcm.rate, kRate);
  ASSERT_EQ(pcm.samples.size(), static_cast<std::size_t>(kRate));
  EXPECT_EQ(pcm.samples.back(), 0.0f) << "the cut fades out, so it does not click";
  EXPECT_GT(loudest({pcm.samples.end() - 100, pcm.samples.end() - 60}), 0.01f)
      << "the notes still sound just before the end";
}

TEST(Render, TheSameScoreGivesTheSameSamplesAndTheSeedChangesTheNoise) {
  Score score = ringingPastTheEnd(true);
  EXPECT_EQ(render(score).samples, render(score).samples);
  Score other = score;
  other.seed = score.seed + 1;
  EXPECT_NE(render(other).samples, render(score).samples);
}

TEST(Render, NothingToPlayGivesSilenceOrNothing) {
  Score empty{.seconds = 0.5, .rate = kRate};
  Pcm silent = render(empty);
  EXPECT_EQ(silent.samples.size(), static_cast<std::size_t>(kRate / 2));
  EXPECT_EQ(loudest(silent.samples), 0.0f);
  empty.seconds = -1;
  EXPECT_TRUE(render(empty).samples.empty());
}

}  // namespace
}  // namespace sr::audio
