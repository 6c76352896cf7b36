#pragma once
// The oscillators' wave shapes (the saw band-limited, so that high notes do not alias)
// and white noise from a seeded generator: the same seed gives the same noise on every target.
// Inline: they run for every sample of every oscillator.
#include <array>
#include <cstdint>

#include "audio/instrument.h"

namespace sr::audio {

namespace wave_detail {

inline constexpr int kTableSize = 4096;
using SineTable = std::array<float, kTableSize + 1>;
// One turn of a sine, one entry more so that interpolation needs no wrap.
SineTable makeSineTable();
// The table, made on first use: a module that plays no synthesized sound carries neither the
// table's making nor the sine it is made with.
inline const SineTable& sineTable() {
  static const SineTable table = makeSineTable();
  return table;
}

// Smooths the jump of a wave that steps at phase 0 (polynomial band-limited step).
inline double stepCorrection(double phase, double step) noexcept {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace wave_detail

// A sine at `phase` (0 to 1).
inline double sine(double phase) noexcept {
  const auto& t = wave_detail::sineTable();
  double x = phase * wave_detail::kTableSize;
  int i = static_cast<int>(x);
  return t[i] + (x - i) * (t[i + 1] - t[i]);
}

// One sample of `wave` at `phase` (0 to 1) when the phase moves by `step` a sample.
inline double waveSample(Wave wave, double phase, double step) noexcept {
  using wave_detail::stepCorrection;
  switch (wave) {
    case Wave::Sine:
      return sine(phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 2 * phase - 1 - stepCorrection(phase, step);
    case Wave::Noise:
      break;
  }
  return 0;
}

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  // A sample from -1 to 1.
  double next() noexcept {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1;
  }

 private:
  std::uint32_t state_;
};

}  // namespace sr::audio
