#pragma once
// The game's sounds as designs: the music loop and the three effects.
#include "audio/instrument.h"

namespace sr::audio {

// A quiet, slow loop in D minor of 48 seconds: a pad of chords, a bass, a bell melody, a soft
// arpeggio in its second half and wind, in a large room.
Score music();

// A soft tap of the user interface.
Score buttonTap();

// Something dropping into a bag: a rustle of cloth, a dull thud and a faint clink.
Score pickupIntoBag();

// A mechanical dial's click; each take is a little higher or lower, and its detent falls a
// little sooner or later, so clicks in a row do not sound the same.
inline constexpr int kClickTakes = 8;
Score dialClick(int take);

}  // namespace sr::audio
