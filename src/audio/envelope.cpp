/*
 * Follows the attack and decay curve while the note is held, then scales the level reached at its
 * end down to 0, so a note let go during its attack does not jump.
 */
#include "audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace sr::audio {

namespace {

double heldLevel(const Envelope& e, double t) noexcept {
  if (t < e.attack) {
    double x = t / e.attack;
    return x * x * (3 - 2 * x);
  }
  if (e.decay <= 0) return e.sustain;
  // One decay time after the attack, exp(-3) leaves about 5% of the drop still to go.
  return e.sustain + (1 - e.sustain) * std::exp(-3 * (t - e.attack) / e.decay);
}

}  // namespace

double envelopeLevel(const Envelope& e, double t, double held) noexcept {
  if (t < 0) return 0;
  if (t < held) return heldLevel(e, t);
  if (e.release <= 0) return 0;
  double x = (t - held) / e.release;
  if (x >= 1) return 0;
  double fall = (1 - x) * (1 - x);
  return heldLevel(e, std::max(0.0, held)) * fall;
}

}  // namespace sr::audio
