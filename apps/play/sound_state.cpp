/*
 * Turns what the fake sound recorded into state values and renders the sound bank to files.
 * soundDump takes its fixed paths from soundState, so `dump` and `expect` report the same values.
 */
#include "sound_state.h"

#include "backends/headless/wav_file.h"

namespace sr::play {

using nlohmann::json;

std::optional<json> soundState(const std::string& path, const FakeSound& sound) {
  if (path == "music") return sound.musicPlaying();
  if (path == "music.starts") return sound.musicStarts();
  if (path == "music.stop") {
    // JSON null means a known path with nothing to tell yet, unlike nullopt, which means no such
    // path.
    if (!sound.lastStop()) return json(nullptr);
    return *sound.lastStop() == Stop::Fade ? "fade" : "now";
  }
  if (path == "sound.last") return sound.lastEffect() ? json(*sound.lastEffect()) : json(nullptr);
  if (path == "sound.count") return sound.effectsPlayed();
  const std::string perName = "sound.count.";
  // `sound.count.door` asks for the plays of `door`.
  if (path.starts_with(perName)) return sound.plays(path.substr(perName.size()));
  return std::nullopt;
}

json soundDump(FakeSound& sound) {
  json out;
  // Each path listed must be one that soundState answers, as the result is dereferenced unchecked.
  for (const char* path : {"music", "music.starts", "music.stop", "sound.last", "sound.count"})
    out[path] = *soundState(path, sound);
  for (const std::string& name : sound.bank().names())
    out["sound.count." + name] = sound.plays(name);
  return out;
}

// Stops at the first failure; files already written stay.
std::optional<std::string> writeSounds(SoundBank& bank, const std::filesystem::path& dir) {
  for (const std::string& name : bank.names()) {
    const int takes = bank.takes(name);
    for (int take = 0; take < takes; ++take) {
      // Takes count from 0 but file names from 1.
      std::string file = takes == 1 ? name : name + "-" + std::to_string(take + 1);
      std::filesystem::path path = dir / (file + ".wav");
      if (!writeWav(path.string(), *bank.samples(name, take)))
        return "could not write " + path.string();
    }
  }
  return std::nullopt;
}

}  // namespace sr::play
