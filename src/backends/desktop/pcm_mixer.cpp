/*
 * Sums the active voices into one buffer, moving each voice's position and gain on by one sample
 * at a time. One mutex guards the voice list, since starting, stopping and mixing may run on
 * different threads. Sample buffers are shared and constant, so voices can read the same one at
 * once.
 */
#include "backends/desktop/pcm_mixer.h"

#include <algorithm>

namespace sr::desktop {

float PcmMixer::stepFor(double seconds, float distance) const {
  const double samples = seconds * rate_;
  // At 44100 a second, a rise of 1 over 0.01 s is 441 steps of 1/441. Under one sample the whole
  // distance is one step, which also avoids dividing by zero.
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
    // The fade starts from the present gain, so a voice still rising at 0.5 also takes the full
    // time to fall.
    v.step = -stepFor(fadeSeconds, v.gain > 0 ? v.gain : 1);
  }
}

std::size_t PcmMixer::voices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

bool PcmMixer::advance(Voice& v, float& sample) {
  const std::vector<float>& s = *v.samples;
  // Tested before the gain is used, so a last step that lands below 0 is never heard.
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
        // Null samples mark the voice as ended; it is erased after the loop, which must not lose
        // its place.
        v.samples.reset();
        break;
      }
      out[i] += sample;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.samples; });
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

PcmMixer::Samples resample(const Pcm& pcm, int rate) {
  if (pcm.rate == rate || pcm.rate <= 0 || rate <= 0 || pcm.samples.empty()) {
    return std::make_shared<const std::vector<float>>(pcm.samples);
  }
  const std::vector<float>& in = pcm.samples;
  const double step = static_cast<double>(pcm.rate) / rate;
  const auto count = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    // The last sample has no neighbour and stands in for it. From 22050 to 44100 the step is 0.5:
    // 100 samples become 200, and output 199 reads position 99.5, giving sample 99.
    const float next = k + 1 < in.size() ? in[k + 1] : in[k];
    out[i] = in[k] + static_cast<float>(at - static_cast<double>(k)) * (next - in[k]);
  }
  return std::make_shared<const std::vector<float>>(std::move(out));
}

}  // namespace sr::desktop
