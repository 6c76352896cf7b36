// The mix the audio device plays: voices summed and kept within -1 to 1, loops going round,
// sounds ending, fades in and out.
#include "backends/desktop/pcm_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace sr::desktop {
namespace {

// Each test builds a mixer at a low sample rate, starts voices with play() and pulls frames by
// hand, so fade times become a few countable samples: at rate 10, 0.4 seconds is four of them. A
// voice's place in its sound and in its fade lives in the mixer, so what a pull returns depends on
// the pulls before it. The last tests leave the mixer aside and check resample().
PcmMixer::Samples samples(std::vector<float> s) {
  return std::make_shared<const std::vector<float>>(std::move(s));
}

std::vector<float> pull(PcmMixer& mixer, std::size_t frames) {
  // The filler 99 lies outside the mixer's range, so a frame that mix() skips, or adds onto
  // instead of overwriting, shows up as a mismatch.
  std::vector<float> out(frames, 99.0f);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(PcmMixer, SilenceWhenNothingPlays) {
  PcmMixer mixer(10);
  EXPECT_EQ(pull(mixer, 3), (std::vector<float>{0, 0, 0}));
}

TEST(PcmMixer, ASoundPlaysOnceAndEnds) {
  PcmMixer mixer(10);
  mixer.play(samples({0.5f, -0.25f}), false);
  EXPECT_EQ(pull(mixer, 4), (std::vector<float>{0.5f, -0.25f, 0, 0}));
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(PcmMixer, ALoopGoesRoundAcrossPulls) {
  PcmMixer mixer(10);
  mixer.play(samples({0.1f, 0.2f, 0.3f}), true);
  EXPECT_EQ(pull(mixer, 2), (std::vector<float>{0.1f, 0.2f}));
  // The first pull stopped after two of the three samples, so this one has to go on at 0.3 before
  // it wraps.
  EXPECT_EQ(pull(mixer, 4), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(mixer.voices(), 1u);
}

TEST(PcmMixer, VoicesAddUpAndAreKeptWithinRange) {
  PcmMixer mixer(10);
  mixer.play(samples({0.25f, 0.75f, -0.75f}), false);
  mixer.play(samples({0.25f, 0.75f, -0.75f}), false);
  EXPECT_EQ(pull(mixer, 3), (std::vector<float>{0.5f, 1.0f, -1.0f}));
}

TEST(PcmMixer, StoppingFadesEveryVoiceOutAndEndsIt) {
  PcmMixer mixer(10);
  mixer.play(samples({1, 1, 1, 1, 1, 1, 1, 1}), true);
  // Both sounds outlast the pull of six samples, so it is the fade that ends them, not their
  // length.
  mixer.play(samples({1, 1, 1, 1, 1, 1, 1, 1}), false);
  mixer.stopAll(0.4);  // four samples
  std::vector<float> out = pull(mixer, 6);
  EXPECT_FLOAT_EQ(out[0], 1.0f);  // 2 x 1, kept within range
  EXPECT_FLOAT_EQ(out[1], 1.0f);  // 2 x 0.75, kept within range
  EXPECT_FLOAT_EQ(out[2], 1.0f);  // 2 x 0.5
  EXPECT_FLOAT_EQ(out[3], 0.5f);  // 2 x 0.25
  EXPECT_FLOAT_EQ(out[4], 0.0f);
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(PcmMixer, AFadeInRisesToFullGainAndStays) {
  PcmMixer mixer(10);
  // Four fade samples make steps of 0.25 starting from 0, so the fifth sample is the first at full
  // gain.
  mixer.play(samples({1, 1, 1, 1, 1, 1}), false, 0.4);
  std::vector<float> out = pull(mixer, 6);
  EXPECT_EQ(out, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1}));
}

TEST(PcmMixer, StoppingAtOnceEndsWithinAFewSamples) {
  PcmMixer mixer(1000);
  mixer.play(samples(std::vector<float>(100, 0.5f)), true);
  // At rate 1000 this is two samples, hence sound at index 0 and silence from index 2.
  mixer.stopAll(0.002);
  std::vector<float> out = pull(mixer, 5);
  EXPECT_GT(out[0], 0);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(PcmMixer, EmptySoundsAreNotPlayed) {
  PcmMixer mixer(10);
  mixer.play(samples({}), true);
  mixer.play(nullptr, false);
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(PcmResample, KeepsSamplesAtTheSameRate) {
  Pcm pcm{44100, {0.1f, 0.2f, 0.3f}};
  EXPECT_EQ(*resample(pcm, 44100), pcm.samples);
}

TEST(PcmResample, InterpolatesToAnotherRate) {
  // Doubling the rate doubles the length, and output i reads input position i / 2: output 1 lies
  // halfway between 0 and 1. Output 7 falls at 3.5, past the last sample, and holds -1.
  EXPECT_EQ(*resample(Pcm{10, {0, 1, 0, -1}}, 20),
            (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -1}));
  EXPECT_EQ(*resample(Pcm{20, {0, 0.5f, 1, 0.5f}}, 10), (std::vector<float>{0, 1}));
  EXPECT_TRUE(resample(Pcm{10, {}}, 20)->empty());
}

}  // namespace
}  // namespace sr::desktop
