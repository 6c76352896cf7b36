/*
 * Splits a signal into low, band and high parts with two states carried between samples, which
 * tune leaves alone so that the cutoff can move mid-note. Until tune is first called, low and band
 * pass give silence.
 */
#include "audio/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sr::audio {

void StateVariableFilter::tune(double cutoff, double resonance) noexcept {
  // The tangent below grows without bound at half the rate, so the cutoff stops at 0.45 of it:
  // 19845 Hz at 44100.
  double fc = std::clamp(cutoff, 20.0, 0.45 * rate_);
  double g = std::tan(std::numbers::pi * fc / rate_);
  k_ = 1 / std::max(0.1, resonance);
  a1_ = 1 / (1 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double StateVariableFilter::process(double x) noexcept {
  double v3 = x - s2_;
  double band = a1_ * s1_ + a2_ * v3;
  double low = s2_ + a2_ * s1_ + a3_ * v3;
  s1_ = 2 * band - s1_;
  s2_ = 2 * low - s2_;
  switch (kind_) {
    case FilterKind::LowPass:
      return low;
    case FilterKind::BandPass:
      return band;
    case FilterKind::HighPass:
      return x - k_ * band - low;
    case FilterKind::None:
      break;
  }
  return x;
}

}  // namespace sr::audio
