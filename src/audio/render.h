#pragma once
// Renders a score to samples.
#include "audio/instrument.h"
#include "platform/sound.h"

namespace sr::audio {

// The score's samples at its rate, `score.seconds` long, its loudest sample at `score.peak`. A
// loop's notes and reverb that ring past its end are added at its start, so the loop joins without
// a seam; a sound that is not a loop ends with a short fade.
Pcm render(const Score& score);

}  // namespace sr::audio
