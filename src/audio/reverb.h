#pragma once
// A room reverb: parallel damped feedback delays, then all-pass diffusers.
#include <vector>

#include "audio/instrument.h"

namespace sr::audio {

// The reverberated sound of `input` (the room's response only, no dry sound), as long as it.
std::vector<float> reverberate(const std::vector<float>& input, const Reverb& room, int rate);

}  // namespace sr::audio
