// The music: chords, bass, melody, arpeggio and wind of one turn of the loop.
#include <array>

#include "audio/designs.h"

namespace sr::audio {

namespace {

constexpr double kBeat = 0.75;  // seconds (80 beats a minute)
constexpr int kBeatsPerChord = 8;
constexpr int kChords = 8;

// Dm, Bbmaj7, Gm(add9), A7sus4, Dm7, Fmaj7, C(add9), A7: MIDI notes of each chord's pad.
constexpr std::array<std::array<int, 4>, kChords> kChordNotes{{
    {50, 57, 62, 65},
    {46, 53, 57, 62},
    {43, 50, 57, 58},
    {45, 52, 55, 62},
    {50, 57, 60, 65},
    {41, 48, 57, 64},
    {48, 55, 62, 64},
    {45, 52, 55, 61},
}};
constexpr std::array<int, kChords> kBassNotes{38, 34, 31, 33, 38, 29, 36, 33};

struct Tone {
  double beat, pitch, beats, velocity;
};
// The bell melody, a phrase for each half of the loop.
constexpr std::array<Tone, 29> kMelody{{
    {1, 69, 1.5, 0.8},  {2.5, 72, 0.5, 0.6},  {3, 74, 3, 0.9},    {9, 77, 2, 0.8},
    {11, 76, 1, 0.6},   {12, 74, 3, 0.8},     {17, 70, 1.5, 0.8}, {18.5, 69, 0.5, 0.6},
    {19, 67, 2, 0.8},   {22, 62, 2, 0.7},     {25, 64, 1, 0.7},   {26, 69, 2, 0.8},
    {28, 67, 1, 0.6},   {29, 64, 3, 0.7},     {33, 74, 1, 0.8},   {34, 76, 1, 0.7},
    {35, 77, 3, 0.9},   {41, 76, 2, 0.8},     {43, 72, 1, 0.6},   {44, 69, 3, 0.8},
    {49, 74, 1.5, 0.8}, {50.5, 72, 0.5, 0.6}, {51, 67, 3, 0.8},   {54.5, 62, 1, 0.5},
    {57, 73, 1.5, 0.8}, {58.5, 69, 1, 0.6},   {60, 64, 2, 0.7},   {62, 62, 1, 0.4},
    {63, 57, 1, 0.35},
}};

Voice pad() {
  Voice v{.instrument = {.oscillators = {{Wave::Saw, 1, -7, 0.5},
                                         {Wave::Saw, 1, 7, 0.5},
                                         {Wave::Sine, 0.5, 0, 0.3}},
                         .amp = {.attack = 1.8, .decay = 2, .sustain = 0.8, .release = 2.5},
                         .filter = {.kind = FilterKind::LowPass,
                                    .cutoff = 650,
                                    .resonance = 0.6,
                                    .keyTrack = 0.5},
                         .vibratoHz = 0.25,
                         .vibratoCents = 5},
          .gain = 0.16,
          .reverbSend = 0.5};
  for (int c = 0; c < kChords; ++c)
    for (int pitch : kChordNotes[c])
      v.notes.push_back({c * kBeatsPerChord * kBeat, kBeatsPerChord * kBeat - 0.6,
                         static_cast<double>(pitch), 1});
  return v;
}

Voice bass() {
  Voice v{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1}, {Wave::Triangle, 2, 0, 0.25}},
                         .amp = {.attack = 0.9, .decay = 3, .sustain = 0.6, .release = 2},
                         .filter = {.kind = FilterKind::LowPass, .cutoff = 500}},
          .gain = 0.22,
          .reverbSend = 0.2};
  for (int c = 0; c < kChords; ++c)
    v.notes.push_back({c * kBeatsPerChord * kBeat, kBeatsPerChord * kBeat - 0.8,
                       static_cast<double>(kBassNotes[c]), 1});
  return v;
}

// A glassy bell: a slightly detuned pair and two inharmonic partials that die away first.
Voice bell() {
  Voice v{.instrument = {.oscillators = {{Wave::Sine, 1, 0, 1, 2.5},
                                         {Wave::Sine, 1, 4, 0.5, 3},
                                         {Wave::Sine, 2.76, 0, 0.3, 0.6},
                                         {Wave::Sine, 5.4, 0, 0.1, 0.25}},
                         .amp = {.attack = 0.006, .decay = 4, .sustain = 0.2, .release = 1.4}},
          .gain = 0.3,
          .reverbSend = 0.9};
  for (const Tone& t : kMelody)
    v.notes.push_back({t.beat * kBeat, t.beats * kBeat, t.pitch, t.velocity});
  return v;
}

// Plucked chord tones on every beat of the second half, an octave above the pad.
Voice arpeggio() {
  Voice v{.instrument = {.oscillators = {{Wave::Triangle, 1, 0, 1}, {Wave::Sine, 2, 0, 0.3}},
                         .amp = {.attack = 0.004, .decay = 0.5, .sustain = 0, .release = 0.4},
                         .filter = {.kind = FilterKind::LowPass,
                                    .cutoff = 1400,
                                    .sweep = 1800,
                                    .sweepTime = 0.12}},
          .gain = 0.2,
          .reverbSend = 0.7};
  constexpr std::array<int, 8> kOrder{0, 2, 3, 1, 2, 3, 1, 2};
  for (int c = kChords / 2; c < kChords; ++c)
    for (int b = 0; b < kBeatsPerChord; ++b)
      v.notes.push_back({(c * kBeatsPerChord + b) * kBeat, kBeat * 0.5,
                         kChordNotes[c][kOrder[b]] + 12.0, b % 2 ? 0.6 : 0.9});
  return v;
}

// Wind: noise through a band pass whose centre each gust sets, swelling slowly.
Voice wind() {
  Voice v{.instrument = {.oscillators = {{Wave::Noise}},
                         .amp = {.attack = 4, .decay = 1, .sustain = 1, .release = 5},
                         .filter = {.kind = FilterKind::BandPass,
                                    .cutoff = 500,
                                    .resonance = 2.5,
                                    .keyTrack = 1}},
          .gain = 0.1,
          .reverbSend = 0.4};
  constexpr std::array<double, 4> kGusts{60, 67, 62, 65};
  for (int g = 0; g < 4; ++g) v.notes.push_back({g * 12.0 + 2, 7, kGusts[g], 1});
  return v;
}

}  // namespace

Score music() {
  return {.seconds = kChords * kBeatsPerChord * kBeat,
          .loop = true,
          .peak = 0.25,
          .rate = 22050,  // soft and low: nothing of it lies above 11 kHz
          .seed = 7,
          .voices = {pad(), bass(), bell(), arpeggio(), wind()},
          .reverb = {.size = 0.85, .damping = 0.6, .level = 0.5}};
}

}  // namespace sr::audio
