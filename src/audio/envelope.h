#pragma once
// The level of an envelope over a note's life.
#include "audio/instrument.h"

namespace sr::audio {

// The level (0 to 1) at `t` seconds after the note's start for a note held `held` seconds; it
// reaches 0 when the release ends.
double envelopeLevel(const Envelope& e, double t, double held) noexcept;

// Seconds from the note's start until the envelope has fallen silent.
inline double soundingSeconds(const Envelope& e, double held) { return held + e.release; }

}  // namespace sr::audio
