#pragma once
// Sound: assets registered under a name, played once or as an endless loop.
#include <string>

namespace sr {

class Sound {
 public:
  virtual ~Sound() = default;
  // Makes the asset `asset` playable under `name`; registering a name again replaces it.
  virtual void registerSound(const std::string& name, const std::string& asset) = 0;
  // Plays a new instance once from its start; instances overlap freely. An unregistered name
  // plays nothing.
  virtual void play(const std::string& name) = 0;
  // Plays a new instance from its start as an endless loop (the music).
  virtual void playLoop(const std::string& name) = 0;
  // Stops every sound that is playing, loops included.
  virtual void stopAll() = 0;
};

}  // namespace sr
