#pragma once
// A state-variable filter (low, band or high pass) whose cutoff may change while it runs.
#include "audio/instrument.h"

namespace sr::audio {

class StateVariableFilter {
 public:
  StateVariableFilter(FilterKind kind, int rate) : kind_(kind), rate_(rate) {}
  // Sets the cutoff (Hz, kept inside the audible band) and the resonance (Q).
  void tune(double cutoff, double resonance) noexcept;
  double process(double x) noexcept;

 private:
  FilterKind kind_;
  int rate_;
  double k_ = 1, a1_ = 1, a2_ = 0, a3_ = 0;
  double s1_ = 0, s2_ = 0;
};

}  // namespace sr::audio
