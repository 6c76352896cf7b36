#include "audio/reverb.h"

#include <array>
#include <cstddef>

namespace sr::audio {

namespace {

// Delays in samples at 44.1 kHz, prime and far from each other's multiples, so that the echoes
// do not pile up into a tone.
constexpr std::array<int, 6> kCombDelays{1171, 1283, 1399, 1511, 1637, 1759};
constexpr std::array<int, 3> kDiffuserDelays{557, 433, 311};
constexpr double kDiffuserGain = 0.5;

int scaled(int delay, int rate) { return delay * rate / 44100 + 1; }

// A delay line whose feedback passes a one-pole low pass (the damping of the highs).
class DampedComb {
 public:
  DampedComb(int delay, double feedback, double damping)
      : line_(static_cast<std::size_t>(delay)), feedback_(feedback), damping_(damping) {}
  double process(double x) noexcept {
    double out = line_[at_];
    held_ = out * (1 - damping_) + held_ * damping_;
    line_[at_] = static_cast<float>(x + held_ * feedback_);
    if (++at_ == line_.size()) at_ = 0;
    return out;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
  double feedback_, damping_, held_ = 0;
};

class Diffuser {
 public:
  explicit Diffuser(int delay) : line_(static_cast<std::size_t>(delay)) {}
  double process(double x) noexcept {
    double delayed = line_[at_];
    double in = x + delayed * kDiffuserGain;
    line_[at_] = static_cast<float>(in);
    if (++at_ == line_.size()) at_ = 0;
    return delayed - in * kDiffuserGain;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<float> reverberate(const std::vector<float>& input, const Reverb& room, int rate) {
  double feedback = 0.7 + 0.27 * room.size;
  double damping = 0.05 + 0.4 * room.damping;
  std::vector<DampedComb> combs;
  for (int d : kCombDelays) combs.emplace_back(scaled(d, rate), feedback, damping);
  std::vector<Diffuser> diffusers;
  for (int d : kDiffuserDelays) diffusers.emplace_back(scaled(d, rate));

  std::vector<float> out(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    double x = input[i] * (1.0 / kCombDelays.size());
    double sum = 0;
    for (auto& c : combs) sum += c.process(x);
    for (auto& d : diffusers) sum = d.process(sum);
    out[i] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace sr::audio
