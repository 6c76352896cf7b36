#pragma once
// The runner's view of the sound: the state paths that tell what played, and the writing of
// every registered sound as WAV files.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backends/headless/fake_sound.h"

namespace sr::play {

// The value at a sound path, or nothing: music (a loop plays), music.starts (times the music
// started from its beginning), music.stop (how the last stop went: fade|now, null before any),
// sound.last (the last effect played, null before any), sound.count (effects played),
// sound.count.NAME (plays of the effect NAME).
std::optional<nlohmann::json> soundState(const std::string& path, const FakeSound& sound);

// Every sound path with its value, for `dump` (sound.count.NAME for each registered sound).
nlohmann::json soundDump(FakeSound& sound);

// Renders every registered sound into `dir` as NAME.wav, or NAME-1.wav ... NAME-N.wav for a
// sound of N takes; the error, if one could not be written.
std::optional<std::string> writeSounds(SoundBank& bank, const std::filesystem::path& dir);

}  // namespace sr::play
