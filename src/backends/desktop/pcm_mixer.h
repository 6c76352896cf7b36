#pragma once
// Mixes PCM sounds into one mono stream for the audio device: each play is a voice reading its
// samples from the start (a loop goes round for ever), with a gain that ramps for fades. The
// game's thread starts and stops voices while the device's thread pulls the mix.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound.h"

namespace sr::desktop {

class PcmMixer {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  // Samples are mixed at `rate` a second (the rate of every buffer played).
  explicit PcmMixer(int rate) : rate_(rate) {}

  int rate() const { return rate_; }
  // Starts a voice of the samples; its gain rises from 0 over `fadeInSeconds` (0: at once).
  void play(Samples samples, bool loop, double fadeInSeconds = 0);
  // Every voice playing falls silent over `fadeSeconds` and then ends.
  void stopAll(double fadeSeconds);
  // Voices playing or fading out.
  std::size_t voices() const;

  // Writes the next `frames` samples of the mix, each between -1 and 1, and moves on.
  void mix(float* out, std::size_t frames);

 private:
  struct Voice {
    Samples samples;
    std::size_t position = 0;
    bool loop = false;
    float gain = 1;
    float step = 0;  // gain change per sample, while fading
    bool stopping = false;
  };
  // The next sample of a voice, moving it on; false once the voice has ended.
  bool advance(Voice& v, float& sample);
  float stepFor(double seconds, float distance) const;

  int rate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
};

// The samples of `pcm` at `rate` a second (the same samples where the rates agree, else
// interpolated between neighbours).
PcmMixer::Samples resample(const Pcm& pcm, int rate);

}  // namespace sr::desktop
