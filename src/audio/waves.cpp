/*
 * Fills the table sine() interpolates; the inclusive bound writes entry 4096, read when i is 4095.
 */
#include "audio/waves.h"

#include <cmath>
#include <numbers>

namespace sr::audio::wave_detail {

SineTable makeSineTable() {
  SineTable t{};
  for (int i = 0; i <= kTableSize; ++i)
    t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
  return t;
}

}  // namespace sr::audio::wave_detail
