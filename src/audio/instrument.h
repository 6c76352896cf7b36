#pragma once
// A sound design as data: instruments made of oscillators, noise, a filter and envelopes, and a
// score of notes that voices play on them.
#include <cstdint>
#include <vector>

namespace sr::audio {

enum class Wave { Sine, Triangle, Saw, Noise };

struct Oscillator {
  Wave wave = Wave::Sine;
  double ratio = 1;  // frequency as a multiple of the note's (ignored by noise)
  double cents = 0;  // detune
  double level = 1;
  double decay = 0;  // seconds in which this partial falls to a third (1/e); 0 holds it
};

// Attack and release in seconds, rising and falling smoothly; decay is the time to fall most of
// the way from the peak to the sustain level.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1;
  double release = 0.1;
};

enum class FilterKind { None, LowPass, BandPass, HighPass };

struct Filter {
  FilterKind kind = FilterKind::None;
  double cutoff = 20000;  // Hz, for a note of middle C when it follows the key
  double resonance = 0.7;
  double keyTrack = 0;     // 1: the cutoff moves with the note's pitch
  double sweep = 0;        // Hz added to the cutoff at the note's start, dying away...
  double sweepTime = 0.1;  // ...in this many seconds (to 1/e)
};

struct Instrument {
  std::vector<Oscillator> oscillators;
  Envelope amp;
  Filter filter;
  double pitchDrop = 0;         // semitones above the note at its start, falling to it...
  double pitchDropTime = 0.02;  // ...in this many seconds (to 1/e)
  double vibratoHz = 0;
  double vibratoCents = 0;
};

struct Note {
  double start = 0;   // seconds from the sound's start
  double length = 0;  // seconds held before the release
  double pitch = 69;  // MIDI note number (69: A at 440 Hz); fractions bend it
  double velocity = 1;
};

struct Voice {
  Instrument instrument;
  std::vector<Note> notes;
  double gain = 1;
  double reverbSend = 0;  // share of the voice sent to the room's reverb
};

// A room's reverb: size from 0 (small) to 1 (a hall), damping of the highs from 0 to 1, and the
// level of the reverberated sound in the mix.
struct Reverb {
  double size = 0.5;
  double damping = 0.5;
  double level = 0;
};

struct Score {
  double seconds = 1;      // length of the sound, or of one turn of the loop
  bool loop = false;       // the end joins the start: what rings past the end sounds at the start
  double peak = 0.5;       // the loudest sample, as a share of full scale
  int rate = 44100;        // samples a second
  std::uint32_t seed = 1;  // of the noise
  std::vector<Voice> voices;
  Reverb reverb;
};

}  // namespace sr::audio
