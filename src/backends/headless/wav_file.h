#pragma once
// Writes samples as a WAV file (16-bit mono), for people and tests to listen to and measure.
#include <string>

#include "platform/sound.h"

namespace sr {

// Whether the whole file was written; samples outside -1..1 are clipped.
bool writeWav(const std::string& path, const Pcm& pcm);

}  // namespace sr
