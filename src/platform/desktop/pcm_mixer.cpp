/*
 * Sums the playing voices into one output buffer, each with its own position and gain. Callers add
 * voices or mark them as stopping, and mix() moves them along and drops those that have ended. The
 * mutex guards the voice list between the two sides.
 */
#include "platform/desktop/pcm_mixer.h"

#include <algorithm>

namespace sr::desktop {

// Gain change per sample: at rate 44100, a distance of 1 over 0.5 seconds gives 1/22050. A time
// shorter than one sample takes the whole distance in one step.
float PcmMixer::stepFor(double seconds, float distance) const {
  const double samples = seconds * rate_;
  return samples >= 1 ? static_cast<float>(distance / samples) : distance;
}

void PcmMixer::play(Samples samples, bool loop, double fadeInSeconds) {
  if (!samples || samples->empty()) return;
  Voice v{std::move(samples), 0, loop, 1, 0, false};
  if (fadeInSeconds > 0) {
    v.gain = 0;
    v.step = stepFor(fadeInSeconds, 1);
  }
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(v));
}

void PcmMixer::stopAll(double fadeSeconds) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    v.stopping = true;
    // The fade starts from the present gain, so a voice stopped halfway through its fade-in does
    // not jump louder first.
    v.step = -stepFor(fadeSeconds, v.gain > 0 ? v.gain : 1);
  }
}

std::size_t PcmMixer::voices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

bool PcmMixer::advance(Voice& v, float& sample) {
  const std::vector<float>& s = *v.samples;
  // A stopping voice ends once its gain is used up, even if it loops.
  if (v.stopping && v.gain <= 0) return false;
  if (v.position >= s.size()) {
    if (!v.loop) return false;
    v.position = 0;
  }
  sample = s[v.position++] * v.gain;
  v.gain += v.step;
  if (!v.stopping && v.gain >= 1) {
    v.gain = 1;
    v.step = 0;
  }
  return true;
}

void PcmMixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    for (std::size_t i = 0; i < frames; ++i) {
      float sample = 0;
      if (!advance(v, sample)) {
        // Null samples mark the voice as ended; it is erased after the loop, so the iteration is
        // not disturbed.
        v.samples.reset();
        break;
      }
      out[i] += sample;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.samples; });
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace sr::desktop
