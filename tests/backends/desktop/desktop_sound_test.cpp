// Desktop sound: takes rendered once and played through the mixer; loops fade in; a stop fades
// or ramps every voice out.
#include "backends/desktop/desktop_sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace sr::desktop {
namespace {

// The tests take the place of the audio output: sound moves on only when pull() asks the mixer for
// frames, so each fade and each end of a sound falls on a known frame.
class DesktopSoundTest : public ::testing::Test {
 protected:
  DesktopSound sound_;
  int renders_ = 0;
  // A single take of 1000 equal samples, so an output value shows directly the gain and how many
  // voices add up. `renders_` counts how often a take is made.
  SoundSource source(float level, int rate = DesktopSound::kRate) {
    return {1, [this, level, rate](int) {
              ++renders_;
              return Pcm{rate, std::vector<float>(1000, level)};
            }};
  }
  std::vector<float> pull(std::size_t frames) {
    std::vector<float> out(frames);
    sound_.mixer().mix(out.data(), frames);
    return out;
  }
};

TEST_F(DesktopSoundTest, PlaysATakeRenderedOnce) {
  sound_.registerSound("Button", source(0.5f));
  sound_.play("Button");
  sound_.play("Button");
  EXPECT_EQ(renders_, 1);
  // Two voices at 0.5 add up to 1.0, which shows that the second play did not cut off the first.
  EXPECT_FLOAT_EQ(pull(1)[0], 1.0f);
  sound_.play("Nothing");
  // An unknown name starts no voice, and the two buttons have used only one of their 1000 frames.
  EXPECT_EQ(sound_.mixer().voices(), 2u);
}

TEST_F(DesktopSoundTest, PreparingRendersEveryTakeAhead) {
  sound_.registerSound("Button", source(0.5f));
  sound_.registerSound("Click", {3, [this](int) {
                                   ++renders_;
                                   return Pcm{DesktopSound::kRate, {0.1f}};
                                 }});
  sound_.prepareAll();
  // One take of "Button" and three of "Click" make four; the play below must reuse one of them.
  EXPECT_EQ(renders_, 4);
  sound_.play("Button");
  EXPECT_EQ(renders_, 4);
}

TEST_F(DesktopSoundTest, RegisteringAgainReplacesTheSamples) {
  sound_.registerSound("Button", source(0.5f));
  sound_.play("Button");
  sound_.stopAll(Stop::AtOnce);
  // Gives the stopped voice a tenth of a second to ramp out; otherwise its rest would add to the
  // 0.25 expected below.
  pull(DesktopSound::kRate / 10);
  sound_.registerSound("Button", source(0.25f));
  sound_.play("Button");
  EXPECT_FLOAT_EQ(pull(1)[0], 0.25f);
}

TEST_F(DesktopSoundTest, TheMusicFadesInAndAStopFadesItOut) {
  sound_.registerSound("Music", source(0.5f));
  sound_.playLoop("Music");
  // The fade starts from a gain of zero, so the first frame is silent although the samples are
  // 0.5.
  EXPECT_FLOAT_EQ(pull(1)[0], 0.0f);
  sound_.stopAll(Stop::Fade);
  // The cast drops any part of a frame, and the ten extra frames carry the mixer past the end of
  // the fade, where the voice is removed.
  pull(static_cast<std::size_t>(kFadeOutSeconds * DesktopSound::kRate) + 10);
  EXPECT_EQ(sound_.mixer().voices(), 0u);
}

TEST_F(DesktopSoundTest, ASoundOfAnotherRateIsResampled) {
  sound_.registerSound("Button", source(0.5f, DesktopSound::kRate / 2));
  sound_.play("Button");
  // At half the rate, 1000 samples last 2000 frames: frame 1999 is the last that sounds and frame
  // 2000 is silent.
  std::vector<float> out = pull(2100);
  EXPECT_FLOAT_EQ(out[1999], 0.5f);
  EXPECT_FLOAT_EQ(out[2000], 0.0f);
}

}  // namespace
}  // namespace sr::desktop
