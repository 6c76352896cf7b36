/*
 * Turns a score into samples by adding every note into one dry buffer and, for voices that use the
 * reverb, a second send buffer. The reverberated send then joins the dry sound, a loop's overhang
 * is folded onto its start or a single sound is faded at its end, and the result is scaled to the
 * peak. Scaling comes last because each earlier step can change the loudest sample.
 */
#include "audio/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "audio/envelope.h"
#include "audio/filter.h"
#include "audio/reverb.h"
#include "audio/waves.h"

namespace sr::audio {

namespace {

// Envelopes, pitch and filter move at this many samples a step, with the level interpolated
// inside a step.
constexpr int kControlStep = 16;
// Extra time rendered after a loop's last note, so that the reverb can ring out before it is
// folded onto the start.
constexpr double kReverbTailSeconds = 6;
constexpr double kEndFadeSeconds = 0.005;
constexpr double kMiddleC = 261.63;

double noteFrequency(double pitch) { return 440 * std::pow(2.0, (pitch - 69) / 12); }

// Both buffers have the same length, so one index serves both.
struct Mix {
  std::vector<float> dry;
  std::vector<float> send;  // what goes to the reverb
};

// One oscillator over a block of samples: its wave at a phase that moves by `step` a sample,
// at a level that dies away by `fade` a sample.
struct Partial {
  // The wave's phase and its decayed share, `partial`, change as samples are added; renderNote
  // copies both back after each block so that the next one continues without a click.
  double level, phase, step, partial, fade;
  template <class Shape>
  void add(double* block, std::size_t n, Shape shape) noexcept {
    for (std::size_t k = 0; k < n; ++k) {
      block[k] += level * partial * shape(phase, step);
      phase += step;
      // One subtraction is enough because renderNote limits the step to 0.5, so the phase stays
      // below 1.5 before it.
      if (phase >= 1) phase -= 1;
      partial *= fade;
    }
  }
};

// Adds one note of `voice` into the mix.
void renderNote(const Voice& voice, const Note& note, std::uint32_t seed, int rate, Mix& mix) {
  const Instrument& in = voice.instrument;
  const auto begin = static_cast<std::size_t>(std::lround(note.start * rate));
  if (begin >= mix.dry.size()) return;
  // The extra sample makes up for the fraction that the conversion cuts off; the next line then
  // stops the note at the buffer's end.
  const auto span = static_cast<std::size_t>(soundingSeconds(in.amp, note.length) * rate) + 1;
  const std::size_t count = std::min(span, mix.dry.size() - begin);

  const double base = noteFrequency(note.pitch);
  const double gain = voice.gain * note.velocity;
  const std::size_t oscillators = in.oscillators.size();
  std::vector<double> phase(oscillators, 0.0), partial(oscillators, 1.0), fade(oscillators, 1.0),
      tune(oscillators, 1.0);
  for (std::size_t o = 0; o < oscillators; ++o) {
    const Oscillator& osc = in.oscillators[o];
    tune[o] = osc.ratio * std::pow(2.0, osc.cents / 1200);
    // Spreads the fall to 1/e over the decay time: 0.02 s at 44100 Hz is 882 samples, so each
    // multiplies the partial by exp(-1/882), about 0.9989.
    if (osc.decay > 0) fade[o] = std::exp(-1.0 / (osc.decay * rate));
  }
  Noise noise(seed);
  StateVariableFilter filter(in.filter.kind, rate);
  // A keyTrack of 0 makes this 1, and a keyTrack of 1 doubles the cutoff for each octave above
  // middle C.
  const double keyShift = std::pow(base / kMiddleC, in.filter.keyTrack);

  for (std::size_t at = 0; at < count; at += kControlStep) {
    const std::size_t n = std::min<std::size_t>(kControlStep, count - at);
    const double t = static_cast<double>(at) / rate;
    double semitones = in.pitchDrop * std::exp(-t / in.pitchDropTime);
    if (in.vibratoHz > 0) {
      double turn = in.vibratoHz * t;
      semitones += in.vibratoCents / 100 * sine(turn - std::floor(turn));
    }
    const double frequency = base * std::pow(2.0, semitones / 12);
    filter.tune(in.filter.cutoff * keyShift +
                    in.filter.sweep * std::exp(-t / std::max(1e-4, in.filter.sweepTime)),
                in.filter.resonance);
    const double level = envelopeLevel(in.amp, t, note.length);
    // The target lies a full step ahead even when the last block is shorter, so the slope stays
    // right. It equals the level at which the next block starts, so the envelope has no jumps
    // between blocks.
    const double target =
        envelopeLevel(in.amp, t + static_cast<double>(kControlStep) / rate, note.length);

    std::array<double, kControlStep> block{};
    for (std::size_t o = 0; o < oscillators; ++o) {
      const Oscillator& osc = in.oscillators[o];
      // Holds the frequency at half the sample rate at most; a larger step would also break the
      // single wrap in add.
      Partial p{osc.level, phase[o], std::min(0.5, frequency * tune[o] / rate), partial[o],
                fade[o]};
      switch (osc.wave) {
        case Wave::Sine:
          p.add(block.data(), n, [](double ph, double) { return sine(ph); });
          break;
        case Wave::Triangle:
          p.add(block.data(), n,
                [](double ph, double st) { return waveSample(Wave::Triangle, ph, st); });
          break;
        case Wave::Saw:
          p.add(block.data(), n,
                [](double ph, double st) { return waveSample(Wave::Saw, ph, st); });
          break;
        case Wave::Noise:
          // Noise oscillators of one note draw from the same generator, so their order in the
          // instrument affects the samples.
          p.add(block.data(), n, [&noise](double, double) { return noise.next(); });
          break;
      }
      phase[o] = p.phase;
      partial[o] = p.partial;
    }
    for (std::size_t k = 0; k < n; ++k) {
      const double env = level + (target - level) * static_cast<double>(k) / kControlStep;
      const double out = filter.process(block[k]) * env * gain;
      mix.dry[begin + at + k] += static_cast<float>(out);
      if (voice.reverbSend > 0)
        mix.send[begin + at + k] += static_cast<float>(out * voice.reverbSend);
    }
  }
}

// Adds what lies past `length` onto the start, turn by turn, and cuts it there.
void foldInto(std::vector<float>& samples, std::size_t length) {
  // The remainder lets a tail longer than the loop wrap more than once. The source index is at
  // least `length` and the target is below it, so no sample is read after being changed.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void fadeEnd(std::vector<float>& samples, int rate) {
  const auto n = std::min(samples.size(), static_cast<std::size_t>(kEndFadeSeconds * rate));
  // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
  // more, so the sound stops at silence.
  for (std::size_t k = 0; k < n; ++k)
    samples[samples.size() - 1 - k] *= static_cast<float>(static_cast<double>(k) / n);
}

void scaleToPeak(std::vector<float>& samples, double peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale, and dividing by it would fail.
  if (loudest == 0) return;
  const auto factor = static_cast<float>(peak / loudest);
  for (float& s : samples) s *= factor;
}

}  // namespace

Pcm render(const Score& score) {
  const int rate = score.rate;
  const auto length = static_cast<std::size_t>(std::max(0.0, score.seconds) * rate);
  Pcm pcm{rate, {}};
  // Returning here also keeps foldInto from taking a remainder by 0.
  if (length == 0) return pcm;

  std::size_t total = length;
  if (score.loop) {
    // Finds when the last release ends. In the music that is the last gust of wind, at 38 + 7 + 5
    // = 50 s; with 6 s for the reverb, 56 s are rendered and the last 8 fold onto the start of the
    // 48 s loop.
    double end = score.seconds;
    for (const Voice& v : score.voices)
      for (const Note& n : v.notes)
        end = std::max(end, n.start + soundingSeconds(v.instrument.amp, n.length));
    if (score.reverb.level > 0) end += kReverbTailSeconds;
    total = static_cast<std::size_t>(end * rate) + 1;
  }
  Mix mix{std::vector<float>(total), std::vector<float>(total)};
  // Voice and note numbers offset the seed, so repeated notes do not share the same noise: with
  // seed 5, the first voice's notes get 5, 104734 and 209463.
  for (std::size_t v = 0; v < score.voices.size(); ++v)
    for (std::size_t n = 0; n < score.voices[v].notes.size(); ++n)
      renderNote(score.voices[v], score.voices[v].notes[n],
                 score.seed + static_cast<std::uint32_t>(v * 7919 + n * 104729), rate, mix);
  // The reverb must run before the fold, so that its tail past the loop's end is carried to the
  // start as well.
  if (score.reverb.level > 0) {
    std::vector<float> wet = reverberate(mix.send, score.reverb, rate);
    for (std::size_t i = 0; i < total; ++i)
      mix.dry[i] += static_cast<float>(wet[i] * score.reverb.level);
  }
  if (score.loop) {
    foldInto(mix.dry, length);
  } else {
    mix.dry.resize(length);
    fadeEnd(mix.dry, rate);
  }
  scaleToPeak(mix.dry, std::clamp(score.peak, 0.0, 1.0));
  pcm.samples = std::move(mix.dry);
  return pcm;
}

}  // namespace sr::audio
