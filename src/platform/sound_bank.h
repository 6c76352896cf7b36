#pragma once
// The sounds a backend knows: each one's source, its takes rendered once, on first use, and the
// take that each new play uses (never the one before, chosen by a seeded generator, so that a
// run repeats).
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace sr {

class SoundBank {
 public:
  // Registers `source` under `name`, replacing what was there; a source with no takes or no
  // renderer is refused with a trace in the debug log.
  void add(const std::string& name, SoundSource source);
  bool has(const std::string& name) const { return sounds_.count(name) > 0; }
  int takes(const std::string& name) const;
  std::vector<std::string> names() const;

  // The take that a new play of `name` uses; -1 (traced) if no such sound is registered.
  int nextTake(const std::string& name);
  // The samples of a take, rendered on first use; null for an unknown name or take.
  const Pcm* samples(const std::string& name, int take);

 private:
  struct Entry {
    SoundSource source;
    std::vector<std::optional<Pcm>> rendered;
    int last = -1;
  };
  std::map<std::string, Entry> sounds_;
  std::minstd_rand pick_{20240601u};
};

}  // namespace sr
