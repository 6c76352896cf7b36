// The effects: a button tap, an item going into the bag, a dial click.
#include <random>

#include "audio/designs.h"

namespace sr::audio {

namespace {

// Falls from full to nothing without holding: a struck sound.
Envelope strike(double decay, double release) {
  // With a sustain of 0 the level is down to exp(-3), about 5% of full, one decay time after the
  // attack, and the release takes what is left to exactly 0.
  return {.attack = 0.001, .decay = decay, .sustain = 0, .release = release};
}

}  // namespace

Score buttonTap() {
  // The pitch starts 5 semitones high, at 81, and glides down: after 8 ms it is at 76 + 5/e, about
  // 77.8. The octave partial has its own 20 ms decay, so the tap is brightest at its very start.
  Voice tone{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1}, {Wave::Sine, 2, 0, 0.2, 0.02}},
                            .amp = strike(0.05, 0.03),
                            .pitchDrop = 5,
                            .pitchDropTime = 0.008},
             .notes = {{0, 0.06, 76, 1}}};
  // Noise ignores the note's pitch and this filter does not track the key, so the 60 has no effect
  // on the sound.
  Voice tick{
      .instrument = {.oscillators = {{Wave::Noise}},
                     .amp = strike(0.012, 0.01),
                     .filter = {.kind = FilterKind::BandPass, .cutoff = 2500, .resonance = 1.2}},
      .notes = {{0, 0.015, 60, 1}},
      .gain = 0.3};
  // The tone lasts 0.06 s plus a release of 0.03 s, so it is silent at 0.09 s, well before the cut
  // at 0.12 s.
  return {.seconds = 0.12, .peak = 0.55, .seed = 3, .voices = {tone, tick}};
}

Score pickupIntoBag() {
  // Three brushes of cloth whose releases run into the next: the first rings until 0.10 s, the
  // second starts at 0.05 s. The band's centre falls from 3300 Hz (1800 + 1500) towards 1800 Hz in
  // each.
  Voice rustle{
      .instrument = {.oscillators = {{Wave::Noise}},
                     .amp = {.attack = 0.005, .decay = 0.05, .sustain = 0.3, .release = 0.06},
                     .filter = {.kind = FilterKind::BandPass,
                                .cutoff = 1800,
                                .resonance = 0.9,
                                .sweep = 1500,
                                .sweepTime = 0.05}},
      .notes = {{0, 0.04, 60, 0.7}, {0.05, 0.06, 60, 1}, {0.13, 0.1, 60, 0.6}}};
  Voice thud{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1}, {Wave::Triangle, 1, 0, 0.3}},
                            .amp = {.attack = 0.003, .decay = 0.12, .sustain = 0, .release = 0.05},
                            .pitchDrop = 7,
                            .pitchDropTime = 0.03},
             .notes = {{0.04, 0.12, 43, 1}},
             .gain = 0.9};
  Voice clink{
      .instrument = {.oscillators = {{Wave::Sine, 1, 0, 1, 0.08}, {Wave::Sine, 2.76, 0, 0.4, 0.03}},
                     .amp = strike(0.1, 0.05)},
      .notes = {{0.06, 0.1, 88, 1}},
      .gain = 0.25};
  // The last brush ends at 0.13 + 0.1 + 0.06 = 0.29 s, so a longer note there needs more than
  // these 0.34 s.
  return {.seconds = 0.34, .peak = 0.6, .seed = 5, .voices = {rustle, thud, clink}};
}

Score dialClick(int take) {
  // A generator that the standard defines exactly, so each take is the same on every target.
  std::minstd_rand pick(static_cast<std::uint32_t>(take) + 1);
  // Each call uses up one draw, so swapping the two calls below changes every take. Take 0 draws
  // 48271, whose remainder of 223 gives a shift of -1.5 + 3 * 0.223 = -0.831; its second
  // remainder, 371, gives a detent of about 0.015 s.
  auto between = [&](double lo, double hi) { return lo + (hi - lo) * (pick() % 1001) / 1000.0; };
  const double shift = between(-1.5, 1.5);     // semitones
  const double detent = between(0.012, 0.02);  // seconds to the second, softer tick

  Voice tick{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1}, {Wave::Sine, 1.5, 0, 0.4}},
                            .amp = strike(0.015, 0.01)},
             .notes = {{0, 0.02, 95 + shift, 1}, {detent, 0.015, 88 + shift, 0.4}}};
  Voice snap{
      .instrument = {.oscillators = {{Wave::Noise}},
                     .amp = {.attack = 0.0003, .decay = 0.004, .sustain = 0, .release = 0.003},
                     .filter = {.kind = FilterKind::HighPass, .cutoff = 3000}},
      .notes = {{0, 0.005, 60, 1}},
      .gain = 0.6};
  // The body moves by the same shift as the tick, which keeps the intervals between them; the
  // noise snap has no pitch to shift.
  Voice body{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1}}, .amp = strike(0.03, 0.02)},
             .notes = {{0, 0.03, 60 + shift, 1}},
             .gain = 0.3};
  return {.seconds = 0.09,
          .peak = 0.5,
          .seed = static_cast<std::uint32_t>(take) + 11,
          .voices = {tick, snap, body}};
}

}  // namespace sr::audio
